#pragma once

#include "shell/panels/PanelBase.h"

enum class ArchivePanelOperationType { none = 1, Restore = 2, DownloadAndUpload = 3 };

// Moves a save slot to or from the server, or restores one from the monthly backup.
class DownloadArchivePanel : public PanelBase {
public:
    void Init(ArchivePanelOperationType type);
};
