// The end of a chapter: what publishing it does to the book, its readers and the writer's purse.

#include <numeric>

#include "career/comments/FansComment.h"
#include "config/DataTable.h"
#include "flow/clock/Main.h"
#include "flow/clock/OldEvent.h"
#include "records/RoleDataModel.h"
#include "rewards/statistics/AchievementManager.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/events/EventCenter.h"
#include "shell/guides/Guide.h"
#include "shell/notices/MessageText.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"
#include "writing/card/UploadingShow.h"
#include "writing/drafting/TheCreating.h"
#include "writing/serial/Milestones.h"
#include "writing/serial/SerialRules.h"
#include "writing/serial/TheUpdatingBook.h"
#include "writing/serial/WritingDesk.h"
#include "writing/sites/BookNet.h"

using Arithmetic::Truncate;
using WritingDesk::Books;

namespace {

using Serial = TheUpdateingBookItem;

constexpr double kPoorScore = 6;
constexpr double kPoorScoreLoss = 0.03;  // Of the paying readers, each chapter.
constexpr double kScoreHeadroom = 2.5;   // How far inspiration can lift a book above its skill and fit.
constexpr double kTopScore = 10;
constexpr float kFirstPayRate = 0.08F;
constexpr double kStrategyChance = 0.5;
constexpr int kPlotHolesThatSpoil = 2;

void Announce(const std::string& news) {
    MessageText::S->CreatMessage(news);
}

int SkillSum(const Role::Skills& skills) {
    return std::reduce(skills.begin(), skills.end());
}

// The strength in per cent of the strategy's passive effect, if it is of the kind asked for.
std::optional<float> PassivePercent(bool (*isOfKind)(StrategyFunctionType)) {
    const StrategySetting* strategy = RoleManager::Instance().CurStrategySetting();
    if (!strategy || !isOfKind(StrategyFunctionType{CommonUtil::ToInt32(strategy->passiveFunction)})) return {};
    return CommonUtil::ToFloat(strategy->param);
}

void CatchUpWithSkills(Serial& book) {
    const Role::Skills skills = TheCreating::Fuze();
    // Only a higher sum counts, so the record keeps its best total and the base score does not
    // fall with the writer's skills. One skill may drop if the others more than make up for it.
    if (SkillSum(skills) <= book.Total) return;
    book.Natures = TheCreating::S->TheEndNum = skills;
    book.Total = SkillSum(skills);
    book.JichuScore = BookNet::GetScoer(Books().curnetsettingid(), static_cast<float>(book.Total));
}

// Pays the role and books the same sum under its slot, so the record shows where the money came
// from.
void Earn(Serial& book, int slot, int money) {
    Main::AddMoney(money);
    book.Shourus[slot] += money;
    book.CountIncome();
}

void PunishPoorQuality(const Serial& book) {
    // Tests the public score, and exactly 6 still passes. Of 1,050 paying readers 3% is 31.5, so
    // 31 leave.
    if (book.Sign1 != SignStage::kSigned || book.GoalScoer >= kPoorScore) return;
    RoleManager::Instance().DecreaseTotalPay(Truncate(Books().curtotalpay() * kPoorScoreLoss));
    Announce("质量太差，订阅减少了");
}

void LeaveTheDesk(Serial& book) {
    // This mark must be set before AskToWriteOn, whose button press would otherwise resume the
    // finished chapter instead of leading to a new one.
    book.NowZiShu = Serial::kNoChapterInProgress;
    SerialDisplay::ShowChapterPublished();
    WritingDesk::SetWriterMode(RoleType::Rest);
    Announce(fmt::format("《{}》更新了最新章节！", book.Name));
    RoleManager::Instance().ClearTimeFromUpdate();
}

void JudgePlotHoles(Serial& book) {
    if (SerialDisplay::ShowPlotHoles(book.Keng)) Guide::S->GuideCharge(GuideId::FirstShowHole);
    // A single hole is forgiven, and any number goes unpunished until the last chapter.
    if (book.Keng < kPlotHolesThatSpoil || book.Chapter != book.End) return;
    // Three holes in 30 chapters keep 90% of the score, so 8 becomes 7.2.
    book.SetScoer((1 - static_cast<double>(book.Keng) / book.Chapter) * book.Scoer());
    WritingDesk::EditorSays({"哎呀，作者您最后似乎没有填完作品的伏笔呢。",
                             "也就是说作品烂尾了，作品评分降低，完结奖励也会减少，下次请一定注意。"});
}

void BoostRun(Serial& book, int run, int quantity, const std::string& news) {
    // An exact -1 marks a run that has not begun, which has no quantity to raise.
    if (book.Xiaoshou[run] == Serial::kNoRun) return;
    book.San[quantity] = Arithmetic::Truncate64(static_cast<float>(book.San[quantity]) * 1.1F);
    Announce(news);
}

void FireStrategy(StrategyFunctionType function, Serial& book) {
    RoleManager& rules = RoleManager::Instance();
    switch (function) {
        case StrategyFunctionType::ChaoShuPing:
            // Gives back what ChnageLight recorded for this chapter.
            Role::SetLight(Role::Light() + Truncate(book.Light));
            Role::ChangeLight();
            Announce("返还投入的灵感！");
            break;
        case StrategyFunctionType::HuQuYiZhen:
            Role::SetEnegy(Role::Enegy() + Random::Range(30, 50));
            Announce("恢复了一定体力");
            break;
        case StrategyFunctionType::DaShangShouGe:
            if (rules.GetTotalToReceiveRedBagCount() < FansComment::mostRedBagsWaiting) FansComment::s->AddRedBag();
            Announce("因为策略获得打赏");
            break;
        case StrategyFunctionType::ChangXiaoZhiDao:
            BoostRun(book, Serial::kSaleProgress, Serial::kSaleCopies, "因为策略所以销量增加！");
            break;
        case StrategyFunctionType::IP:
            BoostRun(book, Serial::kMovieRun, Serial::kMovieFirstDay, "因为策略所以票房增加！");
            break;
        case StrategyFunctionType::QiuYuePiao:
            // Month tickets belong to the shelf, so without that contract the effect passes
            // silently.
            if (book.Sign2 != SignStage::kSigned) break;
            rules.GetHalfMoonCard();
            Announce("因为策略所以月票增加！");
            break;
        default:
            // Effects without a case do nothing at this point; CuanSheng and ShenLaiZhiBi, for
            // example, work through HasStrategy in ScoreChapter.
            break;
    }
}

void EndSpecialBookAtItsLimit(const Serial& book) {
    // Once an end is set there is nothing left to arrange, and an ordinary book has no limit.
    if (Books().curspecialbookid() == 0 || book.End != Serial::kNoEnd) return;
    const SpecialBookSetting* special = DataTable::FindSpecialBookSetting(Books().curspecialbookid());
    // Acts two chapters ahead: a limit of 50 applies from chapter 48, and at later chapters too
    // while no end is set.
    if (special && CommonUtil::ToInt32(special->limitChapter) - 2 <= book.Chapter) Old::Event::S->FinshConfirm();
}

// The first chapter on the shelf turns favourites into paying readers, and inherits some from the last book.
int OpenTheShelf(const Serial& book, int siteId) {
    RoleManager& rules = RoleManager::Instance();
    // From now on SellSubscriptions takes its other path, so the opening happens once.
    Books().set_havegetfirstpay(true);
    rules.Honour(HonourType::Sign2TimeAndFirstFuFei);
    rules.Get4MoonCard();
    rules.InheritTotalPay(siteId);
    // A score of 8 with 1,000 favourites brings about 640 paying readers.
    return Truncate(book.Scoer() * Books().shoucang() * kFirstPayRate);
}

void SellSubscriptions(Serial& book, const BookNetSetting& site, double newReaders) {
    RoleManager& rules = RoleManager::Instance();
    const int siteId = Books().curnetsettingid();
    // Old subscribers leave before new ones join, so newcomers are not thinned out in the chapter
    // that won them. A keep rate of 0.9 loses about a tenth.
    rules.DecreaseTotalPay(Truncate((1 - rules.GetKeepParam(siteId)) * static_cast<float>(Books().curtotalpay())));

    int joined =
        Books().havegetfirstpay() ? Truncate(newReaders * rules.GetPayParam(siteId)) : OpenTheShelf(book, siteId);
    // A strength of 20 turns 150 new subscribers into 180.
    if (const auto percent = PassivePercent(PairBreaksThrough)) joined += Truncate(*percent * 0.01 * joined);
    rules.AddCurTotalPay(joined);

    // The price for one reader: 3,000 words at 2 per thousand cost 6, so 500 subscribers bring in
    // 3,000.
    const float price = CommonUtil::ToFloat(site.words) / 1000 * CommonUtil::ToFloat(site.payPerThousand);
    const int income = Truncate(price * static_cast<float>(Books().curtotalpay()));
    Earn(book, IncomeSlot::kSubscription, income);
    Books().set_forechapterdingyueshouru(income);
    rules.SetHigheastPayPerChapter(income);
}

void WinOverReaders(Serial& book, double newReaders) {
    RoleManager& rules = RoleManager::Instance();
    const int siteId = Books().curnetsettingid();
    const BookNetSetting* site = DataTable::FindNetSetting(siteId);
    // A site absent from the table wins no favourites, fans or subscribers.
    if (!site) return;
    const float fanRate = rules.GetFansParam(siteId);
    const float payRate = rules.GetPayParam(siteId);
    const bool onShelf = book.Sign2 == SignStage::kSigned;

    // Counted from all readers, while fans come from the new ones only. It precedes the sales
    // because OpenTheShelf works from the favourites.
    rules.SetShouCang(Truncate(book.Users() * payRate));
    // Before the shelf contract a chapter wins half as many fans.
    rules.AddFans(newReaders * fanRate * payRate * (onShelf ? 1 : 0.5) * CommonUtil::ToFloat(site->fansParam));
    if (onShelf) SellSubscriptions(book, *site, newReaders);
}

}  // namespace

void TheUpdatingBook::EndChapter(Serial& book) {
    WritingDesk::ClearDesk();
    EventCenter::Call<EventDef::OnNovelPanelPauseWorking>();
    UpWriting = false;
    // Raised before the steps below, so milestones, plot holes and the test against End see the
    // chapter just published.
    ++book.Chapter;
    SerialDisplay::ShowChapterNumber(book.Chapter);
    EventCenter::Call<EventDef::CreateNewBtnRedPoint>();

    // Must precede ScoreChapter, whose cap is built on the base score updated here.
    CatchUpWithSkills(book);
    AchievementManager::Instance().ChangeProcess(TaskType::HighestChapter, book.Chapter);
    if (book.Sign1 == SignStage::kSigned) Earn(book, IncomeSlot::kContract, BookNet::Money(Books().curnetsettingid()));
    // Uses the score as it stood before this chapter; ScoreChapter changes it only later, so a
    // chapter's inspiration affects the readers of the next one.
    GainReaders(book);
    PunishPoorQuality(book);
    LeaveTheDesk(book);
    SetNextInspirationNeed();
    ScoreChapter(book);
    book.Updateday = 0;

    Milestones::Check(book);
    book.Rank = SerialRules::RankForScore(book.GoalScoer);
    SerialDisplay::ShowBareRank(book.Rank);
    if (Needscoer > SkillSum(TheCreating::Fuze()) * 0.5) Guide::S->GuideCharge(GuideId::HoleWarning);
    // Follows ScoreChapter, so the penalty for open holes is taken from the score after its cap.
    JudgePlotHoles(book);
    // Has to run before the next chapter can begin: it refunds this chapter's inspiration, and an
    // expired strategy must be off the list when the button looks for one.
    ChargeType(book);

    // This may begin the next chapter at once. It never finishes the book, so the record stays.
    AskToWriteOn(book);
    EndSpecialBookAtItsLimit(book);
    // DY is still this chapter's gain, because a chapter begun just above ends only through a
    // later clock hour.
    WinOverReaders(book, DY);
}

void TheUpdatingBook::GainReaders(Serial& book) {
    RoleManager& rules = RoleManager::Instance();
    const int siteId = Books().curnetsettingid();
    // A site at its ceiling yields no new readers, and so no new fans either.
    DY = book.Users() < BookNet::HigestUser(siteId) ? rules.CalcDingYueAddPerChapter(siteId, book.Scoer()) : 0;
    book.SetUsers(book.Users() + DY);
    rules.SetHighestUser(Truncate(book.Users()));
    rules.Honour(HonourType::RepeatKanGuo);
}

void TheUpdatingBook::SetNextInspirationNeed() {
    Needscoer = RoleManager::Instance().CalcNeedLightScore();
    if (const auto percent = PassivePercent(PairForeshadows)) {
        // A strength of 25 lowers a need of 40 to 30.
        Needscoer += Needscoer * (*percent * -0.01);
        Announce("灵感需求增加放缓！");
    }
}

void TheUpdatingBook::ScoreChapter(Serial& book) {
    const LightChooseType level{Books().lightcostchoosetype()};
    book.SetScoer(book.Scoer() + SerialRules::ScoreChange(level, HasStrategy(StrategyFunctionType::CuanSheng)));

    // Base 4 and fit 1.5 allow a score of 8.
    const double cap = book.JichuScore + book.FitScoer + kScoreHeadroom;
    // Lifts the book's own cap only; the limit of 10 below still holds.
    if (HasStrategy(StrategyFunctionType::ShenLaiZhiBi)) {
        Announce("分数上限可以突破！");
    } else if (book.Scoer() > cap) {
        Guide::S->GuideCharge(GuideId::ScoerLimit);
        book.SetScoer(cap);
    }
    if (book.Scoer() > kTopScore) book.SetScoer(kTopScore);
}

void TheUpdatingBook::ChargeType(Serial& book) {
    for (const StrategyFunctionType function : TypeList) {
        // Each effect is drawn separately, so a chapter may fire none of them or all.
        if (Random::Value() >= kStrategyChance) FireStrategy(function, book);
    }
    // Counted down after the draw, so a strategy still works in its last chapter.
    RoleManager::Instance().DecreaseCelveChapter();
    UploadingShow::S->RefreshCelveShow();
    if (Books().remaincelvechapter() > 0) return;
    // The effects in force and the ids in the book data are cleared together, so neither names a
    // strategy that has run out.
    TypeList.clear();
    Books().clear_strategyidlist();
    Books().set_strategyid(0);
}

void TheUpdatingBook::AskToWriteOn(const Serial& book) {
    PanelMgr& panels = PanelMgr::Instance();
    // No question is put over a window that holds time still, nor after the last chapter, where
    // the button would finish the book.
    if (panels.GetBlockTimeFlowCount() > 0 || book.Chapter == book.End) return;
    // With the reminder switched off, the button is pressed as if the player had agreed.
    if (RoleDataModel::Instance().GetPublicData().publicsetting().dontmentiononbookupgrade()) {
        Button_UpDate();
        return;
    }
    panels.OpenToggleHintPanel(PanelParentType::CommonHint, "更新完成，是否写下一章？",
                               Lifetime(this).Guard([this] { Button_UpDate(); }), {}, ToggleParam::OnUpgradeBookMention,
                               "下次更新不再提醒");
}
