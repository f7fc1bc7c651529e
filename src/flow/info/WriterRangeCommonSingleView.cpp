/*
 * Writes place, name and shortened amount into one row, then sets the player's own row apart by
 * the colour of all three labels and a flag on the node.
 */
#include "flow/info/WriterRangeCommonSingleView.h"

#include "shell/display/UIUtil.h"

REGISTER_COMPONENT(WriterRangeCommonSingleView);

void WriterRangeCommonSingleView::Init(const RoleRank& row, int place, bool isPlayer) {
    txt_range.Set(std::to_string(place));
    txt_name.Set(row.Name);
    txt_count.Set(UIUtil::ShowBigCount(row.Money));
    const Color colour = isPlayer ? UIUtil::color_BB4A4A : UIUtil::color_7D614C;
    for (const Text label : {txt_range, txt_name, txt_count}) label.SetColor(colour);
    node.SetFlag("isPlayer", isPlayer);
}
