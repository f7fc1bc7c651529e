/*
 * Lists one tab's stacks as cells and keeps them current while the panel is open. SwitchTo changes
 * the tab and rebuilds, while events call ShowItems, which compares the fresh stacks with
 * `curItemViewList` to choose between redrawing and rebuilding. That list must match the cells in
 * the grid, so RemoveCells empties both together.
 */
#include "rewards/knapsack/KnapsackPanel.h"

#include <algorithm>

#include "rewards/items/ItemManager.h"
#include "rewards/knapsack/KnapsackContents.h"
#include "shell/events/EventCenter.h"
#include "shell/helpers/CellFactories.h"
#include "shell/panels/PanelMgr.h"
#include "writing/themes/ThemeItemView.h"

REGISTER_COMPONENT(KnapsackPanel);

void KnapsackPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    BlockTimeFlow();
    AddBtnListener(btn_close, [this] { Close(); });
    AddBtnListener(btn_emptyClose, [this] { Close(); });
    // The close buttons are wired before this check, so the panel can still be closed when an
    // inventory is missing.
    if (!ItemManager::Instance().Inventory(false) || !ItemManager::Instance().Inventory(true)) {
        Log::Error("没有初始化itemmodel");
        return;
    }

    EventCenter::AddListener<EventDef::KnapsackPanel>(WhileOpen(), [this] { ShowItems(); });
    EventCenter::AddListener<EventDef::AccomplishThemeUpgradeToKnapsackPanel>(WhileOpen(), [this] { ShowItems(); });
    AddBtnListener(btn_themeTag, [this] { SwitchTo(Tab::Themes); });
    AddBtnListener(btn_commonTag, [this] { SwitchTo(Tab::RoleItems); });
    AddBtnListener(btn_publicCommonTag, [this] { SwitchTo(Tab::AccountItems); });
    SwitchTo(Tab::Themes);
}

void KnapsackPanel::Clear() {
    RemoveCells();
    // Without this reset, SwitchTo would take the theme tab for already shown on the next opening
    // and list nothing.
    curTab = Tab::None;
}

void KnapsackPanel::SwitchTo(Tab tab) {
    if (tab == curTab) return;
    curTab = tab;
    btn_themeTag.SetSelected(tab == Tab::Themes);
    btn_commonTag.SetSelected(tab == Tab::RoleItems);
    btn_publicCommonTag.SetSelected(tab == Tab::AccountItems);
    // Cells must go before ShowItems compares. Two tabs with matching stacks would otherwise share
    // cells that still carry the other tab's inventory flag.
    RemoveCells();
    ShowItems();
    scroll.SetProgress(0);
}

void KnapsackPanel::ShowItems() {
    const bool isPublic = curTab == Tab::AccountItems;
    const std::vector<RoleData::ItemData> stacks =
        curTab == Tab::Themes ? KnapsackContents::Themes() : KnapsackContents::Items(isPublic);

    const auto shows = [](const Ref<ItemView>& cell, const RoleData::ItemData& stack) {
        // The count is left out on purpose of the match: a stack going from 3 to 2 keeps its cell
        // and is redrawn. An empty Ref never matches, which forces a rebuild.
        return cell && cell->itemData.onlyid() == stack.onlyid() && cell->itemData.settingid() == stack.settingid();
    };
    // Lists of different length are unequal, so the index below stays within both.
    if (std::ranges::equal(curItemViewList, stacks, shows)) {
        for (std::size_t i = 0; i < stacks.size(); ++i) {
            curItemViewList[i]->SetItemData(stacks[i]);
            curItemViewList[i]->RefreshShow();
        }
        return;
    }

    RemoveCells();
    for (const RoleData::ItemData& stack : stacks) {
        curItemViewList.emplace_back(curTab == Tab::Themes
                                         ? UIUtil::CreateThemeItemView(trans_grid, stack, true)
                                         : UIUtil::CreateSingleItemView(trans_grid, stack, true, isPublic));
    }
}

void KnapsackPanel::RemoveCells() {
    curItemViewList.clear();
    PanelMgr::Instance().CloseAllSingle(trans_grid);
}
