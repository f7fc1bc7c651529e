/*
 * Creates the computer writers' entries for two rankings and keeps them in the role's record.
 * NewBooks and MoonCards each wrap four parallel lists of that record in a Shelf, which adds a
 * site on its first request, moves its lists on when the month has changed, and returns this
 * month's or last month's. New books are generated afresh, while ticket rivals are drawn once and
 * then reordered. Ticket counts are not stored but worked out from a list's daily factors.
 */
#include "rules/manager/RivalRankings.h"

#include "flow/clock/Main.h"
#include "rules/manager/RoleManager.h"
#include "rules/manager/RuleContext.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/Utf8.h"

using namespace RuleContext;

namespace {

using RoleData::MoonCardBookRankData;
using RoleData::NewBookRankData;

constexpr int newBookRivals = 20;
constexpr int moonCardRivals = 22;
constexpr int daysInMonth = 30;

// The record holds type, theme, writer and title in separate lists, so each round must add one
// entry to all four to keep a book's position the same in each.
NewBookRankData GenerateThisMonthNewBookData(int netId) {
    std::vector<int> types;
    std::vector<int> weights;
    for (const std::vector<int>& pair : CommonUtil::SplitCfg(Site(netId).rdmBookTypeWeight)) {
        types.push_back(EntryAt(pair, 0));
        weights.push_back(EntryAt(pair, 1));
    }
    const auto& themes = DataTable::FitList();

    NewBookRankData list;
    list.set_netid(netId);
    for (int i = 0; i < newBookRivals; ++i) {
        // The weights pick a position, which then selects the type at the same place in the site's
        // pairs.
        const int type = EntryAt(types, CommonUtil::GetIndexByWeight(weights));
        list.add_booktypelist(type);
        list.add_bookthemelist(themes.empty() ? 0 : CommonUtil::ToInt32(AnyOf(themes).id));
        list.add_writernamelist(RoleManager::Instance().RandomWriterName());
        list.add_booknamelist(RoleManager::Instance().RandomBookName(type));
    }
    return list;
}

// A factor for each day, 0.8 to 1.2 for a list made on the first of the month and larger for one made later.
void CalcMoonCardRandomVal(MoonCardBookRankData& list) {
    for (int i = 0; i < daysInMonth; ++i) {
        // The division is done in whole numbers. A draw of 100 gives 100 * 61 / 60 = 101 on day 1,
        // a factor of 1.01, and 100 * 90 / 60 = 150 on day 30, a factor of 1.5.
        const int percent = RandomManager::Next(80, 120) * (Main::Day + 60) / 60;
        list.add_mooncardbookrankrandomval(static_cast<float>(percent) / 100);
    }
}

// Draws a site's first set of rivals by weight. Writers and weights are filled together, so that a
// weight belongs to the writer at the same position.
MoonCardBookRankData DrawMoonCardRivals(int netId) {
    DataTable::Rows<BookRankSetting> writers;
    std::vector<int> weights;
    for (const BookRankSetting& writer : DataTable::BookRankList()) {
        if (CommonUtil::ToInt32(writer.netId) != netId) continue;
        writers.push_back(&writer);
        weights.push_back(CommonUtil::ToInt32(writer.weight));
    }

    MoonCardBookRankData list;
    list.set_netid(netId);
    for (const BookRankSetting* writer : CommonUtil::GetIndexListByWeight(moonCardRivals, weights, writers)) {
        list.add_settingidlist(CommonUtil::ToInt32(writer->id));
        // Picks one of the writer's titles by position; later months carry the same position
        // along.
        list.add_bookindexlist(RandomManager::Next(0, static_cast<int>(Utf8::Split(writer->bookName, '|').size())));
    }
    CalcMoonCardRandomVal(list);
    return list;
}

// Reorders last month's rivals without replacing any, then draws new daily factors.
MoonCardBookRankData GenerateThisMonthMoonCardBookRank(int netId, const MoonCardBookRankData& lastMonth) {
    struct Rival {
        int key;
        int settingId;
        int bookIndex;
    };
    std::vector<Rival> rivals;
    for (int i = 0; i < lastMonth.settingidlist_size(); ++i) {
        // Places lie 11 apart and shift by up to 30 either way: the rival at index 4 gets a key
        // from 14 to 74. Two rivals can change order only when at most five places apart, since 6
        // * 11 = 66 exceeds the largest combined shift of 60.
        rivals.push_back({11 * i + 10 * RandomManager::Next(-3, 4), lastMonth.settingidlist(i),
                          EntryAt(lastMonth.bookindexlist(), i)});
    }
    // The smallest key takes the first place.
    std::ranges::stable_sort(rivals, {}, &Rival::key);

    MoonCardBookRankData list;
    list.set_netid(netId);
    for (const Rival& rival : rivals) {
        list.add_settingidlist(rival.settingId);
        list.add_bookindexlist(rival.bookIndex);
    }
    CalcMoonCardRandomVal(list);
    return list;
}

// The four parallel lists in which the record keeps one kind of ranking, a position a site.
template <class List>
struct Shelf {
    // References into the record itself, so every change made here is a change to the role's saved
    // data.
    RoleDataModel::IntList& sites;
    RoleDataModel::IntList& months;  // When `current` was made.
    google::protobuf::RepeatedPtrField<List>& current;
    google::protobuf::RepeatedPtrField<List>& last;

    // `first()` makes the month before a site's first, and `next(list)` the month after a list.
    template <class First, class Next>
    const List& Get(int netId, bool thisMonth, First first, Next next) {
        // One index is used for all four lists, so their lengths must agree before any lookup.
        DropIfDamaged();
        if (IndexOf(sites, netId) < 0) {
            sites.Add(netId);
            // Month 0 differs from a current month of 1 or more, so the block below runs at once:
            // the list from first() becomes last month's, and next() makes this month's from it.
            months.Add(0);
            current.Add(first());
            last.Add();
        }
        const int index = IndexOf(sites, netId);
        // Moves on by a single step however long the gap: a site last asked for in month 3 and
        // again in month 6 shows its month 3 list as last month's.
        if (months[index] != Main::Moon) {
            // Has to come before the next line, which overwrites the current list.
            last[index] = current[index];
            current[index] = next(last[index]);
            months[index] = Main::Moon;
        }
        return thisMonth ? current[index] : last[index];
    }

    // If the lengths differ, all sites are dropped, and each is drawn anew when it is next
    // requested.
    void DropIfDamaged() {
        if (months.size() == sites.size() && current.size() == sites.size() && last.size() == sites.size()) return;
        sites.Clear();
        months.Clear();
        current.Clear();
        last.Clear();
    }
};

}  // namespace

const NewBookRankData& RivalRankings::NewBooks(int netId, bool thisMonth) {
    RoleData::BookRankData& record = RankRecord();
    Shelf<NewBookRankData> shelf{*record.mutable_newbookranknetidlist(), *record.mutable_lastnewbookrankmonth(),
                                 *record.mutable_newbookrankdatalist(), *record.mutable_lastnewbookrankdatalist()};
    // Serves as both first and next: it accepts last month's list but ignores it, as new books do
    // not build on it.
    const auto generate = [netId](const auto&...) { return GenerateThisMonthNewBookData(netId); };
    return shelf.Get(netId, thisMonth, generate, generate);
}

const MoonCardBookRankData& RivalRankings::MoonCards(int netId, bool thisMonth) {
    RoleData::BookRankData& record = RankRecord();
    Shelf<MoonCardBookRankData> shelf{*record.mutable_netid(), *record.mutable_lastmooncardrankmonth(),
                                      *record.mutable_mooncardbookranklist(),
                                      *record.mutable_lastmooncardbookranklist()};
    return shelf.Get(
        netId, thisMonth, [netId] { return DrawMoonCardRivals(netId); },
        [netId](const MoonCardBookRankData& last) { return GenerateThisMonthMoonCardBookRank(netId, last); });
}

// Adds up the leader's tickets day by day and divides by the place. With a scale of 10 and factors
// of 1, three days give 40 + 10 + 10 = 60: 60 for first place and 20 for third. Days 1 and 30
// count fourfold, and a place below 1 is treated as 1.
int RivalRankings::GetSingleEnemyNum(int range, const MoonCardBookRankData& data, int day) {
    const float scale = CommonUtil::ToFloat(Site(data.netid()).AIMoonCard);
    std::int64_t leader = 0;
    for (int i = 0; i < day; ++i) {
        const float factor = EntryAt(data.mooncardbookrankrandomval(), i);
        const bool fourfold = i == 0 || i == daysInMonth - 1;
        // Each day is cut to a whole number before it is added, so fractions do not build up over
        // the month.
        leader += Arithmetic::Truncate((fourfold ? factor * 4 : factor) * scale);
    }
    return Arithmetic::Saturate(leader / std::max(range, 1));
}
