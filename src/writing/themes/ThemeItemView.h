#pragma once

#include "rewards/knapsack/ItemView.h"

namespace RoleData {
class ItemData;
}
struct FitSetting;

// A theme card's tile with its level and progress; grey when the card is not held.
class ThemeItemView : public ItemView {
public:
    // With `canHandle`, a tap opens the card's upgrade dialog.
    void Init(const RoleData::ItemData& item, bool canHandle);
    void OnOpenIng() override;
    void Clear() override;

    // The level and the copies toward the next one. Raises RefreshThemeLevelOnUpgradePanel with the level.
    void ShowLevel();
    // A tile shows its level where a cell shows its count.
    void ShowCount() override;
    void ShowThemeUpgradeTips();

    const FitSetting* fitSetting = nullptr;
    // The theme's name as shown on the tile.
    std::string Name() const;

private:
    Text txt_name = Bind("txt_name");
    Text txt_exp = Bind("txt_exp");
    Text txt_level = Bind("txt_level");
    Image img_expBar = Bind("img_expBar");
    Image img_frame = Bind("img_frame");
    Image img_outFrame = Bind("img_outFrame");
    Node obj_expOnFull = Bind("obj_expOnFull");
    Node obj_levelOnMax = Bind("obj_levelOnMax");
    bool canHandle = false;
};
