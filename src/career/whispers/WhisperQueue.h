#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "career/whispers/WhisperLists.h"

// The pace of a scene's whispering.
struct WhisperPace {
    int queueCountLimit = 2;           // Commentators waiting for their turn; fewer than there are.
    int unrepeatWhisperCount = 3;      // Common lines that must pass before one is said again.
    float whisperExistTime = 2.5f;     // Seconds a bubble stays.
    float whisperIntervalTime = 1.5f;  // Seconds between turns.
};

// Decides who speaks next in an audience, and what: a line of their own, a common one, or half of an exchange.
class WhisperQueue {
public:
    struct Turn {
        int who = 0;  // From 1.
        std::string line;
    };

    // The lists must outlast the queue.
    WhisperQueue(const WhisperLists& sceneLists, int commentators, WhisperPace scenePace, WhisperStage stage);

    // Gives the first in the queue a turn, and queues another. Nothing when nobody has anything to say.
    std::optional<Turn> WhisperDeQueue(WhisperStage stage);

private:
    struct Waiting {
        int who = 0;
        bool opensExchange = false;
    };

    void WhisperEnQueue(WhisperStage stage);
    std::optional<int> FreePartnerOf(int who, WhisperStage stage) const;
    std::string LineOf(Waiting speaker, WhisperStage stage);
    std::string CommonLine(WhisperStage stage);

    const WhisperLists* lists;
    int commentatorCount;
    WhisperPace pace;

    std::deque<Waiting> _readyToWhisperQueue;
    std::vector<int> _notReadyToWhisperList;
    std::deque<std::string> _AvoidCommonWhisperRepeatList;  // Oldest first.
    std::optional<int> nextWhisperEnQueueFromWho;           // The partner, who is queued next.
    std::string nextWhisperDeQueueContent;                  // The answer, which is said next.
};
