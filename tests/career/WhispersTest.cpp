/*
 * Checks how rows of whispers become single lines and exchanges for a stage, and how a queue deals
 * them out to the people present. WhisperLists is filled from the rows first; a WhisperQueue then
 * draws on it at a given WhisperPace. The order of turns is not fixed, so the tests take hundreds
 * or thousands of them and check rules that must hold throughout.
 */
#include <gmock/gmock.h>

#include <deque>

#include "career/whispers/WhisperLists.h"
#include "career/whispers/WhisperQueue.h"
#include "config/rows/CareerRows.h"

namespace {

using Stage = WhisperStage;

// By default a row addresses nobody and belongs to scene "5", the one read for Stage::Sale. In the
// content "|" parts alternative lines, and "$" parts a question from its answer.
WhisperSetting Row(const std::string& fromWho, const std::string& type, const std::string& content,
                   const std::string& toWho = "0", const std::string& fromScene = "5") {
    WhisperSetting row;
    row.fromScene = fromScene;
    row.fromWho = fromWho;
    row.toWho = toWho;
    row.type = type;
    row.content = content;
    return row;
}

// Three people at a signing: the first may ask the second, who answers; all share five common lines.
const std::vector<WhisperSetting> kSigning{
    Row("0", "1", "c1|c2|c3|c4|c5"), Row("1", "1", "一号"),       Row("2", "1", "二号"),
    Row("3", "1", "三号"),           Row("1", "2", "问$答", "2"), Row("1", "1", "另一场", "0", "6"),
};

std::vector<WhisperQueue::Turn> Turns(const WhisperLists& lists, WhisperPace pace, int count) {
    WhisperQueue queue(lists, 3, pace, Stage::Sale);
    std::vector<WhisperQueue::Turn> turns;
    for (int i = 0; i < count; ++i) {
        // A turn may bring nothing; such turns are dropped, so the result can be shorter than
        // count.
        if (const auto turn = queue.WhisperDeQueue(Stage::Sale)) turns.push_back(*turn);
    }
    return turns;
}

TEST(Whispers, AnOpeningLineIsAnsweredByThePartnerInTheVeryNextTurn) {
    WhisperLists lists;
    ASSERT_TRUE(lists.WhisperListInit(kSigning, Stage::Sale));
    EXPECT_THAT(lists.SingleLines(Stage::Sale, 1), testing::ElementsAre("一号"));  // Not the premiere's line.

    const auto turns = Turns(lists, {.queueCountLimit = 1}, 400);
    int exchanges = 0;
    // Stops before the last turn, whose answer may not have been drawn. Writing i + 1 also avoids
    // size() - 1, which would wrap around on an empty list.
    for (size_t i = 0; i + 1 < turns.size(); ++i) {
        if (turns[i].line != "问") continue;
        ++exchanges;
        EXPECT_EQ(turns[i].who, 1);
        EXPECT_EQ(turns[i + 1].who, 2);
        EXPECT_EQ(turns[i + 1].line, "答");
    }
    // Without an exchange the loop above would pass having checked nothing.
    EXPECT_GT(exchanges, 0);
    for (const auto& turn : turns) {
        if (turn.line.starts_with("c") || turn.line == "问" || turn.line == "答") continue;
        // People are numbered from 1 and the vector from 0, hence who - 1.
        EXPECT_EQ(turn.line, std::vector<std::string>({"一号", "二号", "三号"})[turn.who - 1]);
    }
}

TEST(Whispers, ACommonLineWaitsUntilTheWindowHasPassedIt) {
    WhisperLists lists;
    ASSERT_TRUE(lists.WhisperListInit(kSigning, Stage::Sale));
    for (const int window : {0, 3}) {
        std::deque<std::string> recent;
        bool repeatedAtOnce = false;
        for (const auto& turn : Turns(lists, {.queueCountLimit = 2, .unrepeatWhisperCount = window}, 3000)) {
            if (!turn.line.starts_with("c")) continue;
            if (window > 0) {
                EXPECT_THAT(recent, testing::Not(testing::Contains(turn.line)));
            }
            repeatedAtOnce = repeatedAtOnce || (!recent.empty() && recent.back() == turn.line);
            recent.push_back(turn.line);
            // Keeps the last window + 1 common lines: four for a window of 3, which leaves just
            // one of the five free to come next, and one for a window of 0, enough to notice an
            // immediate repeat.
            if (std::ssize(recent) > window + 1) recent.pop_front();
        }
        EXPECT_EQ(repeatedAtOnce, window == 0) << window;
    }
}

TEST(Whispers, AMalformedRowStopsTheLoadingAndKeepsWhatCameBefore) {
    std::vector<WhisperSetting> table = kSigning;
    // Goes in after the common lines and person 1's line, so those two rows are kept, while person
    // 2's line and the exchange behind it are never reached.
    table.insert(table.begin() + 2, Row("2", "3", "坏行"));
    WhisperLists lists;
    EXPECT_FALSE(lists.WhisperListInit(table, Stage::Sale));
    EXPECT_THAT(lists.SingleLines(Stage::Sale, 1), testing::ElementsAre("一号"));
    EXPECT_THAT(lists.SingleLines(Stage::Sale, 2), testing::IsEmpty());
    EXPECT_EQ(lists.DialogueAtTurn(Stage::Sale, 1), nullptr);
}

}  // namespace
