// What a new day does to the serial and to the books finished before it.

#include <algorithm>

#include "flow/clock/Main.h"
#include "records/RoleDataModel.h"
#include "rules/manager/RoleManager.h"
#include "shell/notices/MessageText.h"
#include "shell/util/Arithmetic.h"
#include "writing/serial/TheUpdatingBook.h"
#include "writing/serial/WritingDesk.h"
#include "writing/sites/BookNet.h"

using WritingDesk::Books;

namespace {

constexpr double kDaysOfGrace = 5;  // Without a chapter, before readers lose patience.
constexpr float kDailyPayLoss = 0.02F;
constexpr double kDailyScoreKept = 0.95;
constexpr double kWordOfMouthScore = 6;

// Readers vote four times as hard around the turn of the month.
bool IsTicketRush() {
    return Main::Day == 30 || Main::Day == 1;
}

void VoteForFinishedBooks() {
    if (Books().bookrankdata().finishbookthismonthmooncardbookdata().empty()) return;
    RoleManager& rules = RoleManager::Instance();
    IsTicketRush() ? rules.Get4FinishBookMoonCard() : rules.GetFinishBookMoonCard();
}

void VoteForSerial() {
    RoleManager& rules = RoleManager::Instance();
    IsTicketRush() ? rules.Get4MoonCard() : rules.GetMoonCard();
}

void HotDes(TheUpdateingBookItem& book) {
    // Updateday multiplies the loss, so heat falls faster as the silence goes on: a site loss of 2
    // takes 2 when the count is 1 and 6 when it is 3. Heat stops at 0.
    book.HotNow = std::max(0.0, book.HotNow - BookNet::Hotdes(Books().curnetsettingid()) * book.Updateday);
}

void SpreadByWordOfMouth(TheUpdateingBookItem& book) {
    const double ceiling = BookNet::HigestUser(Books().curnetsettingid());
    if (book.Users() >= ceiling || book.GoalScoer <= kWordOfMouthScore) return;
    RoleManager& rules = RoleManager::Instance();
    // The gain is 1% of the readers, but at most 0.1% of the ceiling. Under a ceiling of 100000,
    // 5000 readers bring 50 and 20000 bring 100, before the factor from RoleManager.
    const double gain = std::min(book.Users() * 0.01, ceiling * 0.001) * rules.DingYueFixParam();
    book.SetUsers(std::min(book.Users() + gain, ceiling));
    rules.SetHighestUser(Arithmetic::Truncate(book.Users()));
}

}  // namespace

// Finished books come before the check for a running serial, so their votes and runs go on while
// nothing is being written. ReportReaders comes last and so sees the readers gained today.
void TheUpdatingBook::DayPlus() {
    BookRuns::AdvanceFinishedMovie();
    VoteForFinishedBooks();
    BookRuns::AdvanceFinishedSale();

    Serial* book = Running();
    if (!book) return;
    BookRuns::AdvanceMovie(*book);
    // The count goes up before the test, so the step from 5 to 6 is the first to be punished, and
    // HotDes already works with the new count.
    if (++book->Updateday > kDaysOfGrace) PunishSilence(*book);
    HotDes(*book);
    SpreadByWordOfMouth(*book);
    BookRuns::AdvanceSale(*book);
    if (book->Sign2 == SignStage::kSigned) VoteForSerial();
    ReportReaders(*book);
}

void TheUpdatingBook::PunishSilence(Serial& book) {
    if (HasStrategy(StrategyFunctionType::MoYu)) {
        MessageText::S->CreatMessage("因为“摸鱼”效果，长时间断更并没有导致分数和读者减少。");
        return;
    }
    // Another silent day cuts what the last one left, so a score of 8 goes to 7.6 and then to
    // 7.22.
    RoleManager::Instance().DecreaseTotalPay(
        Arithmetic::Truncate(static_cast<float>(Books().curtotalpay()) * kDailyPayLoss));
    book.SetScoer(book.Scoer() * kDailyScoreKept);
}
