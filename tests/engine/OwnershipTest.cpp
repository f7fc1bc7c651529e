/*
 * Proves that callbacks stop with their owner by running the same two tests over a table of
 * callback sources. Each entry wires an action to an owner component, and the fixture counts the
 * calls. One test destroys the owner's node before a frame passes and expects no call; the other
 * destroys it inside the first call and expects no second. The last test uses handles whose node
 * is gone.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/device/Http.h"
#include "playtest/Player.h"
#include "support/LoopbackServer.h"

// Whatever calls back does nothing once its owner is gone, even when the owner goes in the middle of the call.
namespace {

// Waits before the first call, so starting the routine does not itself run the action. Taking the
// action by value gives the suspended routine its own copy.
Routine Repeat(Action action) {
    for (;;) {
        co_await NextFrame();
        action();
    }
}

struct Way {
    const char* name;
    // Arranges for `action` to be called several times on behalf of the owner.
    void (*arrange)(Component* owner, const Action& action, const std::string& url);
};

const Way ways[] = {
    {"Listener",
     [](Component* owner, const Action& action, const std::string&) {
         const Button button = Node::Instantiate("Kit/Button");
         button.OnClick(owner, action);
         // The second listener must be skipped when the first destroys the owner in the middle of
         // the same click.
         button.OnClick(owner, action);
         Timer::Every(button, 0, 0.1F, [button] { button.Click(); });
     }},
    {"ListenerOfItsOwnButton",
     [](Component* owner, const Action& action, const std::string&) {
         const Button button = Node::Instantiate("Kit/Button", owner->node);
         button.OnClick(owner, action);
         button.OnClick(button, action);
         Timer::Every(Lifetime::Forever(), 0, 0.1F, [button] { button.Click(); });
     }},
    {"Tween",
     [](Component* owner, const Action& action, const std::string&) {
         Tween::Value(owner, 0, 1, 0.2F, [action](float) { action(); }).OnComplete(owner, action);
         // This listener's own lifetime never ends, so only the end of the moved node can keep it
         // from being called.
         Tween::Move(owner->node, {5, 5}, 0.1F).OnComplete(Lifetime::Forever(), action);
     }},
    {"Routine",
     [](Component* owner, const Action& action, const std::string&) { owner->StartRoutine(Repeat(action)); }},
    {"Timer", [](Component* owner, const Action& action, const std::string&) { Timer::Every(owner, 0, 0, action); }},
    {"Figure",
     [](Component* owner, const Action& action, const std::string&) {
         const Figure bulb = Node::Instantiate("Kit/Samples/Bulb", owner->node);
         bulb.Play("blink", true);
         bulb.OnComplete(owner, action);
     }},
    {"WebReply",
     [](Component* owner, const Action& action, const std::string& url) {
         // Three requests, so that two replies are still due after the first destroys the owner.
         for (int i = 0; i < 3; ++i) engine::Http::Send(owner, {url}, [action](const auto&) { action(); });
     }},
};

class Ownership : public testing::TestWithParam<Way> {
protected:
    LoopbackServer server{[](const auto&) { return LoopbackServer::Reply(); }};
    Node node = Node::Create("owner");
    Component* owner = node.Add<Component>();
    int calls = 0;
};

TEST_P(Ownership, DestroyedBeforehand) {
    GetParam().arrange(
        owner, [this] { ++calls; }, server.Url());
    node.Destroy();
    Player::Wait(2);
    EXPECT_EQ(calls, 0);
}

TEST_P(Ownership, DestroyedInItsOwnCallback) {
    const auto destroyOwner = [this] {
        ++calls;
        node.Destroy();
        EXPECT_EQ(owner->node.Name(), "owner");  // Its memory is still there.
    };
    GetParam().arrange(owner, destroyOwner, server.Url());
    Player::WaitUntil([this] { return calls > 0; }, "the first call");
    Player::Wait(2);
    EXPECT_EQ(calls, 1);
}

// The entry's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Engine, Ownership, testing::ValuesIn(ways), [](const auto& way) { return way.param.name; });

TEST(Handles, OutliveTheirNodeHarmlessly) {
    const Node dialog = Node::Instantiate("Kit/Samples/Controls");
    const Text note = dialog.Require("txt_note");
    const Slider slider = dialog.Require("slider");
    note.Lift(Layer::Spotlight);
    dialog.Destroy();
    Player::Step();
    // With a second dialog of the same kind on screen, a stale handle that reached a new node
    // would show "gone" there.
    Node::Instantiate("Kit/Samples/Controls");

    EXPECT_FALSE(note);
    note.Set("gone");
    note.SetPosition({1, 1});
    note.SetParent({});
    note.Destroy();
    slider.SetValue(1);
    Tween::Fade(note, 0, 1).OnComplete(Lifetime::Forever(), [] { FAIL(); });
    Player::Wait(2);
    EXPECT_EQ(note.Get(), "");
    Player::ExpectAbsent("gone");
}

}  // namespace
