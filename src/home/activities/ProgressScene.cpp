/*
 * Supplies the pet bonus, the random tip and the per-frame movement of the bar, leaving the state
 * of the bar with the caller.
 */
#include "home/activities/ProgressScene.h"

#include <algorithm>

#include "config/DataTable.h"
#include "home/state/HouseManage.h"
#include "records/RecordEnums.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/RandomManager.h"

namespace ProgressScene {

float PetBuff() {
    const int pet = HouseManage::S ? HouseManage::S->PatControl : 0;
    // PatControl counts pets from 1 while the buff is looked up from 0, so pet 3 reads entry 2.
    if (pet < 1) return 0;
    return CommonUtil::ToFloat(HouseManage::S->GetJiajuBuff(FurnitureType::Pat, pet - 1));
}

std::string SmallTip() {
    const auto& tips = DataTable::SmallTipsList();
    if (tips.empty()) return "小提示：";
    return "小提示：" + tips[static_cast<std::size_t>(RandomManager::Next(0, static_cast<int>(tips.size())))].name;
}

ActivityRules::BarStep AdvanceBar(float& barLeft, engine::Node bar, engine::Node walker, float walkerStartX,
                                  float walkerEndX) {
    const ActivityRules::BarStep step = ActivityRules::AdvanceBar(barLeft);
    barLeft = step.left;
    bar.SetNumber("fill", step.fill);
    // The fill is capped at 1 to keep the walker on its path. Between x 100 and 500, a fill of
    // 0.25 puts it at 200, and 1.1 at 500.
    walker.SetPosition({walkerStartX + std::min(step.fill, 1.0F) * (walkerEndX - walkerStartX), walker.Position().y});
    return step;
}

}  // namespace ProgressScene
