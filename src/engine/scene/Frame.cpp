#include "engine/scene/Frame.h"

#include "engine/core/Prefs.h"
#include "engine/core/WallClock.h"
#include "engine/device/Desktop.h"
#include "engine/quick/Convert.h"
#include "engine/quick/EmitterItem.h"
#include "engine/quick/FigureItem.h"
#include "engine/quick/Pointer.h"
#include "engine/scene/Steps.h"
#include "engine/scene/World.h"

namespace engine::Frame {
namespace {

float delta = 0;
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

    Steps::DeliverWebReplies(seconds);
    world.components.Update();
    Steps::ResumeRoutines();
    Steps::FireTimers();
    Steps::AdvanceTweens(seconds);
    FigureItem::StepAll(seconds);
    EmitterItem::StepAll(seconds);
    ScrollArea::StepAll(seconds);
    world.components.LateUpdate();

    world.EndFrame();
    Pointer::Instance().EndFrame();
    Desktop::SettleEndRequest();
    Steps::StartDecodedSounds();
    Prefs::Save();
}

float Delta() {
    return delta;
}

double Time() {
    return elapsed;
}

std::int64_t Count() {
    return count;
}

bool PointerWentDown() {
    return Pointer::Instance().wentDown;
}

bool PointerWentUp() {
    return Pointer::Instance().wentUp;
}

bool PointerIsDown() {
    return Pointer::Instance().down;
}

Vec2 PointerPosition() {
    return StageToWorld(Pointer::Instance().position);
}

bool BackWentDown() {
    return Pointer::Instance().keysDown.contains(Qt::Key_Escape);
}

bool KeyWentDown(char letter) {
    return Pointer::Instance().keysDown.contains(letter);
}

bool KeyWentUp(char letter) {
    return Pointer::Instance().keysUp.contains(letter);
}

}  // namespace engine::Frame
