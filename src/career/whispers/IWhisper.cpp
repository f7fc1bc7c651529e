/*
 * Runs the onlookers' chatter on a frame timer. StartWhispers collects the commentators and builds
 * the queue; UpdateWhispers then takes one turn from it per interval, and Say puts the line in the
 * speaker's bubble and moves the face. The stage is asked for again at each turn, so lines follow
 * the event as it moves on.
 */
#include "career/whispers/IWhisper.h"

#include "rules/role/Role.h"
#include "shell/notices/WhisperBubble.h"
#include "shell/util/Utf8.h"
#include "writing/serial/TheUpdatingBook.h"

void IWhisper::StartWhispers(Node whispersTrans, WhisperPace scenePace) {
    commentators = whispersTrans.Children();
    whisperPace = scenePace;
    // The first line comes only after a full interval.
    whisperTimer = 0;
    const WhisperStage stage = CurrentWhisperStage();
    whisperQueue.emplace(WhisperLists::Of(stage), whispersTrans.ChildCount(), whisperPace, stage);
    for (const Node commentator : commentators) {
        if (auto* bubble = commentator.GetInChildren<WhisperBubble>()) bubble->EndWhisper();
    }
}

void IWhisper::UpdateWhispers() {
    whisperTimer += Frame::Delta();
    if (!whisperQueue || whisperTimer < whisperPace.whisperIntervalTime) return;
    whisperTimer = 0;
    // A turn may bring no line; the onlookers then stay silent for another interval.
    if (const auto turn = whisperQueue->WhisperDeQueue(CurrentWhisperStage())) {
        // The queue numbers commentators from 1, the vector from 0.
        Say(commentators[turn->who - 1], WhisperContentReplace(turn->line));
    }
}

void IWhisper::Say(Node commentator, const std::string& line) const {
    auto* bubble = commentator.GetInChildren<WhisperBubble>();
    if (!bubble) return;
    bubble->Whisper(whisperPace.whisperExistTime, line);
    if (const Figure face = commentator.Find("face")) {
        face.Play("talk", true);
        // Stops the talking a little before the next turn: with an interval of 2 seconds, after
        // 1.8.
        Timer::After(face, whisperPace.whisperIntervalTime * 0.9F, [face] { face.Play("idle", true); });
    }
}

std::string IWhisper::WhisperContentReplace(const std::string& text) const {
    const TheUpdateingBookItem* serial = TheUpdatingBook::Running();
    const std::string named = Utf8::ReplaceAll(text, "[玩家名字]", Role::Name);
    return Utf8::ReplaceAll(named, "[玩家作品]", "《" + (serial ? serial->Name : "") + "》");
}
