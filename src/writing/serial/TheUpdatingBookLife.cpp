// The first and the last day of a serial.

#include <algorithm>
#include <numeric>

#include "career/comments/FansComment.h"
#include "career/finished/FinshBook.h"
#include "flow/clock/Main.h"
#include "records/RoleDataModel.h"
#include "rewards/statistics/AchievementManager.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/events/EventCenter.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/SettingIdConstant.h"
#include "writing/details/BookPanel.h"
#include "writing/drafting/TheCreating.h"
#include "writing/hub/CreatBook.h"
#include "writing/serial/Fitness.h"
#include "writing/serial/SerialRules.h"
#include "writing/serial/TheUpdatingBook.h"
#include "writing/serial/WritingDesk.h"
#include "writing/sites/BookNet.h"

using WritingDesk::Books;

namespace {

using Serial = TheUpdateingBookItem;

constexpr double kUnranked = 999;
constexpr int kChaptersForBonus = 50;  // A signed book must be longer than this.

// An earlier finished book on the same site is passed to StartReaders as a flag, beside the fans
// and the site's reader ceiling. The result becomes both the present and the highest reader count.
void GatherFirstReaders(Serial& book, int siteId) {
    const bool knownOnSite = std::ranges::any_of(
        Books().finishbookdatalist(), [siteId](const auto& finished) { return finished.netsettingid() == siteId; });
    const int readers = SerialRules::StartReaders(Role::Fans, BookNet::HigestUser(siteId), knownOnSite);
    book.SetUsers(readers);
    RoleManager::Instance().SetHighestUser(readers);
}

// The offline income earned so far is put by, so that the time from now on is paid at the present title's rate.
void BankOfflineIncome(Lifetime scene) {
    // The InitOk test sits inside the callback, so it is made when the time arrives and not when
    // it is asked for. The division drops part seconds: 1999 milliseconds count as 1.
    RoleManager::Instance().SearchTimeStamp(scene, [](int64_t milliseconds) {
        if (RoleDataModel::Instance().InitOk) RoleManager::Instance().AccrueOfflineMoney(milliseconds / 1000);
    });
}

// Wipes what belongs to the running serial alone. ReallyFinishBook must save the movie and sale
// data before this call. The light per chapter and the sub-theme are not cleared here, because
// ReallyFinishBook does that after the reward.
void ClearRunningState() {
    RoleDataModel& records = RoleDataModel::Instance();
    Books().set_strategyid(0);
    records.ClearMentionState();
    records.ClearFirstPaySignal();
    records.ClearChuBanNum();

    RoleManager& rules = RoleManager::Instance();
    rules.ClearMoonCard();
    rules.ClearCelveChapter();
    rules.ClearNovelData();
    rules.ClearShouCang();
    rules.ClearHigheastPayPerChapter();
    rules.ClearBookDes();
    rules.ClearAutoCostLight();
}

// The player is shown two chapters for each one counted in the book, while the words are reckoned
// from the undoubled count. With Chapter at 60 and 4000 words per chapter, the notice says 120
// chapters and 240000 words.
void Congratulate(const Serial& book, int64_t wordsPerChapter) {
    WritingDesk::EditorSays(
        {fmt::format("撒花！\n《{}》已经顺利完本，共{}章{}字，累计{}人看过你的小说。", book.Name, 2 * book.Chapter,
                     book.Chapter * wordsPerChapter, Arithmetic::Truncate64(book.Users())),
         fmt::format("小说更新期间一共给你带来了{}订阅分成，接下来我们将根据你的小说更新情况为你颁发完本额外奖金！",
                     book.Shourus[IncomeSlot::kSubscription])});
}

// The editor's words and the cards to show after them. The awards stay empty when the book has not
// earned the bonus.
struct FinishReward {
    std::string verdict;
    std::vector<AwardData> awards{};
};

// Grants what the book has earned, and notes it in the book's finished record.
FinishReward GrantFinishReward(const Serial& book, RoleData::FinishBookData& finished) {
    RoleManager& rules = RoleManager::Instance();
    // The limit of 50 is the 100 chapters of the verdict texts, since the player sees the count
    // doubled. 51, shown as 102, is the first count that earns.
    const bool earned = book.Sign1 == SignStage::kSigned && book.Chapter > kChaptersForBonus;
    // This call is made for an unearned book too, with the flag false. Its result becomes an award
    // only past the check below.
    const int light = rules.ReturnLightWhenFinishBook(finished, earned);
    if (!earned) {
        return {"你的小说未签约，或章节未满100章，无法获得完本额外奖金，下本书可不要这么短了呀！坚持写到100章吧！"};
    }

    std::vector<AwardData> awards{AwardData(AwardType::Property, SettingIdConstant::Property_LightId, light)};
    // A score of 6 gives a factor of exactly 1, and a score of 10 gives 1.2.
    const float factor = (static_cast<float>(book.GoalScoer) + 14) / 20;
    for (const AwardData& card :
         rules.GetThemeRewardDataByBookNetId(finished.netsettingid(), factor, RewardSituation::OnFinishBook)) {
        // Each card goes to two places: the list for the panel, and the finished record, which
        // keeps it with the book.
        awards.push_back(card);
        RoleData::ThemeRewardData& entry = *finished.add_themerewarddata();
        entry.set_themeitemid(card.awardId);
        entry.set_themecount(static_cast<int>(card.awardCount));
    }

    const int64_t bonus = SerialRules::FinishBonus(
        book.GoalScoer, book.Shourus[IncomeSlot::kContract] + book.Shourus[IncomeSlot::kSubscription]);
    // The money is paid here at once. The entry added below carries the same amount to the panel.
    Main::AddMoney(bonus);
    awards.emplace_back(AwardType::Item, SettingIdConstant::moneyId, bonus);
    return {fmt::format("您的小说已签约，且章节大于100章,可以获得完本奖励，为您累计收益的20%~"
                        "这是给您的完本额外奖金{}元，再接再厉哦！",
                        bonus),
            awards};
}

// The record is found by the id that CreatNewBook had set, and it must exist before this call.
// Without it there is neither a reward nor a notice.
void RewardFinishedBook(const Serial& book) {
    RoleData::FinishBookData* finished = RoleDataModel::Instance().GetFinishBookDataByBookOnlyId(Books().bookonlyid());
    if (!finished) return;
    const FinishReward reward = GrantFinishReward(book, *finished);
    // The action holds its own copies of the record and the awards, because it may run after this
    // function has returned and its locals are gone.
    WritingDesk::EditorSays({reward.verdict}, [record = *finished, awards = reward.awards] {
        PanelMgr::Instance().OpenPanel<BookPanel>(PanelParentType::None, false, &record, true, awards);
    });
}

}  // namespace

// Fills the book that CloseNet has just put into UpdatingBook, from the draft and the site chosen
// in the window. The draft's type, theme and skills must still be in place on entry.
void TheUpdatingBook::CreatNewBook(const std::string& name, TheUpdateingBookItem& book) {
    RoleManager& rules = RoleManager::Instance();
    AchievementManager& statistics = AchievementManager::Instance();
    TheCreating& draft = *TheCreating::S;
    const int siteId = BookNet::S->NetSettingId;

    book.Name = name;
    book.TypeId = draft.TTN[TheCreating::kType];
    book.ThemeId = draft.TTN[TheCreating::kTheme];
    book.Natures = draft.TheEndNum;
    rules.SetBookOnlyId();
    SerialDisplay::ShowIcons(book);
    statistics.ChangeProcess(TaskType::ChooseThemeTimes, book.ThemeId);

    // The current site must be set before ScoerCount, which reads it back from the book record.
    rules.SetCurNetSettingId(siteId);
    // The site window reads this id to preselect a tab, so the last site used is offered first
    // when its level is shown again.
    Books().set_maxnetsettingid(siteId);
    GatherFirstReaders(book, siteId);
    book.Rank = kUnranked;
    book.Now = "未签约";
    book.Chapter = 1;
    statistics.ChangeProcess(TaskType::HighestChapter, book.Chapter);
    ReportReaders(book);

    // A site's liking for the type counts only while a serial runs, so the first scores go without it.
    S->ScoerCount(book);
    book.Zishu = S->WordsPerChapter();
    // The theme leaves the draft only now, after ThemeId has been copied and the scores counted.
    // From here on the draft can no longer tell the theme.
    draft.TTN[TheCreating::kTheme] = -1;
    Uploading = true;

    FansComment::s->ResetAllCom();
    WritingDesk::ShowBookTab(true);
    BankOfflineIncome(S.Get());
    rules.SetUploadTime();
}

void TheUpdatingBook::ScoerCount(Serial& book) {
    const int siteId = Books().curnetsettingid();
    book.Total = std::reduce(book.Natures.begin(), book.Natures.end());
    book.JichuScore = BookNet::GetScoer(siteId, static_cast<float>(book.Total));
    book.FitScoer = Fitness::FitOf(book);
    book.SetScoer(book.JichuScore + book.FitScoer);
    book.GoalScoer = book.Scoer();
    book.Hot = book.HotNow;
    book.LightScoer = BookNet::LightNeed(siteId);
    Needscoer = RoleManager::Instance().CalcNeedLightScore();
}

// The order matters: save the runs, clear the running state, pay the reward, hand the book to
// FinshBook, and only then drop it from UpdatingBook and turn the screen back to offering a new
// one.
void TheUpdatingBook::ReallyFinishBook(Serial& book) {
    RoleManager& rules = RoleManager::Instance();
    rules.SaveMovieData();
    rules.SaveSaleData();
    ClearRunningState();
    EventCenter::Call<EventDef::OnNovelPanelContentClosed>();

    Congratulate(book, WordsPerChapter());
    RewardFinishedBook(book);
    rules.ClearLightPerChapter();
    rules.ClearSubTheme();
    CreatBook::IsWriting = false;
    FinshBook::S->SetFinsh(book);
    AchievementManager::Instance().ChangeProcess(TaskType::FansNum, Role::Fans);
    AchievementManager::Instance().ChangeProcess(TaskType::BookScoreWhenFinish);

    // A book that lives in UpdatingBook ends here, so nothing below may use the reference.
    UpdatingBook.reset();
    Uploading = false;
    WritingDesk::ShowBookTab(false);
    WritingDesk::OfferNewBook(true);
    WritingDesk::ShowBookPage();
    rules.ClearCurNetId();
}
