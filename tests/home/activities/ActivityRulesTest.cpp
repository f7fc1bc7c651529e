/*
 * Checks the activity rules as plain functions, with rows, costs and times built by hand instead
 * of a window and taps. They cover study costs, the progress bar, costs and gains, and the daily
 * allowance with its cooldown. Only the last test launches the game, because it looks up theme
 * cards in the data tables. The allowance tests share a fixture whose record is changed by the
 * calls themselves, so the order of their lines matters.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "config/DataTable.h"
#include "home/activities/ActivityRules.h"
#include "playtest/Setups.h"
#include "records/RoleInfo.pb.h"
#include "shell/util/CommonUtil.h"

namespace {

using namespace ActivityRules;

TEST(ActivityRules, TheStudyLadderStepsAtItsBoundsAndScalesOnlyMoney) {
    struct Case {
        int skill;
        float money;
        float energy;
    };
    // The pairs 49 and 50, 99 and 100, 549 and 550 stand on both sides of a step. From 550 on
    // there is nothing left to study, and the cost is zero.
    for (const Case& step :
         {Case{0, 300, 20}, Case{49, 300, 20}, Case{50, 800, 20}, Case{99, 1'500, 25}, Case{100, 3'000, 25},
          Case{524, 100'000'000, 80}, Case{549, 500'000'000, 80}, Case{550, 0, 0}, Case{900, 0, 0}}) {
        EXPECT_EQ(StudyCostBySkill(step.skill).money, step.money) << step.skill;
        EXPECT_EQ(StudyCostBySkill(step.skill).energy, step.energy) << step.skill;
    }
    // The factor applies to money alone: 800 times 1.5 is 1,200, while the energy stays at 20.
    EXPECT_EQ(StudyCostBySkill(60, 1.5F).money, 1'200);
    EXPECT_EQ(StudyCostBySkill(60, 1.5F).energy, 20);
}

TEST(ActivityRules, TheBarFillsOnItsNinetyThirdStepAndOnlyOnce) {
    float left = barLength;
    int steps = 0;
    int finishes = 0;
    // The limit ends the loop, and fails the count below, if the bar never comes to rest.
    while (steps < 200) {
        const BarStep step = AdvanceBar(left);
        // A bar that has finished no longer moves, and an unchanged rest is the sign of it.
        if (step.left == left) break;
        left = step.left;
        ++steps;
        finishes += step.finished ? 1 : 0;
        EXPECT_GE(step.fill, 0);
    }
    EXPECT_EQ(steps, 93);
    EXPECT_EQ(finishes, 1);
    // The last step goes past zero by half a unit, yet the fill checked above never turns
    // negative.
    EXPECT_FLOAT_EQ(left, -0.5F);
}

TEST(ActivityRules, CostsFollowTheFactorAndTheFansOfTheMoment) {
    const std::vector<AwardData> costs{
        {AwardType::Property, energyId, 20}, {AwardType::Item, moneyId, 333}, {AwardType::Property, fansId, 1}};
    EXPECT_EQ(EnergyCost(costs), 20);
    // Fractions are dropped: 333 times 1.5 is 499.5 and costs 499.
    EXPECT_EQ(MoneyCost(costs, 1.5F), 499);
    // The fans' cost is a percentage: 1 per cent of 12,345 is 123, and of 99 it is nothing.
    EXPECT_EQ(FansCost(costs, 12'345), 123);
    EXPECT_EQ(FansCost(costs, 99), 0);
}

class Allowances : public testing::Test {
protected:
    // 2026-03-02 is a Monday; the virtual clock lives at UTC+8.
    static ClockReading At(int day, int hour, int minute = 0) {
        // The constant is midnight UTC of 2 March 2026. The sum is local time in seconds, so eight
        // hours come off to get UTC, and ReadClock takes milliseconds. At(2, 5) is thus 21:00 UTC
        // on 1 March.
        const std::int64_t local = 1772409600 + (day - 2) * 86'400 + hour * 3'600 + minute * 60;
        return ReadClock((local - 8 * 3'600) * 1000);
    }

    void SetUp() override {
        row.remainTimes = "3";
        row.coldDown = "600";
    }

    ActivitySetting row;
    RoleData::ActivityTimeData record;
};

TEST_F(Allowances, ANewDayBeginsAtFiveAndTheCooldownRunsBetweenStarts) {
    // Before five the new day has not begun, so a fresh record gets no starts yet.
    EXPECT_EQ(JudgeAllowance(record, row, At(2, 4, 59)).allowance, Allowance::UsedUp);
    EXPECT_EQ(record.lastresetdaytime(), "");

    const ClockReading five = At(2, 5);
    EXPECT_EQ(five.date, "2026-03-02");
    // Judging also writes: the first call after five fills the count from the row and notes the
    // date. It has to come before CountStart, which takes one off.
    EXPECT_EQ(JudgeAllowance(record, row, five).allowance, Allowance::Open);
    EXPECT_EQ(record.timesremain(), 3);
    CountStart(record, five);

    // Eight minutes are 480 of the 600 seconds, so 120 are left, shown as two minutes and no
    // seconds.
    const AllowanceVerdict soon = JudgeAllowance(record, row, At(2, 5, 8));
    EXPECT_EQ(soon.allowance, Allowance::CoolingDown);
    EXPECT_EQ(CoolingDownToast(soon.wait), "行动冷却中，还需：2分0秒");
    EXPECT_EQ(CoolingDownToast(90), "行动冷却中，还需：1分30秒");

    CountStart(record, At(2, 5, 10));
    CountStart(record, At(2, 5, 20));
    EXPECT_EQ(JudgeAllowance(record, row, At(2, 23, 59)).allowance, Allowance::UsedUp);
    EXPECT_EQ(JudgeAllowance(record, row, At(3, 4, 59)).allowance, Allowance::UsedUp);
    EXPECT_EQ(JudgeAllowance(record, row, At(3, 5)).allowance, Allowance::Open);
    EXPECT_EQ(record.timesremain(), 3);
    // The new day clears the last start too, so no cooldown is carried over into it.
    EXPECT_EQ(record.lastusedsecondtime(), 0);
}

TEST_F(Allowances, ALastStartAtEitherEndOfTimeLeavesAWaitThatStopsThere) {
    const ClockReading now = At(2, 12);
    // With today's date already noted, judging does not begin a new day, which would wipe the last
    // start set below.
    record.set_lastresetdaytime(now.date);
    record.set_timesremain(3);

    record.set_lastusedsecondtime(INT64_MAX);
    const AllowanceVerdict future = JudgeAllowance(record, row, now);
    EXPECT_EQ(future.allowance, Allowance::CoolingDown);
    // Adding the cooldown to the largest time would overflow. The end of the wait stops at
    // INT64_MAX, and only then is the present taken off.
    EXPECT_EQ(future.wait, INT64_MAX - now.seconds);

    record.set_lastusedsecondtime(INT64_MIN);
    EXPECT_EQ(JudgeAllowance(record, row, now).allowance, Allowance::Open);
}

TEST(ActivityRules, TheAllowanceLineShowsTheWaitOrTheStartsLeft) {
    // Minutes are not turned into hours: 3,725 seconds are 62 minutes and 5 seconds. A wait is
    // shown ahead of the starts left.
    EXPECT_EQ(AllowanceLine(3'725, 2, "3"),
              "<color=#3D2315>还剩</color><color=#804610>62:05</color><color=#3D2315>解锁下一次</color>");
    EXPECT_EQ(AllowanceLine(0, 0, "3"), "今日次数已用完");
    EXPECT_EQ(AllowanceLine(0, 2, "3"), "行动可用，剩余次数：2/3");
}

TEST(ActivityRules, AWorkDrawIsCriticalOnceTheLuckIsFull) {
    ActivitySetting work;
    work.ActivityClassifyType = "1";
    work.LuckNum = "8";
    work.ExtraAddWeight = "25|45|20|8|2";
    work.ExtraAddCount = "84|120|156|240|480";
    work.ExtraDes = "勉强能看的|中规中矩的|有点意思的|主编叫好的|登上封面的";
    const std::vector<AwardData> pay{{AwardType::Item, moneyId, 120}};
    // Draws are random, so many are made. With luck at the row's 8 only the two highest sums can
    // come; with 3 any can, and a draw is critical just when it is one of those two.
    for (int draw = 0; draw < 40; ++draw) {
        const ActivityGetMoneyData lucky = GetLightMoneyGet(work, pay, 0, 8);
        EXPECT_TRUE(lucky.ifCrit);
        EXPECT_TRUE(lucky.num == 240 || lucky.num == 480) << lucky.num;
        const ActivityGetMoneyData plain = GetLightMoneyGet(work, pay, 0, 3);
        EXPECT_EQ(plain.ifCrit, plain.num >= 240) << plain.num;
    }
    work.LuckNum = "";
    EXPECT_EQ(GetLightMoneyGet(work, pay, 0, 8).num, 120);
    EXPECT_FALSE(GetLightMoneyGet(work, pay, 0, 8).ifCrit);
}

TEST(ActivityRules, StreamsPayAShareOfTheFansAndOutingsDrawOneLine) {
    ActivitySetting stream;
    stream.ActivityClassifyType = "3";
    stream.ExtraDes = "甲|乙|丙";
    const ActivityGetMoneyData paid = GetLightMoneyGet(stream, {{AwardType::Item, moneyId, 8}}, 12'345, 0);
    // Here the award's count is a percentage of the fans: 8 per cent of 12,345 is 987.6, and the
    // fraction is dropped. The descriptions come back whole, while an outing picks one of its
    // lines.
    EXPECT_EQ(paid.num, 987);
    EXPECT_EQ(paid.critShow, "甲|乙|丙");

    ActivitySetting outing;
    outing.ActivityClassifyType = "2";
    outing.ExtraDes = "1$上|2$下";
    const ActivityGetMoneyData line = GetLightMoneyGet(outing, {{AwardType::Property, inspirationId, 11}}, 0, 0);
    EXPECT_EQ(line.num, 0);
    EXPECT_TRUE(line.critShow == "1$上" || line.critShow == "2$下") << line.critShow;
    outing.ExtraDes = "";
    EXPECT_EQ(GetLightMoneyGet(outing, {{AwardType::Property, inspirationId, 11}}, 0, 0).critShow, "");
}

TEST(ActivityRules, GainsMultiplyAndBonusesRoundUp) {
    EXPECT_EQ(OutingGain(10, 1.0F, 3), 30);
    // Gains round down, 14.7 to 14, but bonuses round up: 10 per cent of 31 is 3.1 and gives 4.
    EXPECT_EQ(OutingGain(21, 0.7F, 1), 14);
    EXPECT_EQ(PercentBonus(30, 20), 6);
    EXPECT_EQ(PercentBonus(31, 10), 4);
    EXPECT_EQ(PercentBonus(30, 0), 0);
    EXPECT_EQ(StudyGain(4, 1.29F, 1), 5);
    EXPECT_EQ(StudyGain(4, 0.51F, 1), 2);
    // A factor above one drops the random share: 4 times 2 is 8, although 0.51 was passed.
    EXPECT_EQ(StudyGain(4, 0.51F, 2), 8);
}

TEST(ActivityRules, ThemeCardsAreNamedInTheColourOfTheirRarity) {
    Setups::Launch();
    const std::pair<int, std::string> looks[] = {{1, "<color=#B85805>{}</color>"},
                                                 {2, "<color=#4F575A>{}（稀有！）</color>"},
                                                 {3, "<color=#DE9D2D>{}（史诗！）</color>"}};
    for (const auto& [rarity, look] : looks) {
        const auto cards = DataTable::FindRarityFitList(rarity);
        ASSERT_FALSE(cards.empty());
        const FitSetting& theme = *cards.front();
        // The pattern is picked while the test runs, so fmt cannot check it at compile time and
        // needs fmt::runtime.
        EXPECT_EQ(GetColoredThemeNameByItemId(CommonUtil::ToInt32(theme.itemId)),
                  fmt::format(fmt::runtime(look), theme.themeName));
    }
    // An id that belongs to no theme card gets a fixed text without a colour.
    EXPECT_EQ(GetColoredThemeNameByItemId(10001), "非法题材");
}

}  // namespace
