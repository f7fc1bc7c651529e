/*
 * Keeps the running book's fields in the book record: identity and site, favourites and peaks,
 * hours since the last chapter, and story data. When a book ends, SaveMovieData and SaveSaleData
 * copy a running film or printed sale into records of their own, under the book's id and name, and
 * the Clear methods empty fields for the next book. The saves read values that some of the clears
 * wipe, such as the site and the best chapter earnings, so they have to run first.
 */
#include "career/comments/FansComment.h"
#include "flow/clock/Main.h"
#include "rules/manager/RoleManager.h"
#include "rules/manager/RuleContext.h"
#include "shell/events/EventCenter.h"
#include "shell/notices/EventMake.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"
#include "writing/serial/TheUpdatingBook.h"

using namespace RuleContext;

void RoleManager::SetBookOnlyId() {
    BookRecord().set_bookonlyid(RoleDataModel::Instance().SetId());
}

int RoleManager::CurNetSettingId() {
    return BookRecord().curnetsettingid();
}

int RoleManager::CurNetLevel() {
    return CommonUtil::ToInt32(Site(CurNetSettingId()).level);
}

void RoleManager::SetCurNetSettingId(int id) {
    BookRecord().set_curnetsettingid(id);
}

void RoleManager::ClearCurNetId() {
    SetCurNetSettingId(0);
}

void RoleManager::SetXuZuoStatus(int xuIndex) {
    BookRecord().set_xuzuoindex(xuIndex);
}

void RoleManager::SetUploadTime() {
    BookRecord().set_uploadbookday(DayNumber(Main::Moon, Main::Day));
}

void RoleManager::BlockThemeNovelContent() {
    BookRecord().set_blockthemenovelcontent(!BookRecord().blockthemenovelcontent());
}

int RoleManager::GetShouCang() {
    return BookRecord().shoucang();
}

void RoleManager::SetShouCang(int num) {
    BookRecord().set_shoucang(num);
}

int RoleManager::GetLerpShouCang() {
    return BookRecord().lerpshoucang();
}

// A lower value never gets through: with 500 stored, 300 changes nothing and 800 replaces it.
// ClearHigheastPayPerChapter starts the peak afresh.
void RoleManager::SetHigheastPayPerChapter(int num) {
    BookRecord().set_higheastpayperchapter(std::max(num, BookRecord().higheastpayperchapter()));
}

void RoleManager::SetHighestUser(int num) {
    BookRecord().set_higheastkanguo(std::max(num, BookRecord().higheastkanguo()));
    // Sent on every call, even when the peak stays as it was.
    EventCenter::Call<EventDef::PushTipOnOpenActivtyBtn>(ActivityClassifyType::Egress);
}

void RoleManager::SetTimeFromUpdate() {
    BookRecord().set_timefromlastupdate(Arithmetic::Add(BookRecord().timefromlastupdate(), 1));
}

void RoleManager::ClearTimeFromUpdate() {
    const TheUpdateingBookItem* serial = TheUpdatingBook::Running();
    // The hours go back to 0 only for a running serial past its second chapter with no end set;
    // otherwise they stand.
    if (!serial || serial->Chapter <= 2 || serial->End != TheUpdateingBookItem::kNoEnd) return;
    BookRecord().set_timefromlastupdate(0);
    if (!FansComment::s) return;
    auto& pools = FansComment::s->commentReadyToChooseQueue;
    // Erasing before adding leaves a single entry of this pool, now at the back of the queue,
    // however many updates come in a row.
    std::erase(pools, CommentPool::InCelebrate);
    pools.push_back(CommentPool::InCelebrate);
}

UpdateStatus RoleManager::GetUpdateStatusByTimeFromUpdate() {
    // The bounds are in whole hours: 6 still celebrates, 7 to 24 is normal, 25 to 72 is a small
    // urge, and 73 starts the big one.
    const int hours = BookRecord().timefromlastupdate();
    if (hours < 7) return UpdateStatus::OnCelebrate;
    if (hours <= 24) return UpdateStatus::OnNormal;
    if (hours <= 72) return UpdateStatus::OnSmallUrge;
    return UpdateStatus::OnBigUrge;
}

void RoleManager::SaveMovieData() {
    const TheUpdateingBookItem& serial = Serial();
    // Returns before touching the film record, so a book without a film leaves the film of an
    // earlier book in place.
    if (serial.Sign5 != SignStage::kSigned && serial.Sign5 != SignStage::kShowing) return;
    RoleData::MovieData& movie = *BookRecord().mutable_moviedata();
    movie.set_bookonlyid(BookRecord().bookonlyid());
    movie.set_name(serial.Name);
    movie.set_isshowing(true);
    movie.set_sign5(serial.Sign5);
    movie.set_netsettingid(CurNetSettingId());
    movie.set_shouru(0);
    // A film already showing hands over the figures of its run; one that is only signed hands over
    // the best chapter earnings and its premiere date.
    if (serial.Sign5 == SignStage::kShowing) {
        movie.set_xiaoshou(serial.Xiaoshou[TheUpdateingBookItem::kMovieRun]);
        movie.set_piaof(serial.San[TheUpdateingBookItem::kMovieFirstDay]);
    } else {
        movie.set_highestpayperchapter(BookRecord().higheastpayperchapter());
        movie.set_showday(EventMake::S->Days[EventMake::premiereDate]);
        movie.set_showmoon(EventMake::S->Moon[EventMake::premiereDate]);
    }
}

void RoleManager::SaveSaleData() {
    const TheUpdateingBookItem& serial = Serial();
    const double progress = serial.Xiaoshou[TheUpdateingBookItem::kSaleProgress];
    // A signed contract alone is not enough: while the progress is negative, the sale record keeps
    // what it held.
    if (serial.Sign3 != SignStage::kSigned || progress < 0) return;
    RoleData::SaleData& sale = *BookRecord().mutable_saledata();
    sale.set_bookonlyid(BookRecord().bookonlyid());
    sale.set_name(serial.Name);
    sale.set_issaling(true);
    sale.set_shouru(0);
    sale.set_sales(serial.San[TheUpdateingBookItem::kSaleCopies]);
    sale.set_addictivesales(serial.San[TheUpdateingBookItem::kSaleCopiesCounted]);
    sale.set_xiaoshou(progress);
}

void RoleManager::ClearShouCang() {
    BookRecord().clear_shoucang();
    BookRecord().clear_lerpshoucang();
}

void RoleManager::ClearBookDes() {
    BookRecord().clear_bookdes();
}

void RoleManager::ClearAutoCostLight() {
    BookRecord().clear_blockcostlight();
    BookRecord().clear_lightcostblockchapterleft();
    BookRecord().clear_lightcostchoosetype();
}

void RoleManager::ClearHigheastPayPerChapter() {
    BookRecord().clear_higheastpayperchapter();
}

void RoleManager::ClearUploadTime() {
    BookRecord().clear_uploadbookday();
}

void RoleManager::ClearSubTheme() {
    BookRecord().clear_subthemeidlist();
}

// Empties these three fields alone; the rest of the story data, such as isselfcust and the
// setting's JSON, stays.
void RoleManager::ClearNovelData() {
    RoleData::ThemeNovelData& story = *BookRecord().mutable_curthemenoveldata();
    story.clear_themenovelid();
    story.clear_allcharacterdata();
    story.clear_stagelines();
}
