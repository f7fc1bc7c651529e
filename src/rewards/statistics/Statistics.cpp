/*
 * Apply writes one report into a record, and the getters turn the stored fields and lists back
 * into numbers. The lists hold texts of the form "key|value", keyed by an id, a place, a site
 * level or a furniture name, so writer and reader must agree on the key. The functions keep no
 * state, but some look up names in DataTable, and the moon card rank comes from RoleManager and
 * not from the report. Places improve downwards, with 999 for none, so that std::min works from
 * the start.
 */
#include "rewards/statistics/Statistics.h"

#include <algorithm>
#include <numeric>

#include "config/DataTable.h"
#include "records/PairList.h"
#include "records/RoleInfo.pb.h"
#include "rules/manager/RoleManager.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"

namespace Statistics {

namespace {

using Arithmetic::Add;
using CommonUtil::ToFloat;
using CommonUtil::ToInt32;

constexpr int anyStudy = -1;
// The keys of the furniture list, by FurnitureType. They are part of the save format.
constexpr std::array furnitureKeys{
    "None",           "Pad",           "Bed", "Bookcase",      "TV",          "Air",
    "WorkTimeNotice", "FansLetterBox", "Pat", "RewardShowBox", "MobilePhone", "DeskAndChair"};

// A report holding another kind of value gives an empty T instead of an exception: 0, an empty
// text or four zeros.
template <class T>
T As(const ProcessValue& value) {
    const T* held = std::get_if<T>(&value);
    return held ? *held : T{};
}

// Accepts both number kinds. Fractions are rounded with ties to the even neighbour, so 2.5 gives 2
// and 3.5 gives 4; a report without a number gives 0.
std::int64_t Whole(const ProcessValue& value) {
    const double* fraction = std::get_if<double>(&value);
    return fraction ? Arithmetic::RoundHalfEven64(*fraction) : As<std::int64_t>(value);
}

// The halves of a "key|value" text.
std::string_view KeyOf(std::string_view entry) {
    // Without a bar, find returns npos and the whole text is the key, which is how an entry just
    // added by EntryOf can be found. The result is a view into the entry and must not be used
    // after the entry is reassigned.
    return entry.substr(0, entry.find('|'));
}
std::string_view ValueOf(std::string_view entry) {
    const std::size_t bar = entry.find('|');
    return bar == std::string_view::npos ? std::string_view{} : entry.substr(bar + 1);
}

// The entry of a key, appended without a value when it is new.
std::string& EntryOf(PairList::List& list, std::string_view key) {
    // The reference leads into the list itself, so callers update the record by assigning to it.
    const auto found = std::find_if(list.begin(), list.end(), [&](const std::string& e) { return KeyOf(e) == key; });
    return found != list.end() ? *found : (*list.Add() = key);
}

// A key not yet in the list counts as 0, so its first event stores 1; after that "5|2" becomes
// "5|3".
void CountOnce(PairList::List& list, int key) {
    PairList::Set(list, key, Add(PairList::Find(list, key).value_or(0), 1));
}

template <class Row>
int IdOf(const Row* row) {
    // A name without a row gives id 0, and the ActivityNum and StudyNum cases then count under key
    // 0.
    return row ? ToInt32(row->id) : 0;
}

void ChangeFurnitureProcess(Record& record, FurnitureType type) {
    const auto index = static_cast<std::size_t>(type);
    // The type's number is the index into the names, so their order has to follow FurnitureType. A
    // number past the table becomes the key itself: 12 is stored under "12", while the type at
    // index 2 turns "Bed|2" into "Bed|3".
    const std::string key = index < furnitureKeys.size() ? furnitureKeys[index] : std::to_string(index);
    std::string& entry = EntryOf(*record.mutable_buyfurniturenum(), key);
    entry = key + "|" + std::to_string(Add(ToInt32(ValueOf(entry)), 1));
}

void CountActivityAwards(PairList::List& list, const std::string& activityName, AwardType kind) {
    const ActivitySetting* activity = DataTable::FindActivitySettingByName(activityName);
    // Unlike ActivityNum, an unknown activity leaves the record untouched.
    if (!activity) return;
    for (const std::vector<int>& group : CommonUtil::SplitCfg(activity->award)) {
        // In each group the first number is the award kind and the second the id. The id is
        // counted once per matching group, whatever amount may follow; groups with fewer than two
        // numbers are skipped.
        if (group.size() > 1 && group[0] == static_cast<int>(kind)) CountOnce(list, group[1]);
    }
}

void RefreshNetScore(Record& record, std::string_view report) {
    std::string& entry = EntryOf(*record.mutable_highestscoreinbooknet(), KeyOf(report));
    // The best is worked out before the entry is overwritten, since ValueOf looks into the entry.
    // With "2|7.5" stored, a report of "2|8.0" replaces it, and one of "2|6.0" leaves 7.5.
    const float best = std::max(ToFloat(ValueOf(entry)), ToFloat(ValueOf(report)));
    entry = std::string(KeyOf(report)) + "|" + Arithmetic::Format(best, "#0.0");
}

// One report feeds two bests: the one for its site level and the one over all levels.
void HighestScoreChange(Record& record, std::string_view report) {
    RefreshNetScore(record, report);
    record.set_highestscore(std::max(record.highestscore(), ToFloat(ValueOf(report))));
}

void RefreshMoonCardRankAchievement(Record& record) {
    const int level = RoleManager::Instance().CurNetLevel();
    const int place = RoleManager::Instance().RoleMoonCardRank();
    // Each site level keeps its own best place. An absent level reads as 999, so the first place
    // below that is taken; a 12 after an 8 leaves 8.
    PairList::Set(*record.mutable_maxmooncardrank(), level, std::min(place, HighestMoonCardRank(record, level)));
}

void RefreshFourDNum(Record& record, const std::array<int, 4>& skills) {
    // The four skills replace the earlier ones, so GetTotalFourDNum gives the sum last reported,
    // which can fall.
    record.mutable_fourdlist()->Assign(skills.begin(), skills.end());
}

}  // namespace

void Apply(Record& r, TaskType type, const ProcessValue& value) {
    const int number = Arithmetic::Saturate(Whole(value));
    // Negative values are cut to 0 before the cast; otherwise -1 would turn into the largest
    // unsigned number and win every comparison.
    const auto amount = static_cast<std::uint64_t>(std::max<std::int64_t>(Whole(value), 0));
    const auto text = As<std::string>(value);

    using enum TaskType;
    switch (type) {
        // Counters.
        case StartBookTimes:
            return r.set_createbooktimes(Add(r.createbooktimes(), 1));
        case UpLoadBookTimes:
            return r.set_bookuploadtimes(Add(r.bookuploadtimes(), 1));
        case ChooseThemeTimes:
            return r.set_choosedthemetimes(Add(r.choosedthemetimes(), 1));
        case UpdateHouseTimes:
            return r.set_updatehousenum(Add(r.updatehousenum(), 1));
        case ADClickNum:
            return r.set_adclicknum(Add(r.adclicknum(), 1));
        case StartUpdateTime:
            return r.set_startupdatetimes(Add(r.startupdatetimes(), 1));
        case ChooseStrategy:
            return r.set_choosestrategytimes(Add(r.choosestrategytimes(), 1));
        case ChooseLight:
            return r.set_chooselighttimes(Add(r.chooselighttimes(), 1));
        case ShangJiaTimes:
            return r.set_shangjiatimes(Add(r.shangjiatimes(), 1));
        // Sums.
        case PublishNum:
            return r.set_publishnum(Add(r.publishnum(), number));
        case SignTime:
            return r.set_signnum(Add(r.signnum(), number));
        case TVNum:
            return r.set_tvnum(Add(r.tvnum(), number));
        case HighestMoneyNum:
            // Money is summed from the 64-bit amount, as the int in number could not hold large
            // additions.
            return r.set_highestmoneynum(Add(r.highestmoneynum(), amount));
        // Whether a film was ever signed: it holds what was reported.
        case MovieNum:
            return r.set_movienum(number);
        // Flags.
        case ChangeWorkStatus:
            return r.set_ifchangedworkstatus(true);
        case ClickedAddGroup:
            return r.set_ifaddedgroup(true);
        case ClickedGameIntro:
            return r.set_ifclickedgameintro(true);
        case ClickedWriterRange:
            return r.set_ifcheckedwriterrange(true);
        case ClickedGameSpeed:
            return r.set_ifclickedgamespeed(true);
        case ClickedPost:
            return r.set_iffirstgotnoad(true);
        case ClickedPropaganda:
            return r.set_iffirstgotnopropaganda(true);
        // Bests.
        case HighestChapter:
            return r.set_highestchapter(std::max(r.highestchapter(), number));
        case FansNum:
            return r.set_higestfansnum(std::max(r.higestfansnum(), number));
        case UserNum:
            return r.set_highestusernum(std::max(r.highestusernum(), number));
        case HighestKengNum:
            // The report carries no number, so the first one lifts the field to 1 and later ones
            // change nothing.
            return r.set_highestkengnum(std::max(r.highestkengnum(), 1));
        case HighestPiaoFang:
            return r.set_highestpiaofang(std::max<std::uint64_t>(r.highestpiaofang(), amount));
        case BookSale:
            // Uses the full 64-bit value, so sales beyond the int range are kept.
            return r.set_maxsalenum(std::max<std::int64_t>(r.maxsalenum(), Whole(value)));
        case WeekRank:
            // A reported place of 0 or less counts as none. With 20 stored, a 5 gives 5 and a 0
            // leaves 20.
            return r.set_higestweekrank(std::min(GetHighestWeekRank(r), number > 0 ? number : noRank));
        case HigestScore:
            return HighestScoreChange(r, text);
        case HighestScoreInDifferentNet:
            return RefreshNetScore(r, text);
        case MoonCardRank:
            return RefreshMoonCardRankAchievement(r);
        // Lists.
        case fourDNum:
            return RefreshFourDNum(r, As<std::array<int, 4>>(value));
        case BuyFurnitureTimes:
            return ChangeFurnitureProcess(r, As<FurnitureType>(value));
        case HighestAward:
            // The key is the place and the value how often it was won: two reports of 1 give
            // "1|2", from which GetFirstAwardNum reads 2. The 30 for no prize is counted as well.
            return CountOnce(*r.mutable_awardstatus(), number);
        case ActivityGetItemTimes:
            return CountActivityAwards(*r.mutable_activegetitemnum(), text, AwardType::Item);
        case ActivityGetPropertyTimes:
            return CountActivityAwards(*r.mutable_activegetpropertynum(), text, AwardType::Property);
        case ActivityNum:
            return CountOnce(*r.mutable_participatedactivitynum(), IdOf(DataTable::FindActivitySettingByName(text)));
        case StudyNum:
            return CountOnce(*r.mutable_participatedstudy(), IdOf(DataTable::FindStudySettingByName(text)));
        // AccomplishAllStudyKind, FirstAwardNum and ChooseThemeKind arrive here because they are
        // read from what other types store.
        default:
            return;
    }
}

int GetHighestWeekRank(const Record& record) {
    // An unset field is 0, which would beat every real place, so it is read as 999.
    return record.higestweekrank() > 0 ? record.higestweekrank() : noRank;
}

int GetHighestAward(const Record& record) {
    int best = noRank;
    // The places are the keys, so the counts do not matter: "30|4" and "2|1" give 2, and an empty
    // list gives 999.
    for (const std::string& entry : record.awardstatus()) best = std::min(best, PairList::Parse(entry).key);
    return best;
}

int HighestMoonCardRank(const Record& record, int netLevel) {
    return PairList::Find(record.maxmooncardrank(), netLevel).value_or(noRank);
}

int GetBuyFurnitureNum(const Record& record) {
    int total = 0;
    // Uses ValueOf because these keys are mostly names, not numbers.
    for (const std::string& entry : record.buyfurniturenum()) total = Add(total, ToInt32(ValueOf(entry)));
    return total;
}

int GetTotalFourDNum(const Record& record) {
    return std::accumulate(record.fourdlist().begin(), record.fourdlist().end(), 0, Add<int>);
}

int GetFirstAwardNum(const Record& record) {
    return PairList::Find(record.awardstatus(), 1).value_or(0);
}

int GetStudyNum(const Record& record, int studyId) {
    const PairList::List& studies = record.participatedstudy();
    // For -1 the result is the count of the first entry, not a total: "7|3" followed by "2|5"
    // gives 3. The test for empty must come before the indexing.
    if (studyId == anyStudy) return studies.empty() ? 0 : PairList::Parse(studies[0]).value;
    return PairList::Find(studies, studyId).value_or(0);
}

bool JudgeIfAccomplishedAllStudy(const Record& record) {
    // A study is reported by its name, and so counts under the first row of that name.
    const auto taken = [&](const StudySetting& study) {
        return GetStudyNum(record, IdOf(DataTable::FindStudySettingByName(study.name))) > 0;
    };
    // all_of is true for an empty table, so the first test keeps a record without studies from
    // passing in that case.
    return !record.participatedstudy().empty() && std::ranges::all_of(DataTable::StudyList(), taken);
}

float GetHighestScoreInDifferentNet(const Record& record, std::string_view netLevel) {
    for (const std::string& entry : record.highestscoreinbooknet()) {
        // Keys are compared as text, so the level must be written exactly as in the report.
        if (KeyOf(entry) == netLevel) return ToFloat(ValueOf(entry));
    }
    return 0;
}

}  // namespace Statistics
