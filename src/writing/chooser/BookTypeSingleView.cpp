/*
 * Draws one book type's row, unselected at first; Bookmanerge supplies the click action and marks
 * the chosen row through OnChoose.
 */
#include "writing/chooser/BookTypeSingleView.h"

#include "rewards/items/ItemManager.h"
#include "writing/chooser/Book.h"

REGISTER_COMPONENT(BookTypeSingleView);

void BookTypeSingleView::Init(int typeId, Action onClick) {
    txt_name.Set(ItemManager::Instance().GetBookTypeNameByIndex(typeId));
    img_icon.SetSprite(Book::TypeSprite(typeId));
    OnChoose(false);
    AddBtnListener(img, std::move(onClick));
}
