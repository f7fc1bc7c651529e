/*
 * Shows one entry of a book's honours and sizes itself around the text.
 */
#include "career/honours/HonourView.h"

#include "records/RoleDataModel.h"

REGISTER_COMPONENT(HonourView);

namespace {

constexpr float sizeYOffset = 30;  // The background's padding, and again the room for the date.

}  // namespace

void HonourView::Init(const RoleData::BookHonourData& honours, int index) {
    // An index outside a list leaves that text blank, and each list is checked by its own size.
    txt_time.Set(index >= 0 && index < honours.timestr_size() ? honours.timestr(index) : "");
    txt_des.Set(index >= 0 && index < honours.content_size() ? honours.content(index) : "");

    // Measured after the text is set; a height of 100 gives a background of 130 and an entry of
    // 160.
    const float textHeight = txt_des.PreferredHeight();
    rect_contentBg.SetHeight(textHeight + sizeYOffset);
    node.SetHeight(textHeight + 2 * sizeYOffset);
}
