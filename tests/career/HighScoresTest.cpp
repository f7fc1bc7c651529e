/*
 * Follows the high scores from one stored preference text through parsing and sorting to the list
 * windows on the phone and its site page. The window tests store that text directly or through the
 * sample button, then drive the phone with scripts of one command a line. The preference is shared
 * state, so it has to be written before the list is opened.
 */
#include <gmock/gmock.h>

#include "career/finished/HighestScoer.h"
#include "career/finished/ScoreList.h"
#include "flow/clock/Main.h"
#include "playtest/Player.h"
#include "playtest/Script.h"
#include "playtest/Setups.h"
#include "writing/hub/CloseCreat.h"

namespace {

std::vector<std::string> Order(const std::vector<HigestScoer>& entries) {
    std::vector<std::string> names;
    for (const HigestScoer& entry : entries) names.push_back(entry.Name);
    return names;
}

TEST(HighScores, SortBestFirstAndKeepEqualsInStoredOrder) {
    using Names = std::vector<std::string>;
    for (const auto& [stored, best] : std::vector<std::pair<std::string, Names>>{
             {"", {}},
             {"甲!5@", {"甲"}},
             {"甲!1@乙!2@丙!3@", {"丙", "乙", "甲"}},
             {"甲!7@乙!7@丙!7@", {"甲", "乙", "丙"}},
             {"甲!3@乙!9@丙!3@丁!9@", {"乙", "丁", "甲", "丙"}},
             {"甲!0@乙!-4@丙!12@", {"丙", "甲", "乙"}},
         }) {
        // Parse keeps the stored order, and that order settles ties: 乙 and 丁 both have 9, and 乙
        // leads because it was stored first. Negative scores sort below 0.
        std::vector<HigestScoer> entries = ScoreList::Parse(stored);
        HighestScoer::SortByScore(entries);
        EXPECT_EQ(Order(entries), best) << stored;
    }
}

TEST(HighScores, TheSampleButtonStoresTenEntries) {
    // An entry is stored first to show that the button replaces the text and does not add to it.
    Prefs::SetString(ScoreList::kPreference, "墨小白!99@");
    CloseCreat::AddHighScore();
    const std::string stored = Prefs::GetString(ScoreList::kPreference);
    EXPECT_EQ(stored,
              "你好!4334257@Lalala!833346@bnbnb!77634@我我我我我!45435@哈哈哈!435@"
              "嘿嘿!46@呼呼呼!257@贼贼!7@嘟嘟嘟!4396@爸爸!7777@");
    EXPECT_EQ(ScoreList::Parse(stored).size(), ScoreList::kMostEntries);
}

std::string ShownLines() {
    return Text(Scene::Find("ScoerList(Clone)/Highlist/Text")).Get();
}

// The phone's app writes the scores as the old windows did, the site page's one short with 万.
TEST(HighScores, EachWindowWritesTheScoresItsOwnWay) {
    Setups::StartRole();
    Setups::DismissNotices();
    Prefs::SetString(ScoreList::kPreference, "甲!9999@乙!19999@丙!123456@丁!100000000@");
    Script::Run("tap btn_openCellPhonePanel\ntap btn_highScores");
    // The phone rounds to one decimal, so 19999 becomes 2.0万, but 10000万 is written without any.
    EXPECT_EQ(ShownLines(), "丁:10000万分\n丙:12.3万分\n乙:2.0万分\n甲:9999分\n");
    EXPECT_FALSE(Scene::Find("btn_openRank").IsActive());

    Script::Run("tap ScoerList(Clone)/btn_close\ntap folder_1/btn\ntap 豆芽小站\ntap btn_siteHighScores");
    // Here the digits are cut, not rounded: 123456 is 12.3456万 and shows as 12.34万. 19999 is still
    // written in full.
    EXPECT_EQ(ShownLines(), "丁:1.000亿分\n丙:12.34万分\n乙:19999分\n甲:9999分\n");
    Script::Run("tap btn_openRank\nexpect 该功能维护中，敬请期待！\ntap btn_homeBar");
    // The home bar takes away only the list; the site page beneath it stays.
    EXPECT_FALSE(Scene::Find("ScoerList(Clone)"));
    EXPECT_TRUE(Scene::Find("trans_site").IsActive());
}

TEST(HighScores, WithNothingStoredThereIsOnlyTheToast) {
    Setups::StartRole();
    Setups::DismissNotices();
    Script::Run("tap btn_openCellPhonePanel\ntap btn_highScores\nexpect 没有最高分");
    EXPECT_FALSE(Scene::Find("ScoerList(Clone)"));
    EXPECT_TRUE(Scene::Find("trans_home").IsActive());
}

// Closing the phone takes the list with it, and the next opening shows the home screen.
TEST(HighScores, TheListGoesWithThePhone) {
    Setups::StartRole();
    Setups::DismissNotices();
    CloseCreat::AddHighScore();
    Script::Run("tap btn_openCellPhonePanel\ntap btn_highScores\nexpect 你好:433.4万分\ntap CellPhonePanel/btn_close");
    Player::Wait(0.5F);
    EXPECT_FALSE(Scene::Find("ScoerList(Clone)"));
    Script::Run("tap btn_openCellPhonePanel\nabsent 你好:");
}

}  // namespace
