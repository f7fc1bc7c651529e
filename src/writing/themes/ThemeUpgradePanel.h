#pragma once

#include <vector>

#include "records/RoleInfo.pb.h"
#include "shell/events/TheMessage.h"
#include "shell/panels/PanelBase.h"

class FitSingleView;
class ThemeItemView;
struct FitSetting;

// A theme card's upgrade window: its stars for every book type, the cost, the normal upgrade and the super upgrade,
// which may want a video, and the sites its best stars are good for. The stars of an upgrade pop in one after
// another; meanwhile the window neither closes nor upgrades again.
class ThemeUpgradePanel : public PanelBase {
public:
    void Init(const FitSetting& theme, const RoleData::ItemData& card);
    void OnOpenIng() override;
    void Clear() override;

    void OnUpgrade();
    void OnSuperUpgrade();
    void SuperUpgradeTheme();
    void OnAccomplishThemeUpgrade(const FitUpgradeMessage& message);
    void RefreshThemeLevelText(int level);
    void RefreshBooknetRecommend(int stars);
    void Introduce();
    void OnClose();

    bool isUpgrading = false;

private:
    // The card as it stands now.
    const RoleData::ItemData& Card();
    void ShowTile();
    void ShowStarRows();
    void ShowButtons();
    void ShowCosts();
    bool Refused();

    Node trans_themeItemParent = Bind("trans_themeItemParent");
    Text txt_themeName = Bind("txt_themeName");
    Text txt_lv = Bind("txt_lv");
    Text txt_rarity = Bind("txt_rarity");
    Node trans_grid = Bind("trans_grid");
    Button btn_upgrade = Bind("btn_upgrade");
    Button btn_superUpgrade = Bind("btn_superUpgrade");
    Button btn_LockedSuperUpgrade = Bind("btn_LockedSuperUpgrade");
    Button btn_emptyClose = Bind("btn_emptyClose");
    Button btn_close = Bind("btn_close");
    Text txt_consume = Bind("txt_consume");
    Text tmp_superConsume = Bind("tmp_superConsume");
    Text txt_lockedSuperUpRequiredLevel = Bind("txt_lockedSuperUpRequiredLevel");
    Node obj_watchAd = Bind("obj_watchAd");
    Text txt_freeAdNum = Bind("txt_freeAdNum");
    Button btn_intro = Bind("btn_intro");
    Text txt_recommendedNet = Bind("txt_recommendedNet");

    const FitSetting* fitSetting = nullptr;
    RoleData::ItemData itemData;
    std::vector<Ref<FitSingleView>> fitSingleViewList;
    Ref<ThemeItemView> themeItemView;
    bool needToWatchAd = false;
    bool tileShowing = false;
    Owner upgradeTimers;  // The star pops of the last upgrade.
};
