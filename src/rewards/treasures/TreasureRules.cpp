/*
 * Works out what the next step of a treasure costs and how an effect is worded. Both depend on the
 * level passed in, and nothing is remembered between calls.
 */
#include "rewards/treasures/TreasureRules.h"

#include <fmt/format.h>

#include "config/DataTable.h"
#include "records/PublicData.pb.h"
#include "rewards/items/ItemManager.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/EnumUtil.h"
#include "shell/util/SettingIdConstant.h"

namespace TreasureRules {

Cost NextStepCost(const TreasureSetting& treasure, int level) {
    const auto rarity = static_cast<TreasureRarity>(CommonUtil::ToInt32(treasure.rarity));
    // Composing takes shards only; points keep their default of 0.
    if (level < 0) return {.shards = EnumUtil::GetTreatureSynthesisShardsCostNum(rarity)};
    if (level >= topLevel) return {};
    // The cost texts hold one entry per starting level: the step from 0 to 1 reads entry 0, and
    // the step from 4 to 5 reads entry 4.
    const auto atLevel = [level](const std::string& costs) {
        return static_cast<std::uint64_t>(CommonUtil::SplitCfgOneDepth(costs).at(level));
    };
    return {atLevel(EnumUtil::GetTreasureShardsCostStr(rarity)),
            atLevel(EnumUtil::GetTreasureGoldFingerCostStr(rarity))};
}

std::string EffectLine(const RoleData::TreasureEffectData& effect, int level) {
    const auto type = static_cast<GoldFingerEffectType>(effect.effecttype());
    std::string line = fmt::format("{}：{}", EnumUtil::ToChinese(type), effect.effectval());
    if (level < topLevel) line += fmt::format("<color=#009F09>+{}</color>", effect.nextlevelimproveval());
    // The percent sign follows the gain, so 20 with a gain of 5 reads 20+5%, and 20% at the top.
    return EnumUtil::WithPercent(type) ? line + "%" : line;
}

std::uint64_t PointsHeld() {
    return ItemManager::Instance().FindItemCount(SettingIdConstant::item_goldFinger, true);
}

}  // namespace TreasureRules
