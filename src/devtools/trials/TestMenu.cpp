/*
 * Plays and stops the chime on key release, so holding a key down does nothing yet.
 */
#include "devtools/trials/TestMenu.h"

REGISTER_COMPONENT(TestMenu);

namespace {

constexpr const char* clip = "Audition/test/chime";

}  // namespace

void TestMenu::Start() {
    audio.Play(clip);
}

void TestMenu::Update() {
    if (Frame::KeyWentUp('W')) audio.Play(clip);
    if (Frame::KeyWentUp('S')) audio.Stop();
}
