/*
 * Shoots how readers and the trade respond to a serial: the comment strip with its red bags, the
 * mailbox and a contract, then the award ceremony, the first score and the signing sale. The
 * scenes of the second page are entered through OpenScene and run one after another on the same
 * serial, so each has to be closed before the next begins.
 */
#include "career/ceremony/E_Jiang.h"
#include "career/comments/FansComment.h"
#include "career/letters/LetterManerge.h"
#include "playtest/Gallery.h"
#include "playtest/Player.h"
#include "playtest/Script.h"
#include "playtest/Setups.h"
#include "rules/role/Role.h"
#include "shell/notices/EventMake.h"
#include "writing/serial/TheUpdatingBook.h"

GALLERY_PAGE(reception) {
    Setups::StartSerial();
    Setups::WriteChapters(4);
    Setups::DismissNotices();
    for (int step = 0; step < 9; ++step) {
        // The flag concerns the comment still to come, so it is set before each wait. Steps 0, 1,
        // 2 and 7 ask for a red bag, four out of nine. A wait too short for a comment to arrive
        // would let the next step overwrite the flag unused.
        FansComment::s->nextCommentHaveRedBag = step < 3 || step == 7;
        Player::Wait(2.05F);
    }
    Player::Wait(0.6F);
    Gallery::Shot("strip");

    Script::Run("tap btn_receiveAllRedBag\ntap btn_reply");
    Gallery::Shot("tips");
    Script::Run("tap 收下心意\ntap GetAwardPanel/btn_emptyClose");

    LetterManerge::S->LetterNew(10001, "豆芽小站", 10001);
    LetterManerge::S->LetterNew(10005, "环宇", LetterManerge::kNoSeal);
    Script::Run("tap btn_openCellPhonePanel\ntap btn_mail");
    Gallery::Shot("mailbox");
    Player::Tap("豆芽小站编辑部");
    Gallery::Shot("contract");
    Script::Run("tap btn_sign\nwait 1.1");
    Gallery::Shot("signing");
}

namespace {

void OpenScene(const std::string& notice, int scene) {
    // The scene is attached to a notice, and dismissing that notice leads into it.
    EventMake::S->CreatTongzhi(EventMake::Pages{notice}, {}, scene, false, {}, NPCType::bianji);
    Setups::DismissNotices();
}

}  // namespace

GALLERY_PAGE(events) {
    TheUpdateingBookItem& serial = Setups::StartSerial({.siteLevel = 2});
    Setups::WriteChapters(4);
    Setups::DismissNotices();

    E_Jiang::RefreshMoonCardRankList();
    // Written after the refresh, so that the refresh can't replace it. Range 2 makes the role's
    // own book the second prize, which is the result the page waits for further down.
    E_Jiang::secondMoonCardData = {.range = 2,
                                   .writerName = Role::Name,
                                   .bookName = serial.Name,
                                   .fitId = serial.ThemeId,
                                   .count = 6120,
                                   .isRole = true};
    OpenScene("今天是月度奖颁发的日子！\n我们快去看看有没有您获得的奖！", EventIndex::awardCeremony);
    Player::Wait(0.5F);
    Gallery::Shot("ceremony-welcome");
    for (int tap = 0; tap < 6; ++tap) Player::Tap("btn_Close");
    Player::Wait(0.3F);
    Gallery::Shot("ceremony-draw");
    Player::Tap("btn_Close");
    Player::Wait(1);
    Gallery::Shot("ceremony-own-prize");
    for (int tap = 0; tap < 6; ++tap) Player::Tap("btn_Close");
    Player::Wait(0.5F);
    Gallery::Shot("ceremony-end");
    Player::Tap("btn_Close");
    Player::Until("获得了二等奖");
    Gallery::Shot("ceremony-result");
    Setups::DismissNotices();
    Player::Wait(4);
    Gallery::Shot("ceremony-bullets");

    serial.GoalScoer = 8.3;
    OpenScene("《" + serial.Name + "》的首个评分已经出来了！\n我们快一起去看看吧！", EventIndex::firstScore);
    Player::Wait(1);
    Gallery::Shot("score-reading");
    // The awaited text repeats the score set above, so the two must be changed together. Requiring
    // the scoring caption to be gone as well keeps the shot from coming too early.
    Player::WaitUntil([] { return Player::Sees("评分：8.3") && !Player::Sees("正在评分"); }, "the score", 30);
    Player::Wait(1.2F);
    Gallery::Shot("score-revealed");
    Player::Tap("btn_close");
    Setups::DismissNotices();

    OpenScene("快去看看销量吧！", EventIndex::signingSale);
    Player::Wait(0.5F);
    Gallery::Shot("sale-waiting");
    // Stops as soon as the button can no longer be tapped, and after ten taps at the latest.
    for (int tap = 0; tap < 10 && Player::CanTap("hitButton"); ++tap) Player::Tap("hitButton");
    Gallery::Shot("sale-running");
    Player::Wait(6);
    Gallery::Shot("sale-over");
}
