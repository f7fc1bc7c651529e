#pragma once

#include "flow/saves/ArchiveMsg.h"
#include "shell/panels/PanelBase.h"

// Offers to enter or delete one filled slot of the title's list.
class ArchiveOpPanel : public PanelBase {
public:
    static inline Ref<ArchiveOpPanel> Instance;  // The dialog opened last.

    void Init(const ArchiveMsg& summary, int index);
    void OnOpenIng() override;

private:
    void AskToDelete() const;
    void Enter();

    Text RoleName = Bind("RoleName");
    Text SaveTime = Bind("SaveTime");
    Text txt_title = Bind("txt_title");
    Button DelBtn = Bind("DelBtn");
    Button LoadBtn = Bind("LoadBtn");
    std::array<Button, 2> closeButtons{Bind("EmptyClose"), Bind("btn_close")};
    ArchiveMsg archiveMsg;
    int archiveNum = 0;
};
