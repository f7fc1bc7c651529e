/*
 * Hands out monthly tickets to the running serial and to recently finished books, and turns the
 * month over. The serial's gain follows its subscribers, while a finished book's gain shrinks with
 * each day since its end. SaveLastMonthBook copies the counts, so it has to run before the two
 * clearing methods, or last month's figures would be zero.
 */
#include "rules/manager/RoleManager.h"
#include "rules/manager/RuleContext.h"
#include "shell/util/Arithmetic.h"
#include "writing/card/UploadingShow.h"
#include "writing/serial/TheUpdatingBook.h"

using namespace RuleContext;

namespace {

// Tickets a day for each subscriber, and on the first and last day of a month.
constexpr float dailyShare = 0.1F;
constexpr float fourfoldShare = 0.4F;
constexpr int daysOfTicketsAfterFinish = 100;

void StoreTickets(std::int64_t count) {
    // The sum arrives in 64 bits and is limited to the stored range here. The display is refreshed
    // only if it exists.
    BookRecord().set_curmooncard(Arithmetic::Saturate(count));
    if (UploadingShow::S) UploadingShow::S->RefreshMoonCard();
}

void AddTickets(std::int64_t count) {
    StoreTickets(BookRecord().curmooncard() + count);
}

// A finished book gets its full share on the first day, half on the second, a third on the third...
void AddFinishedBooksTickets(float share) {
    auto& books = *RankRecord().mutable_finishbookthismonthmooncardbookdata();
    // Runs backwards because entries are deleted on the way, and a deletion only moves those
    // already handled.
    for (int i = books.size() - 1; i >= 0; --i) {
        RoleData::MoonCardBookSingleData& book = books[i];
        // Lifts a day count of 0 to 1, which avoids dividing by zero. At a share of 0.1, a book
        // with 3000 subscribers gets 300 tickets on day 1 and 100 on day 3.
        const int day = std::max(1, book.daysfromfinish());
        const std::int64_t gain =
            Arithmetic::RoundHalfEven(static_cast<float>(book.totalpay()) * share / static_cast<float>(day));
        book.set_curmooncard(Arithmetic::Saturate(book.curmooncard() + gain));
        // Every call ages the book by a day, so only one of the normal and the fourfold method
        // should run on a given day.
        book.set_daysfromfinish(day + 1);
        if (day >= daysOfTicketsAfterFinish) books.DeleteSubrange(i, 1);
    }
}

}  // namespace

int RoleManager::CalcMoonCard() {
    return Arithmetic::RoundHalfEven(static_cast<float>(CurTotalPayNum()) * dailyShare);
}

void RoleManager::GetMoonCard() {
    AddTickets(CalcMoonCard());
}

void RoleManager::Get4MoonCard() {
    // The daily count is rounded first and then multiplied: 1234 subscribers give 123 and so 492.
    // The 64-bit factor keeps the product from overflowing an int.
    AddTickets(std::int64_t{4} * CalcMoonCard());
}

void RoleManager::GetHalfMoonCard() {
    // A half goes to the even neighbour, so 5 tickets give 2 and 7 give 4.
    AddTickets(Arithmetic::RoundHalfEven(0.5 * CalcMoonCard()));
}

void RoleManager::GetFinishBookMoonCard() {
    AddFinishedBooksTickets(dailyShare);
}

void RoleManager::Get4FinishBookMoonCard() {
    AddFinishedBooksTickets(fourfoldShare);
}

void RoleManager::SaveLastMonthBook() {
    RoleData::BookData& book = BookRecord();
    // Cleared even when no serial is running, so that an older snapshot cannot pass for last
    // month's book.
    book.clear_rolelastmonthbook();
    if (const TheUpdateingBookItem* serial = TheUpdatingBook::Running()) {
        RoleData::RoleLastMonthBook& snapshot = *book.mutable_rolelastmonthbook();
        snapshot.set_bookname(serial->Name);
        snapshot.set_booktype(serial->TypeId);
        snapshot.set_booktheme(serial->ThemeId);
        snapshot.set_mooncardnum(book.curmooncard());
        snapshot.set_goalscore(static_cast<float>(serial->GoalScoer));
        snapshot.set_bookonlyid(book.bookonlyid());
        snapshot.set_netid(book.curnetsettingid());
        snapshot.set_sign2(serial->Sign2);
    }
    *RankRecord().mutable_finishbooklastmonthmooncardbookdata() = RankRecord().finishbookthismonthmooncardbookdata();
}

void RoleManager::ClearMoonCard() {
    StoreTickets(0);
}

void RoleManager::ClearFinishMoonCard() {
    // Only the counts are reset. The books and their day numbers stay, so their gains go on
    // shrinking across months.
    for (auto& book : *RankRecord().mutable_finishbookthismonthmooncardbookdata()) book.clear_curmooncard();
}
