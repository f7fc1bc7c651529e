/*
 * Advances the clock and answers what the present frame looks like. Step sets the time first and
 * then hands it to one subsystem after another, so what they run can already ask for it. Code that
 * stands still gets a zero delta and no presses or keys, while the total time, the frame count and
 * the pointer's position are answered regardless.
 */
#include "engine/scene/Frame.h"

#include "engine/core/Prefs.h"
#include "engine/core/WallClock.h"
#include "engine/device/Desktop.h"
#include "engine/quick/Convert.h"
#include "engine/quick/EmitterItem.h"
#include "engine/quick/FigureItem.h"
#include "engine/quick/InputArea.h"
#include "engine/quick/Pointer.h"
#include "engine/scene/Steps.h"
#include "engine/scene/Stillness.h"
#include "engine/scene/World.h"

namespace engine::Frame {
namespace {

float delta = 0;
// A double, because a float would lose frames in a long session: from 262144 seconds on, its
// values lie 1/32 second apart, more than a frame at 60 per second.
double elapsed = 0;
std::int64_t count = 0;

}  // namespace

void Step(float seconds) {
    World& world = World::Instance();
    Pointer::Instance().BeginFrame();
    delta = seconds;
    elapsed += seconds;
    ++count;
    WallClock::Advance(seconds);
    const Stillness::Running step;

    Steps::DeliverWebReplies(seconds);
    world.components.Update();
    Steps::ResumeRoutines(seconds);
    Steps::FireTimers(seconds);
    Steps::AdvanceTweens(seconds);
    FigureItem::StepAll(seconds);
    EmitterItem::StepAll(seconds);
    ScrollArea::StepAll(seconds);
    world.components.LateUpdate();
    InputArea::KeepFocusWhereItRuns();

    world.EndFrame();
    Pointer::Instance().EndFrame();
    Desktop::SettleEndRequest();
    Steps::StepSounds();
    Prefs::Save();
}

float Delta() {
    // Motion multiplied by this stops by itself, but code that divides by it must expect zero.
    return Stillness::RunningStill() ? 0 : delta;
}

double Time() {
    return elapsed;
}

std::int64_t Count() {
    return count;
}

bool PointerWentDown() {
    return !Stillness::RunningStill() && Pointer::Instance().wentDown;
}

bool PointerWentUp() {
    return !Stillness::RunningStill() && Pointer::Instance().wentUp;
}

bool PointerIsDown() {
    return !Stillness::RunningStill() && Pointer::Instance().down;
}

Vec2 PointerPosition() {
    return StageToWorld(Pointer::Instance().position);
}

bool BackWentDown() {
    return !Stillness::RunningStill() && Pointer::Instance().keysDown.contains(Qt::Key_Escape);
}

bool KeyWentDown(char letter) {
    // Qt's codes for letter keys equal the ASCII capitals, so 'A' (65) matches and 'a' (97) does
    // not.
    return !Stillness::RunningStill() && Pointer::Instance().keysDown.contains(letter);
}

bool KeyWentUp(char letter) {
    return !Stillness::RunningStill() && Pointer::Instance().keysUp.contains(letter);
}

}  // namespace engine::Frame
