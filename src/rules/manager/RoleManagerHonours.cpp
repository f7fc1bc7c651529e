/*
 * Writes the dated timeline of a book's achievements, for the running serial or for a finished
 * book. Each Honour call picks the timeline, has one function make the text for the event, and
 * passes it to AddLine, which drops empty texts. Milestones also keep their own lists in the
 * timeline, and the length of such a list tells which milestones have been recorded. Ticket ranks
 * additionally raise the site's count of first prizes.
 */
#include "flow/clock/Main.h"
#include "records/RecordList.h"
#include "rules/manager/RoleManager.h"
#include "rules/manager/RuleContext.h"
#include "shell/display/UIUtil.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"

using namespace RuleContext;

namespace {

using RoleData::BookHonourData;

constexpr int readerMilestoneLimit = 1'000'000'000;
constexpr int chapterMilestoneStep = 50;
constexpr int chapterMilestoneCount = 7;
constexpr int lastHonouredTicketPlace = 10;

// Every function below answers the text of a line, or an empty one when there is nothing to record.

void AddLine(BookHonourData& timeline, const std::string& text) {
    // Returning before either add keeps the date list and the content list equally long, since a
    // date and its text are paired by position.
    if (text.empty()) return;
    timeline.add_timestr(fmt::format("{}年{}月{}日", Year(), Main::Moon, Main::Day));
    timeline.add_content(text);
}

// The powers of ten from 10 up, one a call.
std::string PassReaderMilestone(BookHonourData& timeline) {
    const int readers = CommonUtil::ToInt32(Serial().Users());
    if (readers >= readerMilestoneLimit) return {};
    std::int64_t milestone = 10;
    // Each line already recorded moves the target up one power of ten. With two lines and 5000
    // readers it goes from 10 to 1000, which is recorded; on the next call it is 10000 and nothing
    // is added. The loop also stops once the target passes the readers, so a long list cannot
    // overflow it.
    for (int i = 0; i < timeline.kanguobreakthrough_size() && milestone <= readers; ++i) milestone *= 10;
    if (readers < milestone) return {};
    std::string text = fmt::format("累计有{}人看过你的小说", UIUtil::ShowBigCount(milestone));
    timeline.add_kanguobreakthrough(text);
    return text;
}

std::string PassChapterMilestone(BookHonourData& timeline) {
    // Each Chapter counts as two, and every 50 of those make a milestone: a Chapter of 60 gives
    // 120 and so milestone 2, shown as 100. It is recorded only if it exceeds the number of lines
    // stored, and beyond milestone 7, at 350, nothing more is written.
    const int reached = 2 * Serial().Chapter / chapterMilestoneStep;
    if (reached > chapterMilestoneCount || reached <= timeline.chapternum_size()) return {};
    std::string text = fmt::format("作品章节数突破{},均订为{}", UIUtil::ShowBigCount(reached * chapterMilestoneStep),
                                   UIUtil::ShowBigCount(BookRecord().curtotalpay()));
    timeline.add_chapternum(text);
    return text;
}

// The box office is worked back from the author's part of it, which is the share plus five per cent.
std::string PremiereLine(const std::string& bookName, std::int64_t authorIncome, float share) {
    // An income of 500 with a share of 20 is a quarter of the takings, so the box office comes to
    // 2000.
    const std::int64_t boxOffice = Arithmetic::Truncate64(static_cast<float>(authorIncome) / ((share + 5) / 100));
    return fmt::format("{}大电影在全国上映了！首日票房{}", bookName, UIUtil::ShowBigCount(boxOffice));
}

// The first row that belongs to the role decides the line; a book that is not on the list leaves
// no text.
std::string NewBookPlaceLine(int siteId) {
    for (const NewBookRankSingleData& row : RoleManager::Instance().GetNewBookRankData(siteId, true)) {
        if (row.isRole) return fmt::format("作品获得{}{}月份新书榜第{}名", Site(siteId).name, Main::Moon, row.range);
    }
    return {};
}

void CountFirstPrize(int siteId) {
    auto& sites = *RoleRecord().mutable_recorddata()->mutable_netrecorddata();
    // A site without a record is passed over, and no record is created for it.
    if (auto* site = FindRecord(sites, &RoleData::NetRecordData::netsettingid, siteId)) {
        site->set_firstpricenum(Arithmetic::Add(site->firstpricenum(), 1));
    }
}

// For the finished book with that id; without one, for the running serial.
std::string TakeTicketPlace(int siteId, std::optional<std::uint64_t> finishedId) {
    for (const MoonCardRangeData& row : RoleManager::Instance().GetMoonCardRankData(siteId, true)) {
        // Stopping here relies on the rows being sorted by place, best first.
        if (row.range > lastHonouredTicketPlace) break;
        // The role can have several books on one list. A finished book must match by id, while the
        // serial is simply the role's row that is not finished.
        const bool isThatBook = finishedId ? row.isFinished && row.onlyBookId == *finishedId : !row.isFinished;
        if (!row.isRole || !isThatBook) continue;
        // This makes the function more than a lookup: each call that finds a first place raises
        // the site's count, so it should run once per ranking.
        if (row.range == 1) CountFirstPrize(siteId);
        return fmt::format("作品获得{}{}月份月票榜第{}名", Site(siteId).name, Main::Moon, row.range);
    }
    return {};
}

// Text is made from the state at the moment of the call, so the serial, its sales and the site
// must be up to date before Honour runs. The two milestone cases also write to the timeline's own
// lists, and the ticket case may count a prize.
std::string SerialLine(HonourType type, BookHonourData& timeline) {
    const TheUpdateingBookItem& serial = Serial();
    const RoleData::BookData& book = BookRecord();
    const int siteId = book.curnetsettingid();
    switch (type) {
        case HonourType::StartLianZaiTime:
            return fmt::format("作品在{}开始连载", Site(siteId).name);
        case HonourType::RepeatKanGuo:
            return PassReaderMilestone(timeline);
        case HonourType::Sign1Time:
            return fmt::format("作品成为{}签约作品", Site(siteId).name);
        case HonourType::Sign2TimeAndFirstFuFei:
            return fmt::format("作品在{}上架，首订成绩{}", Site(siteId).name, book.curtotalpay());
        case HonourType::ChuBanTimeAndFirstSale:
            return fmt::format("{}{}册出版实体书，首日销量：{}", serial.Name, book.chubannum(),
                               UIUtil::ShowBigCount(serial.San[TheUpdateingBookItem::kSaleCopies]));
        case HonourType::TVTime:
            return serial.Name + "电视剧在Tavrel台上映了！";
        case HonourType::FirstPiaoFang:
            return PremiereLine(serial.Name, serial.San[TheUpdateingBookItem::kMovieFirstDay],
                                book.moviedata().curmovieshare());
        case HonourType::FinishTime:
            return "作品完结";
        case HonourType::RepeatChapterNum:
            return PassChapterMilestone(timeline);
        case HonourType::NewBookRank:
            return NewBookPlaceLine(siteId);
        case HonourType::MoonCardRank:
            return TakeTicketPlace(siteId, std::nullopt);
        case HonourType::None:
            break;
    }
    return {};
}

}  // namespace

void RoleManager::Honour(HonourType honourType) {
    BookHonourData& timeline = *BookRecord().mutable_bookhonourdata();
    AddLine(timeline, SerialLine(honourType, timeline));
}

// A finished book's place on the month-ticket list is honoured only while a serial runs on some site: between books
// the old ones win nothing, and their site counts no first prize.
void RoleManager::Honour(HonourType honourType, std::uint64_t onlyBookId) {
    BookRecord().mutable_bookhonourdata();  // the current book always has a timeline after an honour
    RoleData::FinishBookData* book = RoleDataModel::Instance().GetFinishBookDataByBookOnlyId(onlyBookId);
    // An id that matches no finished book ends here, before any text is made or prize counted.
    if (!book) return;
    BookHonourData& timeline = *book->mutable_bookhonourdata();
    // These are the only two honours a finished book can receive; other types leave its timeline
    // unchanged.
    if (honourType == HonourType::FirstPiaoFang) {
        AddLine(timeline, PremiereLine(book->bookname(), BookRecord().moviedata().piaof(), book->movieshare()));
    } else if (honourType == HonourType::MoonCardRank && CurNetSettingId() != 0) {
        AddLine(timeline, TakeTicketPlace(book->netsettingid(), onlyBookId));
    }
}
