/*
 * Fills the parts common to both kinds of ranking row, looking up the type and theme in the data
 * tables.
 */
#include "career/rankings/RankRowView.h"

#include "config/DataTable.h"
#include "flow/info/WiKiPanel.h"
#include "rules/manager/RankRows.h"
#include "shell/panels/PanelMgr.h"

namespace {

constexpr int kProfilePage = 0;

}  // namespace

void RankRowView::ShowBook(int place, const std::string& bookName, const std::string& writerName) {
    txt_bookName.Set(place >= unrankedPlace ? ">99." + bookName : fmt::format("{}.{}", place, bookName));
    txt_writerName.Set(writerName + "·");
    // Keeps the real number, even where the text reads >99.
    node.SetNumber("place", place);
}

void RankRowView::ShowKind(int typeId, int themeId) {
    const WriteTypeSetting* type = DataTable::FindWriteTypeSetting(typeId);
    const FitSetting* theme = DataTable::FindFitSetting(themeId);
    // An unknown type or theme leaves its label or picture empty.
    txt_typeName.Set(type ? type->chineseName : "");
    img_typeBg.SetSprite(type ? "ICON/item/" + type->iconName : "");
    img_themeBg.SetSprite(theme ? "ICON/item/" + theme->iconName : "");
}

void RankRowView::Highlight(bool isRole, bool isSerial) {
    obj_bg_Role.SetActive(isRole);
    // A finished book by the player is still highlighted, but gets no tap action.
    if (!isSerial) return;
    AddBtnListener(
        obj_bg_Role, [] { PanelMgr::Instance().OpenPanel<WiKiPanel>(PanelParentType::None, kProfilePage); }, false);
}
