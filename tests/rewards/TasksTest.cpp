/*
 * Checks how reported deeds complete tasks, how the task windows order and pay them, and what
 * passes from one role to the next through a save. Report sends a deed to the AchievementManager,
 * which updates the records; TaskRow then judges a task against them. Window tests tap through the
 * interface and compare money, texts and rows. The TaskSlots tests use no fixture, because they
 * start two roles themselves, the first in a separate run.
 */
#include <limits>
#include <map>

#include "RewardsTest.h"
#include "flow/saves/ArchiveMgr.h"
#include "flow/tutorial/NewGuideManager.h"
#include "playtest/Process.h"
#include "rewards/tasks/SingleTaskPanel.h"
#include "rewards/tasks/TaskDisplay.h"
#include "rewards/tasks/TaskManager.h"
#include "rules/manager/RoleManager.h"
#include "shell/events/EventCenter.h"
#include "shell/redpoints/RedPointManager.h"

using namespace Player;
using enum TaskStatusType;
using testing::ElementsAre;
using TasksTest = RewardsTest;

namespace {

// Builds a task that is in no table. The goal goes into both param and targetNum, so a rule finds
// it in whichever field it reads, and the type is written as a decimal string.
TaskSetting TaskOf(TaskType type, const std::string& param) {
    TaskSetting task;
    task.type = std::to_string(static_cast<int>(type));
    task.param = param;
    task.targetNum = param;
    return task;
}

}  // namespace

TEST_F(TasksTest, EachRuleIsMetExactlyAtItsGoal) {
    struct Case {
        TaskType reported;
        std::vector<ProcessValue> reports;  // The last one meets the goal.
        std::string param;
        TaskType judged = reported;
    };
    using enum TaskType;
    // The cases share one role, so what earlier ones reported stays in the records. Several
    // include reports that must not help: the loss of 200000 leaves 500000 + 300000 = 800000, and
    // a park visit does not count for activity 10001. Fans are rounded, so 100.4 falls short of
    // 101 and 100.6 meets it.
    const std::vector<Case> cases{
        {HighestChapter, {11, 9, 12}, "12"},
        {WeekRank, {15, 20, 11, 10}, "10"},
        {HighestAward, {30, 2, 1}, "2"},
        {MovieNum, {0, 1}, "1"},
        {HighestMoneyNum, {500000, -200000, 300000}, "800000"},
        {FansNum, {100.4, 100.6}, "101"},
        {BuyFurnitureTimes, {FurnitureType::Bed, FurnitureType::TV, FurnitureType::Bed}, "3"},
        {HigestScore, {"1|7.2", "1|7.3"}, "7.3"},
        {HigestScore, {"3|9", "2|6.0", "2|7.25"}, "2|7.3", HighestScoreInDifferentNet},
        {ChooseThemeTimes, {1, 1}, "2", ChooseThemeKind},
        {ActivityNum, {"杂志投稿", "逛公园", "杂志投稿"}, "10001|2"},
        {StudyNum, {"人物观察课", "爆款拆书课", "评书节奏课", "大纲推演课"}, "1", AccomplishAllStudyKind},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.judged));
        const TaskSetting task = TaskOf(c.judged, c.param);
        for (const ProcessValue& value : c.reports) {
            // Judged before each report, the last included, which shows that the goal is not met
            // one step too early.
            EXPECT_FALSE(TaskRow::IsMet(task, false));
            Report(c.reported, value);
        }
        EXPECT_TRUE(TaskRow::IsMet(task, false));
        EXPECT_TRUE(TaskRow::IsMet(task, true));
    }
    // A repeated purchase raises the existing entry instead of adding one, and entries keep the
    // order of the first purchase.
    EXPECT_THAT(AchievementManager::Instance().roleAchievement().buyfurniturenum(), ElementsAre("Bed|2", "TV|1"));
    EXPECT_EQ(TaskManager::Instance().GetTaskProcess(TaskOf(ChooseThemeKind, "5")).cur, 2);
    // A goal that is not a number leaves the task unmet.
    EXPECT_FALSE(TaskRow::IsMet(TaskOf(HighestMoneyNum, "很多"), false));
}

TEST_F(TasksTest, ATaskCompletesItsPrerequisitesExceptForNewcomers) {
    // Completing 20013 reaches back to 20011 but not forward to 20014.
    TaskManager::Instance().AccomplishTask(20013, false);
    EXPECT_EQ(Status(20011), Accomplished);
    EXPECT_EQ(Status(20014), UnAccomplished);
    Report(TaskType::ChangeWorkStatus);
    EXPECT_EQ(Status(10001), Accomplished);
    // Among the newcomer tasks, completing 10001 leaves 10003 open.
    EXPECT_EQ(Status(10003), UnAccomplished);
}

TEST_F(TasksTest, AFanTaskOnlyStartsAnOfflineClockThatNeverRan) {
    RoleData::TimeData& time = *RoleDataModel::Instance().GetRoleInfo().mutable_timedata();
    Wait(1);
    // The largest possible time stands for a clock that has already run, set far in the future.
    // The fan report must not pay offline money for it, and the stamp must come back below the
    // maximum.
    time.set_lastgetofflinemoneytime(std::numeric_limits<std::int64_t>::max());
    Report(TaskType::FansNum, 600.0);
    Wait(1);
    EXPECT_EQ(time.storedofflinemoney(), 0);
    EXPECT_LT(time.lastgetofflinemoneytime(), std::numeric_limits<std::int64_t>::max());
}

TEST_F(TasksTest, TheWindowSwapsEachSmallestSortNumberForwardAndPutsDoneTasksFirst) {
    // Copies of open tasks with the sort numbers of the case; the last one listed is done.
    const std::vector<int> ids{20021, 20031, 20041, 20011};
    TaskManager::Instance().AccomplishTask(20011, false);
    struct Case {
        std::vector<std::string> sortNumbers;
        std::vector<int> listed;
    };
    // The order is that of a selection sort by swapping, which is not stable. In the first case
    // 20041 changes places with 20021, giving 20041, 20031, 20021, 20011, and then the finished
    // 20011 moves to the front. A stable sort would put 20021 before 20031.
    for (const Case& c : {
             Case{{"2", "2", "1", "3"}, {20011, 20041, 20031, 20021}},
             Case{{"1", "0", "1", "0"}, {20011, 20031, 20041, 20021}},
         }) {
        std::vector<TaskSetting> tasks;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            tasks.push_back(Task(ids[i]));
            tasks.back().paixu = c.sortNumbers[i];
        }
        // Pointers are gathered only once the vector is complete, since its growth would move the
        // tasks and leave earlier pointers dangling.
        std::vector<const TaskSetting*> listed;
        for (const TaskSetting& task : tasks) listed.push_back(&task);
        std::vector<int> order;
        for (const TaskSetting* task : TaskDisplay::Ordered(listed)) order.push_back(TaskRow::Id(*task));
        EXPECT_EQ(order, c.listed) << testing::PrintToString(c.sortNumbers);
    }
}

TEST_F(TasksTest, ATabListsItsTasksBeforeJudgingThemSoOneDoneNowKeepsItsPlace) {
    // One task is done before the window opens; another has reached its goal, but nothing has judged it yet.
    TaskManager::Instance().AccomplishTask(20071, false);
    // Writing the score straight into the record bypasses ChangeProcess, so the goal is reached
    // while the task still reads as unaccomplished.
    RoleDataModel::Instance().GetAchievementData().set_highestscore(7);
    ASSERT_EQ(Status(20031), UnAccomplished);

    Tap("btn_commonTask");
    std::vector<int> listed;
    std::map<int, Node> rows;
    for (const Node row : Scene::Find("trans_showPanel").Require("trans_grid").Children()) {
        listed.push_back(row.Get<SingleTaskPanel>()->TaskId());
        rows.emplace(listed.back(), row);
    }
    ASSERT_GE(listed.size(), 4U);
    // 20071 was done before the window opened and leads. 20031 is completed while the window
    // opens, after the order was fixed, so it stays fourth although its reward can be claimed.
    EXPECT_THAT(std::vector(listed.begin(), listed.begin() + 4), ElementsAre(20071, 20011, 20021, 20031));
    EXPECT_EQ(Status(20031), Accomplished);
    for (const int done : {20071, 20031}) {
        SCOPED_TRACE(done);
        EXPECT_TRUE(rows.at(done).Require("btn_getReward").IsActive());
        EXPECT_FALSE(rows.at(done).Require("trans_noAccomplish").IsActive());
    }
    EXPECT_FALSE(rows.at(20011).Require("btn_getReward").IsActive());
}

TEST_F(TasksTest, AClaimPaysOnceAndTheSuccessorTakesTheRow) {
    Report(TaskType::HighestChapter, 30);
    EXPECT_TRUE(RedPointManager::Instance().IsOn(RedPointType::AllTaskBtn));
    const std::int64_t before = Main::Money();
    Tap("btn_commonTask");
    Expect("普通任务存档之间进度不共享。");
    ExpectAbsent("日更不辍");

    // The button is kept because the successor task appears in the same row and is claimed with
    // it.
    const Button claim = Scene::Find("trans_showPanel").Require("btn_getReward");
    Tap(claim);
    Expect("日更不辍");
    for (int tap = 0; tap < 5; ++tap) claim.Click();
    // Asking for the reward of 20011 directly must pay nothing more: the money below allows for
    // two payments, 400 and 1200, despite the five clicks and this call.
    EventCenter::Call<EventDef::GetTaskReward>(Task(20011));
    Expect("百章长跑");
    EXPECT_EQ(Main::Money(), before + 400 + 1200);
    EXPECT_FALSE(RedPointManager::Instance().IsOn(RedPointType::AllTaskBtn));
}

TEST_F(TasksTest, TheNewcomerChainRunsFromFirstToLastAndEachGoButtonLeadsToItsPlace) {
    using enum TaskType;
    const auto activityTab = [](const char* tab) {
        // The inner lambda copies the tab name, because it runs long after the outer call has
        // returned.
        return [tab] { return Scene::Find(tab).IsActiveInScene() && Scene::Find(tab).Flag("selected"); };
    };
    const auto shop = [] { return Scene::Find("Buys").IsActiveInScene(); };
    const auto workType = [] { return NewGuideManager::ReadyToClickGoToWorkType; };
    const auto nowhere = [] { return !CanTap("btn_close"); };  // Only the dialog itself closes.
    struct Step {
        TaskType type;
        ProcessValue deed;
        std::function<bool()> isThere;
    };
    // The steps stand in the order in which the tasks follow one another, as the next one shows
    // only after the reward of the one before is claimed.
    const std::vector<Step> chain{
        {UpLoadBookTimes, {}, nowhere},
        {ActivityGetPropertyTimes, "逛公园", activityTab("btn_light")},
        {ActivityGetItemTimes, "杂志投稿", activityTab("btn_job")},
        {ChangeWorkStatus, {}, workType},
        {StudyNum, "爆款拆书课", activityTab("btn_study")},
        {HighestChapter, 5, nowhere},
        {SignTime, 1, nowhere},
        {BuyFurnitureTimes, FurnitureType::Pad, shop},
        {ShangJiaTimes, 1, nowhere},
        {FansNum, 1000.0, nowhere},
    };
    for (const Step& step : chain) {
        SCOPED_TRACE(static_cast<int>(step.type));
        Tap("btn_newComerTask");
        EXPECT_FALSE(CanTap("btn_getAward"));
        Tap("btn_go");
        Wait(0.3F);
        EXPECT_FALSE(CanTap("btn_go"));
        EXPECT_TRUE(step.isThere());
        // The place just reached has to be closed, or it would still be open when the task button
        // is tapped again.
        if (CanTap("btn_close")) Tap("btn_close");

        Report(step.type, step.deed);
        Tap("btn_newComerTask");
        Tap("btn_getAward");
    }
    EXPECT_FALSE(CanTap("btn_newComerTask"));
}

TEST(TaskSlots, ASignedFilmIsHeldOnceInEachRecordAcrossRoles) {
    const auto report = [] {
        // Two films are reported, yet both records must hold 1.
        for (int film = 0; film < 2; ++film) AchievementManager::Instance().ChangeProcess(TaskType::MovieNum, 1);
        EXPECT_EQ(AchievementManager::Instance().roleAchievement().movienum(), 1);
        EXPECT_EQ(AchievementManager::Instance().publicAchievement().movienum(), 1);
        EXPECT_EQ(TaskRow::Status(*DataTable::FindTaskSetting(20161)), Accomplished);  // Sign one film.
    };
    // The first role plays in a separate run, so what the second role finds below can have come
    // only through the save.
    ASSERT_TRUE(Process::RunApart([&] {
        Setups::StartRole();
        report();
        ArchiveMgr::S->AutoSave("测试");
    }));
    Setups::StartRole({.slot = 1});
    EXPECT_EQ(AchievementManager::Instance().publicAchievement().movienum(), 1);
    report();
}

TEST(TaskSlots, AchievementsAndTreasuresAreSharedAndARolesItemsAreNot) {
    // Being constexpr, it can be used inside the lambda without a capture.
    constexpr int mask = 30001;
    ASSERT_TRUE(Process::RunApart([] {
        Setups::StartRole();
        ItemManager::Instance().GetItem(SettingIdConstant::item_cola, 1, false);
        ItemManager::Instance().GetPossiblyTreasureItem(mask, 1, false);
        AchievementManager::Instance().ChangeProcess(TaskType::StartBookTimes);
        Tap("btn_commonTask");
        Tap("btn_achieve");
        Tap("btn_getReward");
        EXPECT_FALSE(CanTap("btn_getReward")) << "a claimed achievement is claimed once";
        ArchiveMgr::S->AutoSave("测试");
    }));
    Setups::StartRole({.slot = 1});
    // The second role finds the achievement already claimed and the treasure owned, while the cola
    // of the first role stays behind.
    EXPECT_EQ(TaskRow::Status(*DataTable::FindTaskSetting(30011)), GotAward);
    EXPECT_GE(ItemManager::Instance().FindItemCount(SettingIdConstant::item_goldFinger, true), 1U);
    EXPECT_EQ(ItemManager::Instance().FindItemCount(SettingIdConstant::item_cola, false), 0U);
    ASSERT_TRUE(RoleManager::Instance().FindExistedTreasureById(mask));
    EXPECT_EQ(RoleManager::Instance().FindExistedTreasureById(mask)->curlevel(), 0);
}
