/*
 * Builds one row for each finished book, in the order of the record, and keeps track of the chosen
 * row. Because rows and books share that order, the position of a row is also the position of its
 * book, and that is what the caller hears. `Init` must come before opening, which reads the type.
 */
#include "writing/sequel/XuZuoPanel.h"

#include <algorithm>

#include "config/DataTable.h"
#include "shell/panels/PanelMgr.h"
#include "writing/sequel/SingleXuZuoView.h"
#include "writing/serial/WritingDesk.h"

REGISTER_COMPONENT(XuZuoPanel);

void XuZuoPanel::Init(int bookTypeId, OnChosen onChosen) {
    curType = bookTypeId;
    chosen = std::move(onChosen);
}

void XuZuoPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    Clear();
    const WriteTypeSetting* type = DataTable::FindWriteTypeSetting(curType);
    txt_type.Set(std::string("当前作品分区：") + (type ? type->chineseName : ""));
    for (const RoleData::FinishBookData& book : WritingDesk::Books().finishbookdatalist()) {
        singleXuZuoViewList.emplace_back(PanelMgr::Instance().OpenSingle<SingleXuZuoView>(trans_books, *this, book));
    }
    trans_noHistory.SetActive(singleXuZuoViewList.empty());
    AddBtnListener(
        btn_emptyClose, [this] { Close(); }, false);
    AddBtnListener(btn_confirm, [this] { Answer(ChosenIndex()); });
    AddBtnListener(btn_cancel, [this] { Answer(-1); });
    // Goes through the same check as a click, so a first book of another type is not preselected.
    if (!singleXuZuoViewList.empty()) OnClickBook(singleXuZuoViewList.front().Get());
}

void XuZuoPanel::Clear() {
    PanelMgr::Instance().CloseAllSingle(trans_books);
    singleXuZuoViewList.clear();
    choosedView = nullptr;
}

void XuZuoPanel::OnClickBook(SingleXuZuoView* view) {
    // Every highlight goes off first; a refused click then lights the earlier choice again.
    for (const auto& row : singleXuZuoViewList) {
        if (row) row->ShowChosen(false);
    }
    if (!view) return;
    if (view->TypeId() != curType) {
        if (choosedView) choosedView->ShowChosen(true);
        return PanelMgr::Instance().OpenFloatWindow("该历史作品所属分区和当前稿件分区不匹配");
    }
    choosedView = view;
    view->ShowChosen(true);
}

int XuZuoPanel::ChosenIndex() const {
    if (!choosedView) return -1;
    const auto found =
        std::ranges::find_if(singleXuZuoViewList, [this](const auto& row) { return row.Get() == choosedView.Get(); });
    return found == singleXuZuoViewList.end() ? -1 : static_cast<int>(found - singleXuZuoViewList.begin());
}

void XuZuoPanel::Answer(int index) {
    // The callback is copied and the panel closed before it is called, so the answer needs no
    // member of the panel after `Close`.
    const OnChosen answer = chosen;
    Close();
    if (answer) answer(index);
}
