#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

struct WhisperSetting;

// The moment that a row of the whisper table belongs to: its `fromScene`.
enum class WhisperStage { BeforeAwards = 1, ThirdAward = 2, SecondAward = 3, FirstAward = 4, Sale = 5, Movie = 6 };

// What the commentators of one event scene have to say, by stage and commentator.
class WhisperLists {
public:
    static constexpr int kEveryone = 0;  // The "commentator" of the lines that all share.

    struct Dialogue {
        std::string toWho;                 // The commentator who answers.
        std::vector<std::string> options;  // Each is a line, "$" and its answer.
    };

    // The lists of the scene that a stage belongs to, read from the whisper table until that has once succeeded.
    static const WhisperLists& Of(WhisperStage stage);

    // Reads the rows of that scene. It stops at a malformed row, keeps what came before, and answers false.
    bool WhisperListInit(const std::vector<WhisperSetting>& table, WhisperStage stage);

    // Empty without a row.
    std::vector<std::string> SingleLines(WhisperStage stage, int who) const;
    // The dialogue that names a commentator's partner, and the one that gives the words; null without one.
    const Dialogue* DialogueWhenQueueing(WhisperStage stage, int who) const;
    const Dialogue* DialogueAtTurn(WhisperStage stage, int who) const;

private:
    using Key = std::pair<int, int>;  // Stage and commentator.

    const Dialogue* FirstDialogue(WhisperStage from, WhisperStage to, int who) const;

    std::map<Key, std::vector<std::string>> singles;
    std::map<Key, Dialogue> dialogues;
    bool whisperListInited = false;
};
