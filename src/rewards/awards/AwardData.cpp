/*
 * Turns reward text into AwardData values and shows them as pooled cells in a grid. ShowAwardView
 * adds to what the grid already holds, so a caller that fills a grid again must clear it first.
 */
#include "rewards/awards/AwardData.h"

#include <algorithm>

#include "rewards/awards/SingleAwardView.h"
#include "shell/display/UIUtil.h"
#include "shell/panels/PanelMgr.h"
#include "shell/pools/ObjectPoolManager.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/PathConstant.h"
#include "shell/util/Utf8.h"

std::optional<std::vector<AwardData>> AwardData::Parse(std::string_view text) {
    std::vector<AwardData> awards;
    for (const std::string& group : Utf8::Split(text, "$")) {
        const std::vector<std::string> fields = Utf8::Split(group, "|");
        // The length is checked before the digits, so a group of another length is passed over
        // whatever it holds. "1|10001|500$0" gives one reward: kind 1, id 10001, count 500.
        if (fields.size() != 3) continue;
        if (!std::ranges::all_of(fields, CommonUtil::IsNum)) {
            Log::Error("奖励配置有误：{}", text);
            // Good groups read before this one are dropped too. An empty list, by contrast, means
            // that the text held no reward.
            return std::nullopt;
        }
        awards.emplace_back(static_cast<AwardType>(CommonUtil::ToInt32(fields[0])), CommonUtil::ToInt32(fields[1]),
                            CommonUtil::ToUInt64(fields[2]));
    }
    return awards;
}

void AwardData::ShowAwardView(const std::vector<AwardData>& awards, Node grid, float scale) {
    if (!grid) return;
    for (const AwardData& award : awards) {
        if (award.awardCount == 0) continue;
        const Node cell = ObjectPoolManager::Instance().GetObjcectFromPool(
            ObjectPoolSingle::SingleAward, PathConstant::SingleTaskAwardView, true, grid);
        if (auto* view = cell.Get<SingleAwardView>()) {
            // InitView draws from the award stored in the cell, so this must come first.
            view->SetAwardData(award);
            view->InitView(scale);
        }
    }
}

void AwardData::ClearAwardView(Node grid) {
    UIUtil::ClearChildren(grid, ObjectPoolSingle::SingleAward, true);
}

void AwardData::ShowTips(Node at) const {
    PanelMgr::Instance().OpenTips({.awardType = awardType, .awardId = awardId}, at.WorldPosition());
}
