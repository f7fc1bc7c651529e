/*
 * Draws one game's row in the phone and passes taps on it to the panel that owns it. Init stores
 * the setting and the panel and has to come before the row opens, since the drawing works from the
 * stored setting and the two progress records fetched with it. Opening draws the figures, then the
 * lock, then connects the buttons. After a play, BrushShow fetches the records again and redraws.
 * The row never marks itself as chosen: a tap goes to the panel's OnChoosed, and OnChoose sets the
 * highlight.
 */
#include "home/games/PlayGameSingleView.h"

#include "config/DataTable.h"
#include "home/games/PlayGameDesPanel.h"
#include "home/games/PlayGamePanel.h"
#include "records/RoleDataModel.h"
#include "rules/manager/RoleManager.h"
#include "shell/dialogs/BigTipsPanel.h"
#include "shell/display/UIUtil.h"
#include "shell/helpers/CellFactories.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/PathConstant.h"

REGISTER_COMPONENT(PlayGameSingleView);

namespace {

// The first number of an unlock condition that asks for a piece of furniture; the second is then
// that piece's id.
constexpr int furnitureCondition = 1;

// The fill of a bar, from 0 to 1: 30 of 120 gives 0.25. The casts keep the division from being cut
// to a whole number, and a whole of zero counts as full instead of being divided by.
float Share(int part, int whole) {
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 1;
}

}  // namespace

void PlayGameSingleView::Init(const GameSetting& setting, PlayGamePanel* panel) {
    // Only the address is kept, so the setting has to outlive the row.
    gameSetting = &setting;
    parentPanel = panel;
    InitData();
}

void PlayGameSingleView::InitData() {
    if (!gameSetting) return;
    RoleManager& rules = RoleManager::Instance();
    vipData = rules.GetPlayGameVipData(GameId());
    strengthData = rules.GetPlayGameProficientData(GameId());
}

int PlayGameSingleView::GameId() const {
    return gameSetting ? CommonUtil::ToInt32(gameSetting->id) : 0;
}

// A condition that splits into 1 and 205 is met once furniture 205 is owned. With no setting,
// fewer than two numbers or another first number, the game stays locked.
bool PlayGameSingleView::IsUnlocked() const {
    const std::vector<int> condition =
        gameSetting ? CommonUtil::SplitCfgOneDepth(gameSetting->unlockCondition) : std::vector<int>{};
    return condition.size() >= 2 && condition[0] == furnitureCondition &&
           RoleDataModel::Instance().FindIfHaveFurniture(condition[1]);
}

void PlayGameSingleView::OnOpenIng() {
    Clear();
    Show();
    ShowUnlock();
    AddBtnListener(
        btn, [this] { OnBtnClick(); }, false);
    AddBtnListener(btn_openProDesPanel, [this] { OnOpenDes(false); });
    AddBtnListener(btn_openVipLevelDesPanel, [this] { OnOpenDes(true); });
    AddBtnListener(btn_infoDes, [this] { ShowInfoDes(); });
}

void PlayGameSingleView::Clear() {
    UIUtil::ClearChildren(trans_awardGrid, ObjectPoolSingle::SingleAward);
    UIUtil::ClearChildren(trans_consumeGrid, ObjectPoolSingle::SingleConsume);
}

// The records must be fetched before Show, which reads only the stored ones. Clear comes first
// because ShowConsume adds entries to the grid, and the old costs would otherwise stay beside the
// new. The lock is not drawn again here.
void PlayGameSingleView::BrushShow() {
    Clear();
    InitData();
    Show();
}

void PlayGameSingleView::Show() {
    if (!gameSetting) return;
    // With 40 used of 100 needed the bar reads "40/100" and fills to 0.4. Once the total reaches
    // the need, the text for the highest level takes its place and the bar is full.
    if (strengthData.totalUsedStrength < strengthData.nextLevelNeedStrength) {
        txt_StrengthBar.Set(std::to_string(strengthData.totalUsedStrength) + "/" +
                            std::to_string(strengthData.nextLevelNeedStrength));
        img_strengthBar.SetNumber("fill", Share(strengthData.totalUsedStrength, strengthData.nextLevelNeedStrength));
    } else {
        txt_StrengthBar.Set("当前已达满级");
        img_strengthBar.SetNumber("fill", 1);
    }
    // Equal lowest and highest VIP levels mean that the game has nothing to buy, so the label says
    // free and a full bar says so too, instead of claiming the highest level.
    const bool free = vipData.minVip == vipData.maxVip;
    if (vipData.totalUsedMoney < vipData.nextLevelNeedMoney) {
        txt_vipBar.Set(std::to_string(vipData.totalUsedMoney) + "/" + std::to_string(vipData.nextLevelNeedMoney));
        img_vipBar.SetNumber("fill", Share(vipData.totalUsedMoney, vipData.nextLevelNeedMoney));
    } else {
        txt_vipBar.Set(free ? "无内购" : "当前已达满级");
        img_vipBar.SetNumber("fill", 1);
    }
    txt_name.Set(gameSetting->name);
    txt_curProficientLabel.Set(strengthData.proficiencyLevel);
    txt_curVipLabel.Set(free ? "免费" : "VIP" + std::to_string(vipData.vipLevel));
    img_icon.SetSprite(PathConstant::playGameIconPath + gameSetting->iconName);
    ShowAward();
    ShowConsume();
}

// Besides covering the row, trans_unlock is the state that OnBtnClick tests. It is set only on
// opening, so a game unlocked while the row is shown stays covered until the row opens again.
void PlayGameSingleView::ShowUnlock() {
    const bool open = IsUnlocked();
    trans_unlock.SetActive(!open);
    if (open || !gameSetting) return;
    txt_nameAtUnlock.Set(gameSetting->name);
    txt_unlockCondition.Set(gameSetting->unlockDes);
}

void PlayGameSingleView::ShowAward() {
    awardCount = static_cast<int>(RoleManager::Instance().CalcGameAward(GameId(), vipData, strengthData).awardCount);
    txt_awardCount.Set("X" + std::to_string(awardCount));
}

void PlayGameSingleView::ShowConsume() {
    for (const AwardData& cost : RoleManager::Instance().CalcConsume(GameId(), vipData, strengthData)) {
        // A cost of zero gets no entry, so the grid lists just what the play really takes.
        if (cost.awardCount != 0) UIUtil::CreateSingleCosume(trans_consumeGrid, cost);
    }
}

void PlayGameSingleView::OnChoose(bool chosen) {
    img_bg.SetFlag("selected", chosen);
}

void PlayGameSingleView::OnBtnClick() {
    if (trans_unlock.IsActive()) return Log::Info("游戏机未解锁");
    if (parentPanel) parentPanel->OnChoosed(*this);
}

void PlayGameSingleView::ShowInfoDes() {
    if (!gameSetting) return;
    const std::string& detail = gameSetting->DetailDes;
    // The text is cut at its first bar: "Abc|Def" opens the tips with "Abc" and "Def". Without a
    // bar, substr runs to the end, so the whole text becomes the first part and the second is
    // empty.
    const std::size_t bar = detail.find('|');
    PanelMgr::Instance().OpenPanel<BigTipsPanel>(PanelParentType::None, detail.substr(0, bar),
                                                 bar == std::string::npos ? std::string() : detail.substr(bar + 1));
}

void PlayGameSingleView::OnOpenDes(bool vip) {
    if (!gameSetting) return;
    // Both records go along whichever button was tapped; the type alone tells the two uses of the
    // panel apart.
    PanelMgr::Instance().OpenPanel<PlayGameDesPanel>(PanelParentType::None, *gameSetting, vipData, strengthData,
                                                     vip ? PlayGameDesType::Vip : PlayGameDesType::Proficient);
}
