/*
 * Shows one level of a game at a time and lets the player page to its neighbours. Init() splits
 * the game's level lists and loads the data of the two starting levels; the arrows then move
 * curShowVip or curShowPro along its list and reload the data, and Show() and ShowBtnStatus()
 * redraw from it. curDesType decides which of the two tracks is paged, while the other stays at
 * its starting level and still enters the cost. Init() has to come before opening, or there is no
 * game to show.
 */
#include "home/games/PlayGameDesPanel.h"

#include <algorithm>

#include "config/DataTable.h"
#include "home/activities/ActivityRules.h"
#include "rules/manager/RoleManager.h"
#include "shell/util/CommonUtil.h"

REGISTER_COMPONENT(PlayGameDesPanel);

namespace {

// Keeps empty parts: "a|b" gives two parts, "a|" gives "a" and an empty one, and an empty text
// gives one empty part, so the result is never empty. For the last part the length exceeds what is
// left, and substr cuts it at the end of the text.
std::vector<std::string> SplitBar(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = text.find('|', start);
        parts.push_back(text.substr(start, bar - start));
        if (bar == std::string::npos) return parts;
        start = bar + 1;
    }
}

// Adds up the entries that match in both type and id, since a cost list can hold several kinds;
// without a match the result is 0.
std::uint64_t Sum(const std::vector<AwardData>& costs, AwardType type, int id) {
    std::uint64_t total = 0;
    for (const AwardData& cost : costs) {
        if (cost.awardType == type && cost.awardId == id) total += cost.awardCount;
    }
    return total;
}

}  // namespace

// Takes only the level from each of the two data arguments and looks the rest up again by that
// level. The setting is kept by pointer and must stay alive while the panel uses it.
void PlayGameDesPanel::Init(const GameSetting& setting, const PlayGameData& vip, const PlayGameData& proficient,
                            PlayGameDesType type) {
    gameSetting = &setting;
    proList = SplitBar(setting.proficientLevel);
    vipList.clear();
    for (const std::string& level : SplitBar(setting.vipLevel)) vipList.push_back(CommonUtil::ToInt32(level));
    const int gameId = CommonUtil::ToInt32(setting.id);
    RoleManager& rules = RoleManager::Instance();
    curShowVip = vip.vipLevel;
    vipData = rules.GetPlayGameVipDataByLevel(gameId, curShowVip);
    curShowPro = proficient.proficiencyLevel;
    strengthData = rules.GetPlayGameProficientDataByLevel(gameId, curShowPro);
    curDesType = type;
}

void PlayGameDesPanel::OnOpenIng() {
    SetPanelStyle(PanelStyle::Scale);
    PanelBase::OnOpenIng();
    AddBtnListener(btn_left, [this] { OnBtnClick(true); });
    AddBtnListener(btn_right, [this] { OnBtnClick(false); });
    AddBtnListener(
        btn_emptyClose, [this] { Close(); }, false);
    AddBtnListener(Bind("btn_close"), [this] { Close(); });
    Show();
    ShowBtnStatus();
}

void PlayGameDesPanel::Show() {
    if (!gameSetting) return;
    const int gameId = CommonUtil::ToInt32(gameSetting->id);
    // The cost depends on both tracks together, so the figure shown is for the paged level
    // combined with the unchanged level of the other track.
    const std::vector<AwardData> costs = RoleManager::Instance().CalcConsume(gameId, vipData, strengthData);
    trans_vip.SetActive(curDesType == PlayGameDesType::Vip);
    trans_proficient.SetActive(curDesType == PlayGameDesType::Proficient);
    if (curDesType == PlayGameDesType::Vip) {
        txt_vipLevel.Set("VIP" + std::to_string(vipData.vipLevel));
        txt_vipNeedMoney.Set("需要经验:" + std::to_string(vipData.curLevelNeedMoney));
        txt_vipAddMoney.Set("金钱消耗：" + std::to_string(Sum(costs, AwardType::Item, ActivityRules::moneyId)));
        txt_vipAddLight.Set("灵感加成：" + std::to_string(vipData.vipAddAward));
    } else if (curDesType == PlayGameDesType::Proficient) {
        txt_proficientLevel.Set(strengthData.proficiencyLevel);
        txt_proficientNeedStrength.Set("需要经验:" + std::to_string(strengthData.curProficientNeedStrength));
        txt_proficientAdd.Set("体力消耗：" + std::to_string(Sum(costs, AwardType::Property, ActivityRules::energyId)));
        txt_proficientAddLight.Set("灵感加成：" + std::to_string(strengthData.proficientAddAward));
    }
}

// Hides an arrow at the end of the track. The limits come from the level data, whereas
// OnBtnClick() checks against the split list on its own.
void PlayGameDesPanel::ShowBtnStatus() {
    if (curDesType == PlayGameDesType::Proficient) {
        btn_left.SetActive(curShowPro != strengthData.minProficient);
        btn_right.SetActive(curShowPro != strengthData.maxProficient);
    } else if (curDesType == PlayGameDesType::Vip) {
        btn_left.SetActive(curShowVip != vipData.minVip);
        btn_right.SetActive(curShowVip != vipData.maxVip);
    }
}

void PlayGameDesPanel::OnBtnClick(bool left) {
    if (!gameSetting) return;
    const int gameId = CommonUtil::ToInt32(gameSetting->id);
    const int step = left ? -1 : 1;
    if (curDesType == PlayGameDesType::Proficient) {
        const auto at = std::ranges::find(proList, curShowPro);
        if (at == proList.end()) return;
        // The index stays signed so that a step left from the first entry gives -1 and is turned
        // away before the cast to size_t. With levels "1|2|3", a step right from 2 gives index 2,
        // level 3, and the next one gives 3 and changes nothing.
        const auto index = at - proList.begin() + step;
        if (index < 0 || index >= std::ssize(proList)) return;
        curShowPro = proList[static_cast<std::size_t>(index)];
        strengthData = RoleManager::Instance().GetPlayGameProficientDataByLevel(gameId, curShowPro);
    } else if (curDesType == PlayGameDesType::Vip) {
        const auto at = std::ranges::find(vipList, curShowVip);
        if (at == vipList.end()) return;
        const auto index = at - vipList.begin() + step;
        if (index < 0 || index >= std::ssize(vipList)) return;
        curShowVip = vipList[static_cast<std::size_t>(index)];
        vipData = RoleManager::Instance().GetPlayGameVipDataByLevel(gameId, curShowVip);
    }
    Show();
    ShowBtnStatus();
}
