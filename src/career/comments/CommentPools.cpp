/*
 * Sorts the comment table into pools for one serial and picks the pool for its next comment. The
 * constructor reads the site history, drops the rows that don't fit the player or the book, and
 * files the rest by kind. Choose then goes by the book's state: opening chapters, an ended book,
 * waiting readers, and last a weighted draw for ordinary days. The pools are a snapshot and have
 * to be built again when the book, the site or the strategies in force change.
 */
#include "career/comments/CommentPools.h"

#include "config/DataTable.h"
#include "records/RoleDataModel.h"
#include "rules/manager/RoleManager.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/RandomManager.h"
#include "shell/util/Utf8.h"
#include "writing/serial/TheUpdatingBook.h"

using CommonUtil::ToInt32;
using enum CommentPool;

namespace {

constexpr double goodScore = 6;
constexpr size_t leastVariety = 5;
constexpr int lastOpeningChapter = 2;
constexpr int shortBookChapters = 20;
constexpr int fullBookChapters = 50;

std::optional<CommentPool> PoolOf(const CommentSetting& row) {
    static const std::map<std::string, CommentPool> byKind = {
        {"inBegin", InBegin},
        {"inFirstBook", InFirstBook},
        {"inEndBad", InEndBad},
        {"inEndGood", InEndGood},
        {"inEndPerfect", InEndPerfect},
        {"redBagGood", RedBagGood},
        {"redBagBad", RedBagBad},
        {"themeCom", CurTheme},
        {"goodMoreThan6", GoodMoreThan6},
        {"badMoreThan6", BadMoreThan6},
        {"goodLessThan6", GoodLessThan6},
        {"badLessThan6", BadLessThan6},
        {"commonMiddle", Middle},
        {"strategyCom", Strategy},
        {"inUrge", InUrge},
        {"inCelebrate", InCelebrate},
        {"finishedChapter", NovelFinishedChapter},
        {"extraChapter", NovelExtraChapter},
    };
    // Rows of kind empty and of an unknown kind are both left out of the pools, but only the
    // unknown ones are logged.
    if (const auto found = byKind.find(row.comtype); found != byKind.end()) return found->second;
    if (row.comtype != "empty") Log::Error("出现了意料之外的评论类型，id为:{}", row.id);
    return std::nullopt;
}

// A draw from 1 to 100 below this brings a reader who asks for the next chapter.
int UrgeThreshold() {
    switch (RoleManager::Instance().GetUpdateStatusByTimeFromUpdate()) {
        case UpdateStatus::OnBigUrge:
            // The draw must be lower than 50, so 1 to 49 count: 49 in 100. The 30 below gives 29
            // in 100, and with 0 no draw counts.
            return 50;
        case UpdateStatus::OnSmallUrge:
            return 30;
        default:
            return 0;
    }
}

}  // namespace

CommentPools::CommentPools(const TheUpdateingBookItem& book) {
    // IsExcluded and Suits use what this finds, so it comes before the rows.
    WalkSiteHistory();
    for (const CommentSetting& row : DataTable::CommentList()) {
        if (IsExcluded(row, book)) continue;
        const auto pool = PoolOf(row);
        // The pools point at rows of the table and own nothing, so the table must stay in place as
        // long as they are used.
        if (pool && Suits(*pool, ToInt32(row.comParticularId), book)) pools[*pool].push_back(&row);
    }
}

const CommentPools::Rows& CommentPools::operator[](CommentPool pool) const {
    // A pool without rows has no entry in the map; it reads as an empty list.
    static const Rows none;
    const auto found = pools.find(pool);
    return found == pools.end() ? none : found->second;
}

void CommentPools::WalkSiteHistory() {
    const int site = RoleManager::Instance().CurNetSettingId();
    const auto& history = RoleDataModel::Instance().GetRecordData().netrecorddata();
    // Goes through the entries for this site until one has fewer than two uploads. With sites 5,
    // 8, 5 and uploads 3, 2, 1, site 5 is passed at i = 0, where nothing comes before it, and
    // found again at i = 2: the last site is then 8 and firstBookOnSite is true.
    for (int i = 0; site != 0 && i < history.size() && !firstBookOnSite; ++i) {
        if (history[i].netsettingid() != site) continue;
        if (i > 0) lastBookNetSettingId = history[i - 1].netsettingid();
        firstBookOnSite = history[i].bookuploadtimes() < 2;
    }
}

bool CommentPools::IsExcluded(const CommentSetting& row, const TheUpdateingBookItem& book) const {
    const RoleData::RoleInfo& role = RoleDataModel::Instance().GetRoleInfo();
    const RoleData::ThemeNovelData& novel = role.bookdata().curthemenoveldata();
    const FitSetting* theme = row.bookFitRestriction.empty() ? nullptr : DataTable::FindFitSetting(book.ThemeId);
    const auto differs = [](const std::string& restriction, int gender) {
        return !restriction.empty() && ToInt32(restriction) != gender;
    };

    // This list names the themes that a row must not appear with, while a gender restriction names
    // the one gender it is meant for. An empty restriction excludes nothing.
    if (theme && std::ranges::count(Utf8::Split(row.bookFitRestriction, '|'), theme->themeName) > 0) return true;
    if (novel.themenovelid() != 0 && !novel.allcharacterdata().empty() &&
        differs(row.characterGenderRestriction, novel.allcharacterdata(0).gender())) {
        return true;
    }
    if (differs(row.roleGenderRestriction, RoleDataModel::Instance().GetGenderType())) return true;
    // A row that mentions the last site or the last book has nothing to fill its placeholder with
    // while there is none.
    return (lastBookNetSettingId == -1 && Utf8::Contains(row.des, "[上个网站]")) ||
           (role.bookdata().finishbookdatalist().empty() && Utf8::Contains(row.des, "[上本书名]"));
}

bool CommentPools::Suits(CommentPool pool, int particularId, const TheUpdateingBookItem& book) const {
    constexpr int firstBookEver = -1;
    constexpr int firstBookHere = 0;
    switch (pool) {
        case InFirstBook:
            // Rows of this kind carry -1 for the first book of all or 0 for the first on this
            // site; no other number suits.
            return (particularId == firstBookEver &&
                    RoleDataModel::Instance().GetAchievementData().bookuploadtimes() <= 1) ||
                   (particularId == firstBookHere && firstBookOnSite);
        case CurTheme:
            return particularId != 0 && particularId == book.ThemeId;
        case Strategy:
            // TypeList has to be filled before the constructor runs, or no strategy row gets into
            // its pool.
            return std::ranges::count(TheUpdatingBook::S->TypeList, static_cast<StrategyFunctionType>(particularId)) >
                   0;
        default:
            return true;
    }
}

CommentPool CommentPools::RedBagPool(const TheUpdateingBookItem& book) {
    // A score of exactly 6 already counts as good.
    return book.GoalScoer >= goodScore ? RedBagGood : RedBagBad;
}

CommentPool CommentPools::Choose(const TheUpdateingBookItem& book) const {
    if (book.Chapter <= lastOpeningChapter) {
        // InFirstBook gets 30 openings in 100, but only if it holds at least five rows; a thin
        // pool would soon repeat itself.
        return CommonUtil::GetIndexByWeight(std::vector{30, 70}) == 0 ? IfVariedEnough(InFirstBook, InBegin) : InBegin;
    }
    if (book.End != TheUpdateingBookItem::kNoEnd) {
        // A book ended at chapter 20 falls in InEndBad, at 21 to 50 in InEndGood, and from 51 in
        // InEndPerfect.
        return book.End <= shortBookChapters ? InEndBad : book.End <= fullBookChapters ? InEndGood : InEndPerfect;
    }
    return RandomManager::Next(1, 101) < UrgeThreshold() ? InUrge : ChooseEveryday(book);
}

CommentPool CommentPools::ChooseEveryday(const TheUpdateingBookItem& book) const {
    const bool liked = book.GoalScoer >= goodScore;
    const std::array choices{liked ? GoodMoreThan6 : GoodLessThan6,
                             liked ? BadMoreThan6 : BadLessThan6,
                             Middle,
                             IfVariedEnough(CurTheme, Middle),
                             Strategy,
                             book.Chapter == fullBookChapters ? NovelFinishedChapter : NovelExtraChapter};
    // Weights match choices by position and needn't add up to 100. A liked book before chapter 50
    // with no strategy has 50 + 20 + 15 + 20 = 105, so GoodMoreThan6 gets 50 in 105. Before
    // chapter 50 the zero rules out the last choice; at 50 it is NovelFinishedChapter, after that
    // NovelExtraChapter.
    const std::vector weights{liked ? 50 : 20,
                              liked ? 20 : 50,
                              15,
                              20,
                              TheUpdatingBook::S->TypeList.empty() ? 0 : 15,
                              book.Chapter >= fullBookChapters ? 30 : 0};
    return choices.at(CommonUtil::GetIndexByWeight(weights));
}

CommentPool CommentPools::IfVariedEnough(CommentPool wanted, CommentPool otherwise) const {
    return (*this)[wanted].size() >= leastVariety ? wanted : otherwise;
}
