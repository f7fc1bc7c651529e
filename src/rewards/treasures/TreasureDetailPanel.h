/*
 * Declares the detail panel, which pairs a fixed setting with the role's changing record; Init has
 * to come before opening, because opening reads the setting.
 */
#pragma once

#include "shell/panels/PanelBase.h"

struct TreasureSetting;
namespace RoleData {
class TreasureData;
}

// One treasure's effects, and the button that composes it or adds a star. Game time stands still while it is open.
class TreasureDetailPanel : public PanelBase {
public:
    // Keeps the address and not a copy, so the setting must outlive its use here.
    void Init(const TreasureSetting& setting) { curSetting = &setting; }
    void OnOpenIng() override;
    void Clear() override;

private:
    // The role's record of this treasure, or null if there is none.
    RoleData::TreasureData* Treasure() const;
    void OnShowBySetting();
    // Covers everything but the stars that depends on the level.
    void OnShowByData(const RoleData::TreasureData& treasure);
    void ShowRequirements(int level);
    void UpgradeTheTreasure();
    void AddStar();

    Button btn_emptyClose = Bind("btn_emptyClose");
    Button btn_close = Bind("btn_close");
    Button btn_upgrade = Bind("btn_upgrade");
    Image img_icon = Bind("img_icon");
    Text tmp_name = Bind("tmp_name");
    Text txt_des = Bind("txt_des");
    Text txt_baseEffects = Bind("txt_baseEffects");
    Text txt_extraEffects = Bind("txt_extraEffects");
    Node trans_grid_star = Bind("trans_grid_star");
    Node trans_grid_requires = Bind("trans_grid_requires");
    Node obj_topLevel = Bind("obj_topLevel");
    const TreasureSetting* curSetting = nullptr;
};
