/*
 * Carries one pack entry from Init to the panel's Confirm, which reads the public fields of the
 * chosen cell, so they have to keep their values while the cell is open.
 */
#pragma once

#include <cstdint>

#include "shell/panels/SingleViewBase.h"

// One of the rewards that a choose-one pack offers.
class PackSelfChooseSingleView : public SingleViewBase {
public:
    void Init(int id, std::uint64_t count, bool forAccount);
    void OnOpenIng() override;
    void OnChosenOrNot(bool chosen);

    int itemId = 0;
    std::uint64_t num = 0;
    bool isPublic = false;

private:
    Button btn_choose = Bind("btn_choose");
    Image img_icon = Bind("img_icon");
    Image img_iconBg = Bind("img_iconBg");
    Node obj_onChoose = Bind("obj_onChoose");
    Text txt_itemName = Bind("txt_itemName");
    Text tmp_itemNum = Bind("tmp_itemNum");
};
