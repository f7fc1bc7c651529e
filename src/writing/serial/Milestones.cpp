/*
 * Measures a serial against the milestones of its site and sends an offer by letter when one is
 * met. The stages form a chain from `Sign1` to `Sign5`: contract, shelf, print, television, film,
 * each open once the one before is signed. An offer moves its stage on from `kNone`, which keeps
 * it from being sent twice. The first score and the signing sale are announced through the editor
 * or the guide.
 */
#include "writing/serial/Milestones.h"

#include <algorithm>
#include <utility>

#include "career/letters/LetterManerge.h"
#include "config/DataTable.h"
#include "records/RoleDataModel.h"
#include "shell/events/EventCenter.h"
#include "shell/guides/Guide.h"
#include "shell/notices/EventMake.h"
#include "shell/util/CommonUtil.h"
#include "writing/serial/TheUpdateingBookItem.h"
#include "writing/serial/WritingDesk.h"

namespace Milestones {
namespace {

using Serial = TheUpdateingBookItem;
using WritingDesk::Books;

constexpr int kReminderLead = 5;  // Chapters before a milestone.
constexpr int kFinishReminderChapter = 45;
constexpr int kChaptersInVolume = 10;
constexpr double kReadersForFirstScore = 10;

// Which of a milestone's demands the book meets. On a site without that milestone it meets none.
struct Standing {
    bool score = false;
    bool chapters = false;
    bool readers = false;
    // Strictly more than demanded, where `readers` accepts an equal number.
    bool readersToSpare = false;

    bool All() const { return score && chapters && readers; }
};

void Remind(const std::string& text) {
    EventCenter::Call<EventDef::PushTipOnCreateNewBtn>(text);
}

std::string ReminderText(int id, const char* name, const SignConditionSetting& row) {
    std::string text = fmt::format("距离满足{}条件还要更新10章", name);
    if (id == kMovie) text += "，请注意当前是否有历史书正在进行电影活动";
    if (CommonUtil::ToFloat(row.GoalScore) > 0) {
        text += fmt::format("，{}将作品评分提升到{}分以上", id == kMovie ? "并且" : "请注意", row.GoalScore);
    }
    return text;
}

// Measures the book against a milestone, and reminds the player when it draws near.
Standing Approach(const Serial& book, const BookNetSetting& site, int id, const char* name) {
    const SignConditionSetting* row = DataTable::FindSignConditionSetting(id);
    // A site absent from the row's list gets an all-false standing and no reminder.
    if (!row || std::ranges::count(CommonUtil::SplitCfgOneDepth(row->netId), Books().curnetsettingid()) == 0) return {};

    const int chapters = CommonUtil::ToInt32(row->chapterNum);
    if (chapters - book.Chapter == kReminderLead) Remind(ReminderText(id, name, *row));
    // `kanGuo` is a percentage of the site's users: 20 on a site of 50000 demands 10000 readers.
    // With exactly 10000, `readers` holds but `readersToSpare` does not.
    const float readers = CommonUtil::ToFloat(row->kanGuo) * 0.01F * CommonUtil::ToFloat(site.users);
    return {.score = book.GoalScoer >= CommonUtil::ToFloat(row->GoalScore),
            .chapters = book.Chapter >= chapters,
            .readers = book.Users() >= readers,
            .readersToSpare = book.Users() > readers};
}

// Acts on an untouched stage only, and marks it as offered before the letter goes out.
void Offer(int& stage, int id, const std::string& sender, int seal = LetterManerge::kNoSeal) {
    if (stage != SignStage::kNone) return;
    stage = SignStage::kOffered;
    LetterManerge::S->LetterNew(id, sender, seal);
}

void OfferSiteContracts(Serial& book, const BookNetSetting& site) {
    const int seal = Books().curnetsettingid();
    // Measured before the stages are looked at, because `Approach` also sends the reminder.
    const Standing shelf = Approach(book, site, kShelf, "上架");
    if (shelf.All() && book.Sign1 == SignStage::kSigned) Offer(book.Sign2, kShelf, site.name, seal);

    const Standing contract = Approach(book, site, kContract, "签约");
    // A contract needs the score and either the chapters or the readers, while the other
    // milestones ask for all three.
    if (contract.score && (contract.chapters || contract.readers)) Offer(book.Sign1, kContract, site.name, seal);
}

void OfferAdaptations(Serial& book, const BookNetSetting& site) {
    const Standing print = Approach(book, site, kPrint, "出版");
    if (print.All() && book.Sign2 == SignStage::kSigned) Offer(book.Sign3, kPrint, "春雨");

    const Standing tv = Approach(book, site, kTv, "拍卖电视版权");
    if (tv.All() && book.Sign3 == SignStage::kSigned) Offer(book.Sign4, kTv, "网走");

    const Standing movie = Approach(book, site, kMovie, "电影改编");
    // The role has a single movie record, so no film is offered while another one is showing.
    if (movie.All() && movie.readersToSpare && book.Sign4 == SignStage::kSigned && !Books().moviedata().isshowing()) {
        Offer(book.Sign5, kMovie, "环宇");
    }
}

void AnnounceFirstScore(Serial& book) {
    // `Getscoer` marks the score as announced. Ten readers are not enough, the eleventh brings it.
    if (book.Getscoer != 0 || book.Users() <= kReadersForFirstScore) return;
    book.Getscoer = 1;
    book.firstScoreUnseen = true;
    WritingDesk::EditorInvites({fmt::format("《{}》的首个评分已经出来了！\n我们快一起去看看吧！", book.Name)},
                               EventIndex::firstScore);
}

// The first sale is introduced by the guide and later ones by the editor; both lead to the same
// event.
void InviteToSigningSale(const Serial& book) {
    if (!Guide::S->HasShown(GuideId::FirstSales)) {
        Guide::S->GuideCharge(GuideId::FirstSales, {}, EventIndex::signingSale);
        return;
    }
    WritingDesk::EditorInvites(
        {fmt::format("《{}》已经更新了不少的章节了。\n现在我们可以将之前更新的新章节进行出版了！", book.Name),
         "快去看看销量吧！"},
        EventIndex::signingSale);
}

}  // namespace

// Reminders and the sale invitation depend on the exact chapter number, so calling this again at
// the same chapter raises them again.
void Check(Serial& book) {
    const BookNetSetting* site = DataTable::FindNetSetting(Books().curnetsettingid());
    // Nobody courts a book whose end has been announced.
    if (site && book.End == Serial::kNoEnd) {
        OfferSiteContracts(book, *site);
        AnnounceFirstScore(book);
        OfferAdaptations(book, *site);
        if (book.Chapter == kFinishReminderChapter) {
            Remind("距离满足获取完整完结奖励条件还要更新12章，请确保小说已经签约，并尽量提高小说分数以获得更多奖励！");
        }
    }
    // Stands outside the check on the end, so a book whose end is announced can still sell its
    // volumes. Chapter 20 invites, chapter 25 does not.
    if (book.Sign3 == SignStage::kSigned && book.Chapter % kChaptersInVolume == 0) InviteToSigningSale(book);
}

void Continue(Serial& book) {
    // Reading the flag also clears it, so a second call does nothing until a first score is
    // announced again.
    if (!std::exchange(book.firstScoreUnseen, false)) return;
    if (DataTable::FindNetSetting(Books().curnetsettingid()) && book.End == Serial::kNoEnd) AnnounceFirstScore(book);
}

}  // namespace Milestones
