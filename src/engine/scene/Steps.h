#pragma once

// The shares of one frame that Frame::Step hands to the other parts of the engine.
namespace engine::Steps {

void DeliverWebReplies(float seconds);
void ResumeRoutines(float seconds);
void FireTimers(float seconds);
void AdvanceTweens(float seconds);
void StepSounds();  // Starts what has been decoded; holds still what stands still.

// Drop everything pending, before Qt shuts down.
void CloseWeb();

}  // namespace engine::Steps
