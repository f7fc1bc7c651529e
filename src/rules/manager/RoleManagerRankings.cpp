/*
 * Builds a site's new book and month ticket rankings by merging the player's books into the list
 * of rivals, and looks up the serial's place in them. RivalRankings supplies the rivals for this
 * month or the last, and the player's entries come from the running serial, the book kept from
 * last month and the records of finished books. A player's book gets a row only when it matches or
 * beats some rival. Nothing is cached here: each question about a place builds the ranking anew,
 * and building this month's ticket ranking can remove finished books from the record.
 */
#include "flow/clock/Main.h"
#include "rules/manager/RivalRankings.h"
#include "rules/manager/RoleManager.h"
#include "rules/manager/RuleContext.h"
#include "rules/role/Role.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/Utf8.h"
#include "writing/serial/TheUpdatingBook.h"

using namespace RuleContext;

namespace {

constexpr int lastListedPlace = 20;
constexpr int daysAsNewBook = 30;
// Serves both as the full month of tickets for last month's rivals and as the last day when a
// book's age is measured.
constexpr int daysInMonth = 30;

// The serial, if it runs on that site.
const TheUpdateingBookItem* SerialOn(int netId) {
    return BookRecord().curnetsettingid() == netId ? TheUpdatingBook::Running() : nullptr;
}

// The serial as it stood at the turn of the month, if it ran on that site.
const RoleData::RoleLastMonthBook* LastMonthBookOn(int netId) {
    const RoleData::BookData& book = BookRecord();
    return book.has_rolelastmonthbook() && book.rolelastmonthbook().netid() == netId ? &book.rolelastmonthbook()
                                                                                     : nullptr;
}

bool HasFinished(const RoleData::RoleLastMonthBook& book) {
    // Last month's book still runs only if its id is that of the current record. An id of 0
    // identifies no book, so it counts as finished rather than matching a record that also holds
    // 0.
    return !TheUpdatingBook::Running() || book.bookonlyid() == 0 || book.bookonlyid() != BookRecord().bookonlyid();
}

template <class Row>
void Place(std::vector<Row>& ranking, Row row) {
    // The place is the position in the list counted from 1, so rows must be added from best to
    // worst.
    row.range = static_cast<int>(ranking.size()) + 1;
    ranking.push_back(std::move(row));
}

template <class Row>
int SerialPlaceIn(const std::vector<Row>& ranking) {
    for (const Row& row : ranking) {
        // Several rows may belong to the player, so finished books are passed over and the search
        // goes on to the running serial. A place beyond 20 counts as unranked.
        if (row.isRole && !row.isFinished && row.range <= lastListedPlace) return row.range;
    }
    return unrankedPlace;
}

// ---- New books ----

struct NewBookEntrant {
    NewBookRankSingleData row;
    // Kept beside the row because it just decides where the row goes.
    float score = 0;
};

// This month reads the live serial and its present score; last month reads the copy on the record,
// with the score stored there. The result is empty if the book ran on another site or was too old
// for the list.
std::optional<NewBookEntrant> FindNewBookEntrant(int netId, bool thisMonth) {
    RoleManager& rules = RoleManager::Instance();
    if (thisMonth) {
        const TheUpdateingBookItem* serial = SerialOn(netId);
        if (!serial || !rules.CheckIfThisMonthBookAtNewBookRank()) return std::nullopt;
        return NewBookEntrant{{.writerName = Role::Name,
                               .bookName = serial->Name,
                               .typeId = serial->TypeId,
                               .themeId = serial->ThemeId,
                               .isRole = true,
                               .onlyBookId = BookRecord().bookonlyid()},
                              static_cast<float>(serial->Scoer())};
    }
    const RoleData::RoleLastMonthBook* book = LastMonthBookOn(netId);
    if (!book || !rules.CheckIfLastMontBookAtNewBookRank()) return std::nullopt;
    return NewBookEntrant{{.writerName = Role::Name,
                           .bookName = book->bookname(),
                           .typeId = book->booktype(),
                           .themeId = book->booktheme(),
                           .isRole = true,
                           .isFinished = HasFinished(*book),
                           .onlyBookId = book->bookonlyid()},
                          book->goalscore()};
}

// ---- Month tickets ----

MoonCardRangeData PlayersRow(std::uint64_t id, const std::string& name, int typeId, int fitId, int tickets,
                             bool finished) {
    // The place is a stand-by value until Place sets the real one.
    return {id, unrankedPlace, Role::Name, name, typeId, fitId, tickets, true, finished};
}

// The player's books on the site's shelf, fewest tickets first.
std::vector<MoonCardRangeData> FindMoonCardEntrants(int netId, bool thisMonth) {
    std::vector<MoonCardRangeData> entrants;
    if (thisMonth) {
        // A running serial needs to be signed to enter, and so does last month's book below. The
        // finished books are taken by site alone.
        if (const auto* serial = SerialOn(netId); serial && serial->Sign2 == SignStage::kSigned) {
            entrants.push_back(PlayersRow(BookRecord().bookonlyid(), serial->Name, serial->TypeId, serial->ThemeId,
                                          BookRecord().curmooncard(), false));
        }
    } else if (const auto* book = LastMonthBookOn(netId); book && book->sign2() == SignStage::kSigned) {
        entrants.push_back(PlayersRow(book->bookonlyid(), book->bookname(), book->booktype(), book->booktheme(),
                                      book->mooncardnum(), HasFinished(*book)));
    }
    const RoleData::BookRankData& record = RankRecord();
    for (const auto& book :
         thisMonth ? record.finishbookthismonthmooncardbookdata() : record.finishbooklastmonthmooncardbookdata()) {
        if (book.netsettingid() != netId) continue;
        entrants.push_back(
            PlayersRow(book.bookonlyid(), book.bookname(), book.typeid_(), book.fitid(), book.curmooncard(), true));
    }
    // Fewest first puts the strongest book at the back, where the merge can take it with pop_back.
    // The sort is stable, so among equal counts the book added last is taken first.
    std::ranges::stable_sort(entrants, {}, &MoonCardRangeData::count);
    return entrants;
}

MoonCardRangeData RivalRow(const RoleData::MoonCardBookRankData& rivals, int index, int days) {
    const BookRankSetting& writer = OrBlank(DataTable::FindBookRankSetting(rivals.settingidlist(index)));
    // A writer's names, types and themes are parallel lists, and this index picks the same
    // position in each: 1 takes the second title with the second type and theme.
    const int book = EntryAt(rivals.bookindexlist(), index);
    return {.writerName = writer.writerName,
            .bookName = EntryAt(Utf8::Split(writer.bookName, '|'), book),
            .typeId = EntryAt(CommonUtil::SplitCfgOneDepth(writer.bookTypeName), book),
            .fitId = EntryAt(CommonUtil::SplitCfgOneDepth(writer.bookThemeName), book),
            .count = RivalRankings::GetSingleEnemyNum(index + 1, rivals, days)};
}

void RetireFinishedBook(std::uint64_t id) {
    auto& books = *RankRecord().mutable_finishbookthismonthmooncardbookdata();
    const auto found = std::ranges::find(books, id, &RoleData::MoonCardBookSingleData::bookonlyid);
    // An id that is not on the list leaves the record unchanged.
    if (found != books.end()) books.erase(found);
}

}  // namespace

std::vector<NewBookRankSingleData> RoleManager::GetNewBookRankData(int netId, bool thisMonth) {
    // An unknown site ends here, before RivalRankings is asked about it.
    if (!DataTable::FindBookNet(netId)) return {};
    const RoleData::NewBookRankData& rivals = RivalRankings::NewBooks(netId, thisMonth);
    std::optional<NewBookEntrant> entrant = FindNewBookEntrant(netId, thisMonth);

    // First place takes a score of 9, and each one after it a tenth less.
    std::vector<NewBookRankSingleData> ranking;
    float scoreNeeded = 9;
    for (int i = 0; i < rivals.booknamelist_size(); ++i) {
        // A score of 8.75 fails against 9, 8.9 and 8.8 and passes at 8.7, so the book goes in
        // fourth, ahead of that rival.
        if (entrant && entrant->score >= scoreNeeded) {
            Place(ranking, entrant->row);
            // Emptied so that the book is not placed again before the rivals that follow.
            entrant.reset();
        }
        Place(ranking, {.writerName = EntryAt(rivals.writernamelist(), i),
                        .bookName = rivals.booknamelist(i),
                        .typeId = EntryAt(rivals.booktypelist(), i),
                        .themeId = EntryAt(rivals.bookthemelist(), i)});
        scoreNeeded -= 0.1F;
    }
    return ranking;
}

std::vector<MoonCardRangeData> RoleManager::GetMoonCardRankData(int netId, bool thisMonth) {
    if (!DataTable::FindBookNet(netId)) return {};
    const RoleData::MoonCardBookRankData& rivals = RivalRankings::MoonCards(netId, thisMonth);
    std::vector<MoonCardRangeData> entrants = FindMoonCardEntrants(netId, thisMonth);

    std::vector<MoonCardRangeData> ranking;
    for (int i = 0; i < rivals.settingidlist_size(); ++i) {
        // This month's rivals have gathered tickets up to today, last month's for the whole month.
        const MoonCardRangeData rival = RivalRow(rivals, i, thisMonth ? Main::Day : daysInMonth);
        // More than one book may go ahead of the same rival, and a tie favours the player. Books
        // with 50 and 30 tickets against rivals with 40 and 20 give 50, 40, 30, 20.
        for (; !entrants.empty() && entrants.back().count >= rival.count; entrants.pop_back()) {
            // With 20 rows already placed, a finished book would come 21st or lower. It gets no
            // row and leaves the record, so later rankings no longer consider it. Last month's
            // ranking changes nothing on the record.
            if (thisMonth && entrants.back().isFinished && std::ssize(ranking) >= lastListedPlace) {
                RetireFinishedBook(entrants.back().onlyBookId);
            } else {
                Place(ranking, entrants.back());
            }
        }
        Place(ranking, rival);
    }
    return ranking;
}

void RoleManager::InitNewBookRank(int netId) {
    RivalRankings::NewBooks(netId, true);
}

void RoleManager::InitMoonCardBookRank(int netId) {
    RivalRankings::MoonCards(netId, true);
}

int RoleManager::RoleNewBookRank() {
    return SerialPlaceIn(GetNewBookRankData(CurNetSettingId(), true));
}

int RoleManager::RoleMoonCardRank() {
    // Asking for the place builds the full ranking, so this call too can drop finished books from
    // the record.
    return SerialPlaceIn(GetMoonCardRankData(CurNetSettingId(), true));
}

int RoleManager::RoleLastMoonCardRank() {
    return SerialPlaceIn(GetMoonCardRankData(CurNetSettingId(), false));
}

bool RoleManager::CheckIfThisMonthBookAtNewBookRank() {
    // The limit is inclusive: a book uploaded on day 100 still counts on day 130, but not on day
    // 131.
    return Arithmetic::Subtract(DayNumber(Main::Moon, Main::Day), BookRecord().uploadbookday()) <= daysAsNewBook;
}

bool RoleManager::CheckIfLastMontBookAtNewBookRank() {
    // Age is measured at day 30 of the previous month, not today, so the answer holds steady
    // through the current month.
    return Arithmetic::Subtract(DayNumber(Main::Moon - 1, daysInMonth), BookRecord().uploadbookday()) <= daysAsNewBook;
}
