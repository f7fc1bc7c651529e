/*
 * Draws the running serial's readers, favourites, place, stamps and chapter progress on the card
 * held by UploadingShow. Refresh is the per-frame path; while time flows it also recounts income,
 * keeps the rank from falling below 1 and lets the running reader figure fix the true count at the
 * site's ceiling. The static functions set single parts of the same card outright, so a text they
 * write may be replaced by the next Refresh.
 */
#include "writing/serial/SerialDisplay.h"

#include <algorithm>

#include "flow/clock/Main.h"
#include "records/RoleDataModel.h"
#include "rules/role/Role.h"
#include "shell/display/UIUtil.h"
#include "shell/events/EventCenter.h"
#include "shell/util/Arithmetic.h"
#include "writing/card/UploadingShow.h"
#include "writing/chooser/Book.h"
#include "writing/serial/TheUpdatingBook.h"
#include "writing/serial/WritingDesk.h"
#include "writing/sites/BookNet.h"

using Arithmetic::Truncate;
using WritingDesk::Books;

namespace {

using Serial = TheUpdateingBookItem;

constexpr float kStepSeconds = 0.6F;  // A running figure closes a fifth of its gap this often.
constexpr int kPlacesOnList = 20;
constexpr int kHighestRecordKept = 1'000'000;
constexpr double kNearlyAllReaders = 0.95;
constexpr float kStampFade = 0.05F;  // In a frame.

UploadingShow& Card() {
    return *UploadingShow::S;
}

int ReaderCeiling() {
    return BookNet::HigestUser(Books().curnetsettingid());
}

// The timer restarts from zero and drops the excess, so a long frame still makes only one step.
bool IsTimeToStep(float& timer) {
    timer += Frame::Delta();
    if (timer <= kStepSeconds) return false;
    timer = 0;
    return true;
}

// Each day without a chapter costs a place.
void ShowPlace(Serial& book) {
    // The sum is cut to a whole number, so 20.9 is still place 20 and the book leaves the list at
    // 21.
    if (Truncate(book.Rank + book.Updateday) > kPlacesOnList) {
        Card().BookRank.Set("未入榜");
        return;
    }
    // A public score of 10 gives rank 0, which would read as place 0 without this floor.
    book.Rank = std::max(book.Rank, 1.0);
    Card().BookRank.Set(fmt::format("第{}位", Truncate(book.Rank + book.Updateday)));
}

void ShowStamps(const Serial& book) {
    const auto fadeIn = [](Node stamp) {
        if (Main::TimeFlow && stamp.Alpha() < 1) stamp.SetAlpha(std::min(1.0F, stamp.Alpha() + kStampFade));
    };
    // While the shelf contract is only offered, no branch applies and the stamps stay as they are.
    if (book.Sign2 == SignStage::kSigned) {
        fadeIn(Card().obj_zhuangtai2);
    } else if (book.Sign2 == SignStage::kNone && book.Sign1 == SignStage::kSigned) {
        fadeIn(Card().obj_zhuangtai);
    } else if (book.Sign2 == SignStage::kNone && book.Sign1 == SignStage::kNone) {
        Card().obj_zhuangtai.SetAlpha(0);
        Card().obj_zhuangtai2.SetAlpha(0);
    }
}

void ShowShareOfSite(const Serial* book) {
    // Without a serial, or with a ceiling of 0, the share is 0: the bar empties and nothing is
    // divided by zero.
    const int ceiling = book ? ReaderCeiling() : 0;
    const double share = ceiling > 0 ? book->Users() / ceiling : 0;
    Card().img_userBar.SetFill(static_cast<float>(std::clamp(share, 0.0, 1.0)));
    if (share < kNearlyAllReaders || Books().kanguopushed()) return;
    // Raised in the book data before the event goes out, so the tip comes once and not in every
    // frame above 95%.
    Books().set_kanguopushed(true);
    EventCenter::Call<EventDef::PushTipOnCreateNewBtn>(
        "“看过”达到了当前网站用户的95%，当达到100%时，将不会有新的订阅和粉丝产生了，"
        "如果已经达到了获取完结奖励的条件，那么是时候考虑完结当前的小说了");
}

}  // namespace

void SerialDisplay::Refresh(Serial* book, double& shownReaders) {
    if (book) {
        ShowStamps(*book);
        // A paused chapter keeps its percentage, because its word count is not the -1 that marks
        // no chapter.
        if (!TheUpdatingBook::UpWriting && book->NowZiShu == Serial::kNoChapterInProgress) {
            Card().Process.Set(fmt::format("共{}章", 2 * book->Chapter));
        }
    }
    if (book && Main::TimeFlow) {
        book->CountIncome();
        ShowPlace(*book);
        if (book->Users() != shownReaders) RunReadersUp(*book, shownReaders);
        if (book->Sign2 != SignStage::kSigned) RunFavouritesUp();
    }
    ShowShareOfSite(book);
}

// Each step closes a fifth of the gap: from 500 toward 1000 the figure goes to 600, then 680.
void SerialDisplay::RunReadersUp(Serial& book, double& shown) {
    if (IsTimeToStep(Changetime)) {
        const int ceiling = ReaderCeiling();
        // Near the ceiling both figures are set to it, which makes them equal and ends the run.
        // With a ceiling of 100,000 this happens from about 99,900 shown.
        if (ceiling > 0 && ceiling - shown <= static_cast<float>(ceiling) * 0.001F) {
            shown = ceiling;
            book.SetUsers(ceiling);
        } else {
            shown += (book.Users() - shown) / 5;
        }
    }
    int& best = Role::S->HighestDingyue;
    // The shown figure decides when the record falls, but the true count is what gets stored.
    if (best <= kHighestRecordKept && shown > best && best <= book.Users()) best = Truncate(book.Users());
    Card().BookUsers.Set(UIUtil::ShowBigCount(Arithmetic::Truncate64(shown)));
}

void SerialDisplay::RunFavouritesUp() {
    RoleData::BookData& books = Books();
    const int gap = Arithmetic::Subtract(books.shoucang(), books.lerpshoucang());
    if (gap <= 0) return;
    if (IsTimeToStep(shoucangTimer)) books.set_lerpshoucang(books.lerpshoucang() + gap / 5);
    Card().txt_shouCang.Set(UIUtil::ShowBigCount(books.lerpshoucang()));
}

void SerialDisplay::ShowIcons(const Serial& book) {
    Card().TypeImage.SetSprite(Book::TypeSprite(book.TypeId));
    Card().ThemeImage.SetSprite(Book::FitSprite(book.ThemeId));
}

void SerialDisplay::ShowChapterProgress(int written, int words) {
    // A chapter of fewer than 100 words, or of 0 for an unknown site, gives 0 here and shows 0%
    // instead of dividing by zero.
    const int onePercent = words / 100;
    Card().Process.Set(fmt::format("{}%", onePercent > 0 ? written / onePercent : 0));
    Card().img_processBar.SetFill(words > 0 ? static_cast<float>(written) / static_cast<float>(words) : 0);
}

void SerialDisplay::ShowChapterPublished() {
    Card().Process.Set("连载中");
    Card().img_processBar.SetFill(1);
}

void SerialDisplay::ShowChapterNumber(int chapter) {
    Card().txt_chapterNum.Set(fmt::format("第{}章", 2 * chapter));
}

// Stands only until ShowPlace next writes the same text in its worded form.
void SerialDisplay::ShowBareRank(double rank) {
    Card().BookRank.Set(std::to_string(Truncate(rank)));
}

bool SerialDisplay::ShowPlotHoles(int count) {
    const Node badge = Card().Keng;
    // Must be read before SetActive, which would hide whether the badge was already there.
    const bool appears = count > 0 && !badge.IsActive();
    badge.SetActive(count > 0);
    Text(badge.Find("Text")).Set(std::to_string(count));
    return appears;
}
