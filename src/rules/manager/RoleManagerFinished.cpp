/*
 * Turns the running book into a finished-book record, files it, and finds the best sellers among
 * finished books and the serial. GetFinishBookDataByCurBook gathers the record from the serial and
 * the book record, and SaveFinishBookData enters it in the ticket ranking, under its prequel and
 * in the list of finished books. Filing reads the live book record throughout, so it has to come
 * before that record is cleared for the next book. GetBestFufeiFinishBookData builds the same
 * record without filing it.
 */
#include "rules/manager/RoleManager.h"
#include "rules/manager/RuleContext.h"
#include "shell/display/UIUtil.h"
#include "shell/helpers/TextFillers.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/Utf8.h"
#include "writing/serial/TheUpdatingBook.h"

using namespace RuleContext;

namespace {

using RoleData::FinishBookData;

constexpr int keptBooks = 30;
constexpr int chaptersPerVolume = 5;
constexpr int chaptersInVolumes = 50;
constexpr int lastRankedPlace = 100;

// The novel's text for a chapter, from 1, of a book with `total` chapters.
std::string ChapterSource(const ThemeNovelSetting& novel, int chapter, int total) {
    // The last chapter is settled first, whatever its number: a book of 50 chapters or fewer
    // closes with the unfinished text, a longer one with the final text.
    if (chapter == total) return total <= chaptersInVolumes ? novel.unfinishedChapter : novel.finalChapter;
    if (chapter > chaptersInVolumes) {
        const std::vector<std::string> extras = Utf8::Split(novel.extraChpters, '|');
        // The extras repeat in a cycle: with two of them, chapters 51 and 53 take the first and
        // chapter 52 the second.
        return extras[(chapter - chaptersInVolumes - 1) % extras.size()];
    }
    // Chapter 12 falls in volume_3, as 11 / 5 + 1 is 3, and takes that column's second entry, as
    // 11 % 5 is 1.
    const std::string column = fmt::format("volume_{}", (chapter - 1) / chaptersPerVolume + 1);
    return EntryAt(Utf8::Split(TableRow::FindColumn(novel, column).value_or(""), '|'),
                   (chapter - 1) % chaptersPerVolume);
}

std::string WithHeadingAndIndents(int chapter, std::string_view text) {
    while (text.starts_with('\n')) text.remove_prefix(1);
    while (text.ends_with('\n')) text.remove_suffix(1);
    // One chapter of the game stands for two of the novel, so chapter 3 is headed as 5 and 6. Each
    // line break is followed by the indent, which the heading gives to the first paragraph.
    return fmt::format("第{}、{}章\n\n　　{}", UIUtil::ChangeArabicToChinese(2 * chapter - 1),
                       UIUtil::ChangeArabicToChinese(2 * chapter), Utf8::ReplaceAll(text, "\n", "\n　　"));
}

void AddChapterTexts(FinishBookData& record) {
    const RoleData::ThemeNovelData& story = record.curthemenoveldata();
    // A story the player made, or one without a stored setting, gets no texts at all.
    if (story.isselfcust() || story.themenovelsettingjson().empty()) return;
    const auto novel = TableRow::FromJson<ThemeNovelSetting>(story.themenovelsettingjson());
    if (!novel) return;
    for (int chapter = 1; chapter <= record.chapter(); ++chapter) {
        const std::string source = ChapterSource(*novel, chapter, record.chapter());
        // A chapter without text still adds an empty entry, which keeps entry 0 on chapter 1,
        // entry 1 on chapter 2 and so on.
        record.add_novelcontents(
            source.empty() ? "" : WithHeadingAndIndents(chapter, UIUtil::ThemeNovelContentFilter(source, story)));
    }
}

void CopyContracts(const TheUpdateingBookItem& serial, FinishBookData& record) {
    record.set_ifqianyue(serial.Sign1 == SignStage::kSigned);
    record.set_ifshangjia(serial.Sign2 == SignStage::kSigned);
    record.set_ifchuban(serial.Sign3 == SignStage::kSigned);
    record.set_iftv(serial.Sign4 == SignStage::kSigned);
    // Later stages count as well, so a film that is already showing is still recorded as a film.
    record.set_ifmovie(serial.Sign5 >= SignStage::kSigned);
    if (record.ifmovie()) record.set_movieshare(BookRecord().moviedata().curmovieshare());
}

void CopyResults(const TheUpdateingBookItem& serial, FinishBookData& record) {
    for (const std::int64_t income : serial.Shourus) record.add_shourus(income);
    // Score and rank are stored as display text: the score only once one was given, the rank as a
    // number up to 100 and as unranked from 101.
    record.set_scoerwhenfinish(serial.Getscoer == 1 ? Arithmetic::Format(serial.GoalScoer, "#0.0") : "无评分");
    record.set_rank(serial.Rank > lastRankedPlace ? "未入榜" : Arithmetic::Format(serial.Rank, "0"));
    record.set_awardcount(serial.Jiang);
    record.set_chapter(serial.Chapter);
    record.set_user(Arithmetic::Truncate64(serial.Users()));
    record.set_fufei(BookRecord().curtotalpay());
    record.set_lastdingyueearn(BookRecord().forechapterdingyueshouru());
}

// A book on the shelf goes on gathering month tickets after its end.
void EnterTicketRanking(const FinishBookData& record) {
    RoleData::MoonCardBookSingleData& entry = *RankRecord().add_finishbookthismonthmooncardbookdata();
    entry.set_bookonlyid(record.bookonlyid());
    entry.set_bookname(record.bookname());
    // Taken from the finished record, so CopyResults must have filled it; the tickets come from
    // the live book record.
    entry.set_totalpay(record.fufei());
    entry.set_curmooncard(BookRecord().curmooncard());
    entry.set_typeid_(record.typeid_());
    entry.set_fitid(record.fitid());
    entry.set_daysfromfinish(1);
    entry.set_netsettingid(record.netsettingid());
}

ShowBookData ToShowBook(const std::string& name, int subscriptions, int chapters, int siteId) {
    // The length is an estimate from the site's words per chapter: 4000 words and 10 chapters give
    // 40000.
    return {name, subscriptions, CommonUtil::ToInt32(Site(siteId).words) * chapters, siteId};
}

}  // namespace

void RoleManager::SaveFinishBook(const TheUpdateingBookItem& curBook) {
    // Comes first because the filing copies the honours into the record and then empties the list.
    Honour(HonourType::FinishTime);
    SaveFinishBookData(curBook);
}

void RoleManager::SaveFinishBookData(const TheUpdateingBookItem& curBook) {
    FinishBookData record = GetFinishBookDataByCurBook(curBook);
    // Only a book that reached the shelf enters the ranking.
    if (record.ifshangjia()) EnterTicketRanking(record);

    auto& finished = RoleDataModel::Instance().ChangeFinishBooks();
    const int prequel = BookRecord().xuzuoindex();
    // The prequel is a position in this list, so the copy is made before the erase below shifts
    // the positions, and before the record is moved from. An index of -1 or one past the end adds
    // no sequel.
    if (prequel >= 0 && prequel < finished.size()) *finished[prequel].add_xuzuobook() = record;
    finished.Add(std::move(record));
    // The new book is already in, so the 31st pushes out the oldest and 30 remain.
    if (finished.size() > keptBooks) finished.erase(finished.begin());
    BookRecord().mutable_bookhonourdata()->Clear();
}

FinishBookData RoleManager::GetFinishBookDataByCurBook(const TheUpdateingBookItem& curBook) {
    const RoleData::BookData& book = BookRecord();
    // A book without an id gets one now, and it stays in the book record, so later calls for the
    // same book answer the same id.
    if (book.bookonlyid() == 0) SetBookOnlyId();

    FinishBookData record;
    record.set_bookonlyid(book.bookonlyid());
    record.set_bookname(curBook.Name);
    record.set_bookdes(book.bookdes());
    record.set_netsettingid(book.curnetsettingid());
    record.set_typeid_(curBook.TypeId);
    record.set_fitid(curBook.ThemeId);
    *record.mutable_subthemeidlist() = book.subthemeidlist();
    record.set_skillstarcount(GetSkillStarCount());
    CopyContracts(curBook, record);
    CopyResults(curBook, record);
    *record.mutable_bookhonourdata() = book.bookhonourdata();
    *record.mutable_curthemenoveldata() = book.curthemenoveldata();
    // Drops the stage lines from the copy alone; the running story keeps its own.
    record.mutable_curthemenoveldata()->clear_stagelines();
    // Runs last, since it reads the story copied just above and the chapter count set by
    // CopyResults.
    AddChapterTexts(record);
    return record;
}

std::vector<ShowBookData> RoleManager::GetBestFuFeiBook() {
    std::vector<ShowBookData> books;
    for (const FinishBookData& book : BookRecord().finishbookdatalist()) {
        books.push_back(ToShowBook(book.bookname(), book.fufei(), book.chapter(), book.netsettingid()));
    }
    if (const TheUpdateingBookItem* serial = TheUpdatingBook::Running()) {
        books.push_back(ToShowBook(serial->Name, CurTotalPayNum(), serial->Chapter, CurNetSettingId()));
    }
    for (auto place = books.begin(); place != books.end(); ++place) {
        // Swaps the highest of the remaining books into each place: 5, 9, 7 becomes 9, 5, 7 and
        // then 9, 7, 5. Books with equal subscriptions may change their order.
        std::iter_swap(place, std::ranges::max_element(place, books.end(), {}, &ShowBookData::fuFei));
    }
    return books;
}

std::optional<FinishBookData> RoleManager::GetBestFufeiFinishBookData() {
    const FinishBookData* best = nullptr;
    int most = 0;
    for (const FinishBookData& book : BookRecord().finishbookdatalist()) {
        // Starting from 0 with a strict comparison, a book without subscriptions is never chosen,
        // and of two equal books the earlier one wins.
        if (book.fufei() <= most) continue;
        best = &book;
        most = book.fufei();
    }
    const TheUpdateingBookItem* serial = TheUpdatingBook::Running();
    // The serial has to beat the finished books outright; its record is built afresh, with the
    // texts of the chapters so far.
    if (serial && CurTotalPayNum() > most) return GetFinishBookDataByCurBook(*serial);
    if (best) return *best;
    return std::nullopt;
}
