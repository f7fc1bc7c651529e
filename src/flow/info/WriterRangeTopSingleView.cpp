/*
 * Fills a medal row: the place picks the picture, and the player's row differs in colour and flag.
 */
#include "flow/info/WriterRangeTopSingleView.h"

#include <array>

#include "shell/display/UIUtil.h"

REGISTER_COMPONENT(WriterRangeTopSingleView);

namespace {

constexpr std::array<const char*, 3> kMedals = {"Main/first_100", "Main/second_80", "Main/third_80"};

}  // namespace

void WriterRangeTopSingleView::Init(const RoleRank& row, int place, bool isPlayer) {
    // Places count from 1 and the array from 0, so place 2 takes kMedals[1].
    img_icon.SetSprite(place >= 1 && place <= 3 ? kMedals[place - 1] : "");
    txt_name.Set(row.Name);
    txt_count.Set(UIUtil::ShowBigCount(row.Money));
    const Color colour = isPlayer ? UIUtil::color_BB4A4A : UIUtil::color_7D614C;
    txt_name.SetColor(colour);
    txt_count.SetColor(colour);
    node.SetFlag("isPlayer", isPlayer);
}
