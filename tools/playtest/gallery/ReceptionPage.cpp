#include "career/comments/FansComment.h"
#include "career/letters/LetterManerge.h"
#include "playtest/Gallery.h"
#include "playtest/Player.h"
#include "playtest/Script.h"
#include "playtest/Setups.h"

GALLERY_PAGE(reception) {
    Setups::StartSerial();
    Setups::WriteChapters(4);
    Setups::DismissNotices();
    for (int step = 0; step < 9; ++step) {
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
