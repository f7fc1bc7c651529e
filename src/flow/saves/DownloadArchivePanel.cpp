#include "flow/saves/DownloadArchivePanel.h"

REGISTER_COMPONENT(DownloadArchivePanel);

void DownloadArchivePanel::Init(ArchivePanelOperationType) {
    engine::NotBuilt();
}
