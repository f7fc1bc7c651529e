#pragma once

#include "shell/panels/SingleViewBase.h"

struct ArchiveMsg;

// One row of the slot list: a save, a free place or a damaged one. Its node is named after the slot's index.
class SaveSlotView : public SingleViewBase {
public:
    // During play the slot that will be written is highlighted.
    void Init(int index, bool inGame);

private:
    void ShowSummary(const ArchiveMsg& summary);

    Text txt_number = Bind("txt_number");
    Node obj_filled = Bind("Left");
    Node obj_empty = Bind("obj_empty");
    Node obj_damaged = Bind("obj_damaged");
    Node obj_unreadable = Bind("obj_unreadable");
    Text txt_emptyHint = Bind("txt_emptyHint");
    Node recentSave = Bind("recentSave");
    Image img_frame = Bind("img_frame");
    Text RoleName = Bind("RoleName");
    Text RoleTitle = Bind("RoleTitle");
    Text RoleMoney = Bind("RoleMoney");
    Text playTime = Bind("playTime");
    Text SaveTime = Bind("SaveTime");
};
