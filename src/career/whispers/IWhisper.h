#pragma once

#include <string>

#include "engine/Engine.h"

// The moment that a row of the whisper table belongs to: its `fromScene`.
enum class WhisperStage { BeforeAwards = 1, ThirdAward = 2, SecondAward = 3, FirstAward = 4, Sale = 5, Movie = 6 };

// The pace of a scene's whispering.
struct WhisperPace {
    int queueCountLimit = 2;           // Commentators waiting for their turn.
    int unrepeatWhisperCount = 3;      // Common lines that must pass before one is said again.
    float whisperExistTime = 2.5f;     // Seconds a bubble stays.
    float whisperIntervalTime = 1.5f;  // Seconds between turns.
};

// The onlookers of an event scene, who take turns to comment. The scene derives from this as well as from E_Base.
class IWhisper {
public:
    virtual ~IWhisper() = default;

protected:
    // Loads the lines and fills the queue. Each child of `whispersTrans` is a commentator with a WhisperBubble.
    void StartWhispers(Node whispersTrans, WhisperPace pace = {});
    // Call every frame: gives the next commentator a turn when it is due.
    void UpdateWhispers();

    // Whose lines are said now.
    virtual WhisperStage CurrentWhisperStage() const = 0;
    // A line with its placeholders filled in.
    virtual std::string WhisperContentReplace(const std::string& text) const = 0;
};
