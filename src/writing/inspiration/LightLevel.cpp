/*
 * Holds the table of inspiration levels and reckons what each one costs. ChapterNeed gives the
 * full need of a chapter, and RealNeed and Cost scale it by a level's factor. The need is passed
 * in, so one figure can price all the levels.
 */
#include "writing/inspiration/LightLevel.h"

#include <algorithm>

#include "config/DataTable.h"
#include "rules/manager/RoleManager.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"
#include "writing/strategy/StrategyTypes.h"

namespace {

using enum LightChooseType;

constexpr LightLevel kLevels[] = {
    {Little, "极少投入", "Main/item_touru_0", 0, 0, 0, "会大大降低作品的评分", "不需要构思时间"},
    {Cautious, "谨慎投入", "Main/item_touru_50", 0.75F, 1, 1, "评分会小幅降低", "仅需要少量构思时间"},
    {Middle, "适中投入", "Main/item_touru_80", 1, 2, 3, "保持当前评分稳定不变", "需要适中的构思时间"},
    {Positive, "积极投入", "Main/item_touru_120", 1.2F, 3, 5, "评分会小幅上升", "需要较多的构思时间"},
    {Much, "大量投入", "Main/item_touru_150", 1.4F, 5, 9, "评分会大幅上升", "需要大量的构思时间"},
};

}  // namespace

// The result points into the constant table, so it stays valid and two levels can be compared by
// address.
const LightLevel* LightLevel::Of(LightChooseType type) {
    const LightLevel* level = std::ranges::find(kLevels, type, &LightLevel::type);
    return level == std::end(kLevels) ? nullptr : level;
}

double LightLevel::ChapterNeed() {
    const double need = RoleManager::Instance().CalcNeedLightScore();
    const StrategySetting* strategy = RoleManager::Instance().CurStrategySetting();
    if (!strategy) return need;
    // Only a strategy whose passive function pairs foreshadows gives a discount.
    if (!PairForeshadows(static_cast<StrategyFunctionType>(CommonUtil::ToInt32(strategy->passiveFunction))))
        return need;
    // The parameter is a percentage: 20 turns a need of 100 into 80.
    return need + need * (CommonUtil::ToFloat(strategy->param) * -0.01F);
}

double LightLevel::RealNeed(double need) const {
    // The need loses its fraction before it is scaled: 33.9 at a factor of 0.75 gives 24.75, which
    // Cost cuts to 24. Scaling first would have given 25.
    return static_cast<float>(Arithmetic::Truncate(need)) * factor;
}

int LightLevel::Cost(double need) const {
    return Arithmetic::Truncate(RealNeed(need));
}
