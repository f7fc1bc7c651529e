#pragma once

#include <optional>
#include <string>
#include <vector>

#include "career/whispers/WhisperQueue.h"
#include "engine/Engine.h"

// The onlookers of an event scene, who take turns to comment. The scene derives from this as well as from E_Base, and
// its template holds an Onlookers (assets/Events/Onlookers.qml), which is the node "WhispersTrans".
class IWhisper {
public:
    virtual ~IWhisper() = default;

protected:
    // Loads the lines and fills the queue. Each child of `whispersTrans` is a commentator with a WhisperBubble.
    void StartWhispers(Node whispersTrans, WhisperPace scenePace = {});
    // Call every frame: gives the next commentator a turn when it is due.
    void UpdateWhispers();

    // Whose lines are said now.
    virtual WhisperStage CurrentWhisperStage() const = 0;
    // A line with its placeholders filled in. This one knows the pen name and the running serial.
    virtual std::string WhisperContentReplace(const std::string& text) const;

private:
    void Say(Node commentator, const std::string& line) const;

    std::vector<Node> commentators;
    std::optional<WhisperQueue> whisperQueue;
    WhisperPace whisperPace;
    float whisperTimer = 0;
};
