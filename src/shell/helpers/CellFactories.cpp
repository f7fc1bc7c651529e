/*
 * Fills UI cells by two routes: list items are opened through PanelMgr, while award and cost cells
 * come from the object pool by way of TakeCell. InitSingleView differs in that it sets up a view
 * the caller already has.
 */
#include "shell/helpers/CellFactories.h"

#include "rewards/awards/AwardData.h"
#include "rewards/awards/SingleAwardView.h"
#include "rewards/knapsack/ItemView.h"
#include "rewards/themes/TheSingleView.h"
#include "shell/dialogs/SingleConsumeView.h"
#include "shell/panels/PanelMgr.h"
#include "shell/pools/ObjectPoolManager.h"
#include "shell/util/PathConstant.h"
#include "writing/themes/ThemeItemView.h"

namespace {

template <class Cell>
Cell* TakeCell(ObjectPoolSingle pool, const char* path, Node parent) {
    // Checked before the pool is asked, so that no cell is taken out without a place to put it.
    if (!parent) return nullptr;
    const Node cell = ObjectPoolManager::Instance().GetObjcectFromPool(pool, path, false, parent);
    // The component is added only if the node lacks it, so a reused node keeps its own and the
    // caller must fill it anew.
    return cell ? cell.GetOrAdd<Cell>() : nullptr;
}

}  // namespace

namespace UIUtil {

void InitSingleView(TheSingleView* view, AwardType awardType, int awardId) {
    if (!view) return;
    view->awardData = AwardData(awardType, awardId, 0);
    view->InitView();
}

ItemView* CreateSingleItemView(Node parent, const RoleData::ItemData& itemData, bool isFromKnapsack, bool isPublic) {
    return PanelMgr::Instance().OpenSingle<ItemView>(parent, itemData, isFromKnapsack, isPublic);
}

ThemeItemView* CreateThemeItemView(Node parent, const RoleData::ItemData& itemData, bool canHandle) {
    return PanelMgr::Instance().OpenSingle<ThemeItemView>(parent, itemData, canHandle);
}

SingleAwardView* CreateSingleAward(Node parent, const AwardData& awardData) {
    auto* cell = TakeCell<SingleAwardView>(ObjectPoolSingle::SingleAward, PathConstant::SingleTaskAwardView, parent);
    if (!cell) return nullptr;
    // The data goes in first, because InitView takes no argument here and has to find it in the
    // cell.
    cell->SetAwardData(awardData);
    cell->InitView();
    return cell;
}

SingleConsumeView* CreateSingleCosume(Node parent, const AwardData& awardData) {
    auto* cell = TakeCell<SingleConsumeView>(ObjectPoolSingle::SingleConsume, PathConstant::SingleConsumeView, parent);
    if (cell) cell->InitView(awardData);
    return cell;
}

}  // namespace UIUtil
