/*
 * Steps through a list of run lengths and refuses those that need a better alarm clock than the
 * house has. Init must come first, because stepping and Chapters index the lengths it borrows,
 * which have to outlive the stepper.
 */
#include "writing/strategy/ChapterRun.h"

#include <algorithm>

#include "home/state/HouseManage.h"
#include "shell/audio/AuditionManage.h"
#include "shell/display/UIUtil.h"
#include "shell/panels/PanelMgr.h"

REGISTER_COMPONENT(ChapterRun);

namespace {

constexpr int kBestClock = 4;

// The longest run takes the best clock, each shorter one a level less, and the shortest none.
int ClockNeeded(int index, int count) {
    // Of four lengths, the second to fourth need levels 2, 3 and 4; of five, the second to fifth
    // need 1 to 4.
    return index == 0 ? 0 : kBestClock - (count - 1 - index);
}

bool HasClock(int level) {
    return HouseManage::S->WorkTimeNoticeControl >= level;
}

}  // namespace

void ChapterRun::Awake() {
    btn_previous.OnClick(this, [this] { Step(-1); });
    btn_next.OnClick(this, [this] { Step(1); });
}

void ChapterRun::Init(std::span<const int> offeredLengths, int preferred) {
    lengths = offeredLengths;
    const int count = static_cast<int>(lengths.size());
    index = static_cast<int>(std::ranges::find(lengths, preferred) - lengths.begin());
    if (index == count || !HasClock(ClockNeeded(index, count))) index = 0;
    Show();
}

void ChapterRun::Step(int by) {
    AuditionManage::Instance().PlayEffect(AudioEffectType::hit);
    const int count = static_cast<int>(lengths.size());
    // Adding count keeps the remainder from going negative: from 0 back in four lengths is (0 - 1
    // + 4) % 4 = 3.
    const int target = (index + by + count) % count;
    const int clock = ClockNeeded(target, count);
    if (!HasClock(clock)) {
        return PanelMgr::Instance().OpenFloatWindow(
            fmt::format("需要{}级闹钟，请在商店-收藏中购买！", UIUtil::ChangeArabicToChinese(clock)));
    }
    index = target;
    Show();
}

void ChapterRun::Show() {
    txt_chapters.Set(fmt::format("持续{}章", 2 * Chapters()));
}
