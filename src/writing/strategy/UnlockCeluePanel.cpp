/*
 * Lists strategy combinations, matching the entries of a JSON file with the book's discovery
 * flags. Opening reads them into CE and shows the discovered ones; Create lists again from that
 * same copy, so it needs the panel to have been opened.
 */
#include "writing/strategy/UnlockCeluePanel.h"

#include <nlohmann/json.hpp>

#include "shell/panels/PanelMgr.h"
#include "shell/pools/ResourceManager.h"
#include "writing/serial/TheUpdatingBook.h"

REGISTER_COMPONENT(UnlockCeluePanel);

namespace {

std::vector<Celus> ReadCombinations() {
    const auto& discovered = TheUpdatingBook::S->Celues;
    std::vector<Celus> list;
    for (const nlohmann::json& entry : nlohmann::json::parse(ResourceManager::GetText("Celue.json").value_or("[]"))) {
        // Flags match entries by position: list.size() is this entry's index, as it is not added
        // yet. With two flags, the third entry tests 2 < 2 and counts as undiscovered.
        list.push_back({.T1 = entry.value("T1", ""),
                        .T2 = entry.value("T2", ""),
                        .Name = entry.value("Name", ""),
                        .Des = entry.value("Des", ""),
                        .N1 = list.size() < discovered.size() && discovered[list.size()]});
    }
    return list;
}

}  // namespace

void UnlockCeluePanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    CE = ReadCombinations();
    AddRows(true);
    AddBtnListener(emptyClose, [this] { Close(); });
    AddBtnListener(btn_close, [this] { Close(); });
}

void UnlockCeluePanel::Create() {
    Clear();
    AddRows(true);
    AddRows(false);
}

void UnlockCeluePanel::AddRows(bool discovered) {
    for (const Celus& combination : CE) {
        if (combination.N1 == discovered) PanelMgr::Instance().OpenSingle<SingleCelue>(trans_grid, combination);
    }
    // Counts the rows of earlier passes too, so the notice stays hidden if either pass of Create
    // added one.
    obj_empty.SetActive(trans_grid.ChildCount() == 0);
}

void UnlockCeluePanel::Clear() {
    PanelMgr::Instance().CloseAllSingle(trans_grid);
}
