/*
 * Shows one group of directors by opening a seat for each of its rows. Init must come before
 * OnOpenIng, which reads what it stored.
 */
#include "career/movie/DirectorGroupSingleView.h"

#include "career/movie/DirectorSingleView.h"
#include "shell/panels/PanelMgr.h"

REGISTER_COMPONENT(DirectorGroupSingleView);

void DirectorGroupSingleView::Init(const std::vector<DirectorSetting>& rows, DirectorChoosePanel* owner) {
    directors = rows;
    panel = owner;
}

void DirectorGroupSingleView::OnOpenIng() {
    // Closes seats left from an earlier opening, so that they do not double up.
    PanelMgr::Instance().CloseAllSingle(trans_seats);
    for (const DirectorSetting& row : directors)
        PanelMgr::Instance().OpenSingle<DirectorSingleView>(trans_seats, row, panel);
}

void DirectorGroupSingleView::Clear() {
    PanelMgr::Instance().CloseAllSingle(trans_seats);
}
