/*
 * Fills one carousel card with its book, then widens the shared row and places the card by its
 * kind.
 */
#include "flow/phone/SingleLunBoBookView.h"

#include "config/DataTable.h"
#include "shell/display/LanguageUtil.h"
#include "shell/notices/LunBoCtrl.h"
#include "shell/util/PathConstant.h"

REGISTER_COMPONENT(SingleLunBoBookView);

std::string SingleLunBoBookView::KindLabel(LunBoKind kind) {
    switch (kind) {
        case LunBoKind::Featured:
            return "精选推荐";
        case LunBoKind::LastMonthHot:
            return "上月最热";
        case LunBoKind::NewBookPushed:
            return "新书强推";
    }
    return {};
}

void SingleLunBoBookView::Init(const std::string& bookName, const std::string& writerName, int themeId,
                               LunBoKind kind) {
    // Looked up once and kept, so a later Init on the same card reuses it.
    if (!lunBo) lunBo = node.GetInParents<LunBoCtrl>();
    LanguageUtil::SetText(txt_bookName, bookName, true);
    txt_writerName.Set(writerName + " 著");
    const FitSetting* theme = DataTable::FindFitSetting(themeId);
    img_theme.SetSprite(theme ? PathConstant::IconItemPath + theme->iconName : "");
    node.SetName(bookName);
    txt_kind.Set(KindLabel(kind));
    node.SetNumber("kind", static_cast<int>(kind));
    // Outside a carousel the card keeps its texts but is not sized or placed.
    if (!lunBo) return;

    // The row is as wide as its cards; a card's place counts from the row's left edge.
    const Node row = lunBo->trans_grid;
    row.SetWidth(static_cast<float>(row.ChildCount()) * lunBo->singleWidth);
    node.SetWidth(lunBo->singleWidth);
    // Places count from the row's middle, hence the half width taken off: with a start of 0, cards
    // 200 wide and three children, kind 2 gives 400 - 300 = 100.
    const float fromLeft = lunBo->gridStartPos + lunBo->singleWidth * static_cast<float>(kind);
    node.SetPosition({fromLeft - row.Size().x / 2, 0});
}
