/*
 * Opens a card for each setting in one grid and keeps references to them, so that a refresh
 * redraws the cards without opening them again.
 */
#pragma once

#include <utility>
#include <vector>

#include "shell/panels/PanelMgr.h"
#include "shell/panels/SingleViewBase.h"

// A row of the shop: a card for each of its table rows.
template <class Setting, class Cell>
class GoodsRow : public SingleViewBase {
public:
    // The pointers are borrowed, so the settings must outlive the row. Call this before the row
    // opens.
    void Init(std::vector<const Setting*> goods) { settings = std::move(goods); }

    void OnOpenIng() override {
        // Without this, opening the row again would add a second set of cards.
        Clear();
        for (const Setting* setting : settings)
            cells.push_back(PanelMgr::Instance().OpenSingle<Cell>(trans_grid, *setting));
    }

    void Clear() override {
        PanelMgr::Instance().CloseAllSingle(trans_grid);
        cells.clear();
    }

    // Draws every card again.
    void RefreshShow() const {
        for (const Ref<Cell>& cell : cells) {
            // A reference can be empty by now, and such a card is skipped.
            if (cell) cell->InitShow();
        }
    }

protected:
    std::vector<const Setting*> settings;

private:
    Node trans_grid = Bind("trans_grid");
    std::vector<Ref<Cell>> cells;
};
