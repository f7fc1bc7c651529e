/*
 * Copies what a row shows out of the finished book in `Init`, draws it in `OnOpenIng`, and hands a
 * click to the panel, which decides whether the choice stands.
 */
#include "writing/sequel/SingleXuZuoView.h"

#include "config/DataTable.h"
#include "writing/sequel/XuZuoPanel.h"

REGISTER_COMPONENT(SingleXuZuoView);

void SingleXuZuoView::Init(XuZuoPanel& list, const RoleData::FinishBookData& book) {
    panel = &list;
    name = book.bookname();
    typeId = book.typeid_();
    sequels = book.xuzuobook_size();
}

void SingleXuZuoView::OnOpenIng() {
    txt_name.Set("《" + name + "》");
    const WriteTypeSetting* type = DataTable::FindWriteTypeSetting(typeId);
    // A type missing from the table leaves the label blank.
    txt_type.Set(type ? type->chineseName : "");
    txt_sequels.Set(fmt::format("续作{}部", sequels));
    ShowChosen(false);
    AddBtnListener(btn_book, [this] { panel->OnClickBook(this); });
}

void SingleXuZuoView::ShowChosen(bool chosen) const {
    btn_book.SetSelected(chosen);
}
