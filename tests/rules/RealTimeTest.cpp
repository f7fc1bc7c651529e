/*
 * Checks how the time answers of web servers are read, and what RoleManager does with real time:
 * the offline income and the time searches. The parsing test calls a static function and needs no
 * role, while the others run on the fixture's new role. They move the wall clock or wait in game
 * time, then count the money or the callbacks that result.
 */
#include "engine/core/WallClock.h"
#include "rules/RulesTest.h"

namespace {

using RealTimeTest = RulesTest;

// An answer that is not of its server's form is refused with a reason in the player's words, whatever it lacks.
TEST(TimeAnswerTest, EachServerHasItsOwnForm) {
    // Milliseconds, the unit of the result. Servers 1 and 2 answer in seconds, so their 1772416800
    // must be multiplied by 1000 to match.
    constexpr std::int64_t time = 1'772'416'800'000;
    // Brackets nested this deep could exhaust the stack of a parser that calls itself for each
    // level. The answer must come back as an ordinary refusal.
    constexpr size_t deep = 100'000;
    const std::string nested = std::string(deep, '[') + std::string(deep, ']');
    const std::string garbled = "答复格式有误";
    struct Case {
        int index;
        std::string answer;
        std::int64_t expected;
        std::string said = "";  // The reason that the log gives; empty: none.
    };
    // Server 0 may give its number bare or in quotes. The largest 64-bit number is refused for
    // server 1 because seconds times 1000 would overflow, and 17 is well formed but not believable
    // as a time. Index 3 belongs to no server and yields -1 without a log entry.
    const std::vector<Case> answers{
        {0, R"({"time_long": 1772416800000})", time},
        {0, R"({"time_long": "1772416800000"})", time},
        {1, R"(Output={"s":"o","t":1772416800};)", time},
        {2, R"({"data":{"timestamp":1772416800}})", time},
        {0, "<html>", -1, garbled},
        {0, R"({"time": 1772416800000})", -1, garbled},
        {0, R"({"time_long": 17})", -1, "答复里没有可信的时间"},
        {1, "no object", -1, garbled},
        {1, R"({"t":9223372036854775807})", -1, "时间超出范围"},
        {2, R"({"timestamp":17)", -1, "内容过短"},
        {2, R"({"timestamp)", -1, "内容过短"},
        {2, "no time", -1, garbled},
        {3, "{}", -1},
        {0, R"({"time_long": )" + nested + "}", -1, garbled},
        {1, R"(Output={"t":)" + nested + "};", -1, garbled},
    };
    for (const Case& c : answers) {
        // A new capture for each case keeps earlier errors out, so ElementsAre also proves that a
        // refusal is logged exactly once.
        const Log::Capture log;
        EXPECT_EQ(RoleManager::AnalysisTimeStampFromWeb(c.index, c.answer), c.expected) << c.answer;
        if (c.said.empty()) {
            EXPECT_THAT(log.errors, testing::IsEmpty()) << c.answer;
        } else {
            EXPECT_THAT(log.errors, testing::ElementsAre(testing::EndsWith("跳出：" + c.said))) << c.answer;
        }
    }
}

TEST_F(RealTimeTest, OfflineIncomeAccruesUpToTheBookcasesCapAndIsPaidOnce) {
    Player::Wait(1);
    // The money is set to 0 first, so what is returned is the payment alone. The short wait lets
    // the claim finish before the money is read.
    const auto claimAfter = [this](int minutes, bool withVideo = false) {
        Main::SetMoney(0);
        engine::WallClock::Advance(minutes * 60);
        rules.GetAllDingYueOffLineAward(Scene::Life(), {}, AwardType::Item, withVideo);
        Player::Wait(0.1F);
        return Main::Money();
    };
    // A last claim in the far future must not block the income for good. The first claim pays
    // nothing and sets a usable time.
    Record().mutable_timedata()->set_lastgetofflinemoneytime(INT64_MAX);
    EXPECT_EQ(claimAfter(90), 0) << "the first claim only starts the clock";
    // A minute earns 1, so 90 minutes pay 90, a video triples 10 to 30, and 100,000 minutes stop
    // at the cap of 1000. After the clock goes back 500 minutes and forward 500 again, nothing is
    // due, so the last paid time must not follow the clock backwards.
    EXPECT_EQ(claimAfter(90), 90);
    EXPECT_EQ(claimAfter(0), 0);
    EXPECT_EQ(claimAfter(10, true), 30);
    EXPECT_EQ(claimAfter(100'000), 1000);
    EXPECT_EQ(claimAfter(-500), 0);
    EXPECT_EQ(claimAfter(500), 0) << "the time set back and forward again was paid already";
    EXPECT_EQ(claimAfter(10), 10);
}

TEST_F(RealTimeTest, ASearchMayStartTheNextButDiesWithTheRole) {
    Player::Wait(1);
    int answers = 0;
    const auto count = [&](std::int64_t) { ++answers; };
    // The second search starts inside the callback of the first, so the manager must be ready for
    // a new search by the time it calls back.
    rules.SearchTimeStamp(Scene::Life(), [&](std::int64_t) { rules.SearchTimeStamp(Scene::Life(), count); });
    Player::Wait(0.2F);
    EXPECT_EQ(answers, 1);

    // The lifetime given here doesn't end, so it is the clearing of the role that must drop the
    // search. The count stays at 1.
    rules.SearchTimeStamp(Lifetime::Forever(), count);
    RoleDataModel::Clear();
    Player::Wait(0.2F);
    EXPECT_EQ(answers, 1);
}

}  // namespace
