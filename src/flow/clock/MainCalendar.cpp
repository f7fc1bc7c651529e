/*
 * Rolls the calendar over and sets off what depends on the date. DayPlaus moves Day, and through
 * EndMonth and StartNewYear also Moon and the writer's age, before it runs the money steps, so
 * these see the new date. The rent step decides when OnNewDayStart follows: at once, or later when
 * a question has to be answered first. The roll keeps Day within 1 to 30 and Moon within 1 to 12.
 */
#include "career/ceremony/E_Jiang.h"
#include "career/comments/FansComment.h"
#include "career/summary/GameSummaryPanel.h"
#include "flow/clock/Main.h"
#include "flow/saves/ArchiveMgr.h"
#include "flow/scenery/Scenery.h"
#include "records/RoleDataModel.h"
#include "rewards/statistics/AchievementManager.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/guides/Guide.h"
#include "shell/notices/EventMake.h"
#include "shell/notices/MessageText.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"
#include "writing/serial/TheUpdatingBook.h"

namespace {

constexpr int awardDay = 1;
constexpr int backupDay = 15;
constexpr int firstReminderDay = 15;
constexpr int secondReminderDay = 25;
constexpr int summaryAge = 25;

constexpr int daysPerWeek = 7;
constexpr int encounterRateLostPerWeek = 5;
constexpr int firstEncounterRate = 100;

// Runs while Day and Moon still name the month that ends. A signed book skips NewBookRank but
// still takes MoonCardRank.
void RecordMonthHonours() {
    RoleManager& rules = RoleManager::Instance();
    if (const TheUpdateingBookItem* book = TheUpdatingBook::Running()) {
        if (book->Sign2 != SignStage::kSigned) {
            rules.GetNewBookRankData(rules.CurNetSettingId(), true);
            rules.Honour(HonourType::NewBookRank);
        }
        E_Jiang::RefreshMoonCardRankList();
        rules.Honour(HonourType::MoonCardRank);
        AchievementManager::Instance().ChangeProcess(TaskType::MoonCardRank);
    }
    // A copy, so the loop is not disturbed if Honour changes the records it came from.
    const auto finished = RoleDataModel::Instance().GetBookData().bookrankdata().finishbookthismonthmooncardbookdata();
    for (const auto& entry : finished) rules.Honour(HonourType::MoonCardRank, entry.bookonlyid());
}

// The summary saves the game as it opens, so the calendar must be whole by then.
void StartNewYear() {
    Main::Moon = 1;
    // Main::Year follows from the age, so the age rises before the message: at 25 it announces
    // year 6.
    ++Role::S->Age;
    MessageText::S->CreatMessage(fmt::format("已经进入第{}年了。", Main::Year()));
    if (Role::S->Age == summaryAge) PanelMgr::Instance().OpenPanel<GameSummaryPanel>(PanelParentType::None);
}

void EndMonth() {
    RecordMonthHonours();
    Main::Day = 1;
    if (Main::Moon < Main::monthsPerYear) {
        ++Main::Moon;
    } else {
        StartNewYear();
    }
}

// Until AwardMention has been shown, an award day without an uploading book brings the guide
// instead of a notice.
void AnnounceAwardDay() {
    using Pages = EventMake::Pages;
    if (TheUpdatingBook::Uploading) {
        EventMake::S->CreatTongzhi(Pages{"今天是月度奖颁发的日子！\n我们快去看看有没有您获得的奖！"},
                                   Pages{"今天是月度奖颁发的日子！\n快去看看您是否有所收获吧！"}, {},
                                   EventIndex::awardCeremony, false, {}, NPCType::bianji);
    } else if (Guide::S->HasShown(GuideId::AwardMention)) {
        EventMake::S->CreatTongzhi(Pages{"今天是月度奖颁发的日子！\n不过看起来各大网站上还没有您的在更作品。",
                                         "只有将自己在更作品成功上传才可以参加颁奖哦。"},
                                   Pages{"今天是月度奖颁发的日子！\n可是我却没有在各大网站上看到您的在更作品",
                                         "别忘了哟，只有上传了在更作品才可以参加颁奖哦。"},
                                   {}, EventIndex::none, false, {}, NPCType::bianji);
    } else {
        Guide::S->GuideCharge(GuideId::AwardMention);
    }
}

// Puts dates on one line of days so that they can be subtracted. Age 20, month 3, day 5 gives (20
// * 12 + 3) * 30 + 5 = 7295. Months and days counting from 1 shifts both dates alike and cancels
// out.
std::int64_t DayNumber(std::int64_t age, std::int64_t moon, std::int64_t day) {
    return (age * Main::monthsPerYear + moon) * Main::daysPerMonth + day;
}

}  // namespace

void Main::DayPlaus() {
    if (TheUpdatingBook::S->UpdatingBook) FansComment::s->nextCommentHaveRedBag = true;
    if (Day < daysPerMonth) {
        ++Day;
    } else {
        EndMonth();
    }
    // Day 15 announces 15 days left and day 25 announces 5. The tip is pinned to the date text, so
    // without that text there is none.
    if ((Day == firstReminderDay || Day == secondReminderDay) && S->ShowDay) {
        PanelMgr::Instance().OpenPushTips(fmt::format("距离月度月票榜评奖还有：{}天", daysPerMonth - Day),
                                          PushTipDirection::Left, S->ShowDay);
    }
    CheckIfTodayGetRentPay();
    CheckIfTodayPayLoan();
    // May start the day at once or leave that to a panel, so the lines below can't count on
    // OnNewDayStart having run.
    S->CheckIfTodayPayRent();
    if (Day == backupDay) ArchiveMgr::S->SaveRestoredArchive();
    ChargeRdmEncounterAutolly();
}

void Main::OnNewDayStart() {
    if (Day == awardDay) {
        RoleManager& rules = RoleManager::Instance();
        rules.SaveLastMonthBook();
        AnnounceAwardDay();
        rules.ClearMoonCard();
        rules.ClearFinishMoonCard();
    }
    scenery->SetCloudShow();
    TheUpdatingBook::S->DayPlus();
}

// Once a week after the last encounter there is a chance of another, which falls with every week.
void Main::ChargeRdmEncounterAutolly() {
    RoleData::ActivityData& activity = RoleDataModel::Instance().GetActivityData();
    const std::vector<int> last = CommonUtil::SplitCfgOneDepth(activity.lastchargedtime());
    // Without a date of three parts, today is stored and the weeks are counted from here.
    if (last.size() != 3) return activity.set_lastchargedtime(fmt::format("{}|{}|{}", Role::S->Age, Moon, Day));

    const std::int64_t daysSince = DayNumber(Role::S->Age, Moon, Day) - DayNumber(last[0], last[1], last[2]);
    // Day 0 is ruled out by itself, as 0 is also a multiple of 7.
    if (daysSince == 0 || daysSince % daysPerWeek != 0) return;
    const int base =
        Guide::S->HasShown(GuideId::RdmEncounter) ? activity.additionalencounterrate() : firstEncounterRate;
    // Whole weeks times 5 come off the base: after 14 days, 100 becomes 100 - 2 * 5 = 90.
    const int rate = Arithmetic::Saturate(base - daysSince / daysPerWeek * encounterRateLostPerWeek);
    RoleManager::Instance().ChargeRdmEncounterByRate(rate, EncounterType::LieDownWithPhone, true);
}
