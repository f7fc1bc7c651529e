/*
 * Moves time by hand with Player::Wait and Player::Step and checks what routines, tweens and
 * figures have done by then. Routines and callbacks write to variables of the test, so a trail of
 * words shows which waits are over and in what order. Figures are followed by clip name and
 * completion count, and are drawn only where a pose is read.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/device/Probe.h"
#include "playtest/Player.h"

namespace {

Routine Inner(std::string* trail) {
    co_await Seconds(1);
    *trail += "inner ";
}

// The routine outlives the call that creates it and keeps only the pointers, so the string and the
// flag must live as long as it runs.
Routine Outer(std::string* trail, const bool* released) {
    *trail += "start ";
    co_await Inner(trail);
    co_await Until([released] { return *released; });
    *trail += "released ";
    // These go on after 0.9 seconds of long frames and are over after 1.1, about 0.02 seconds a
    // step. Were only one step counted per frame, the few frames of the test would never reach the
    // end.
    for (int tick = 0; tick < 50; ++tick) co_await FixedStep();
    *trail += "end";
}

TEST(Motion, RoutinesWaitInTurn) {
    std::string trail;
    bool released = false;
    const RoutineHandle routine = Node::Create("host").Add<Component>()->StartRoutine(Outer(&trail, &released));
    Player::Wait(0.95F);
    EXPECT_EQ(trail, "start ");
    // Well past Inner's second, yet the trail stops at "inner " because Until still finds the flag
    // false.
    Player::Wait(2);
    EXPECT_EQ(trail, "start inner ");
    released = true;
    Player::Step();
    for (int i = 0; i < 3; ++i) Player::Step(0.3F);  // Long frames hold many fixed steps.
    EXPECT_EQ(trail, "start inner released ");
    Player::Step(0.2F);
    EXPECT_EQ(trail, "start inner released end");
    EXPECT_FALSE(routine.IsRunning());
}

TEST(Motion, AnInactiveNodeStopsItsRoutinesButNotItsTweens) {
    std::string trail;
    const Node node = Node::Create("host");
    node.Add<Component>()->StartRoutine(Inner(&trail));
    Tween::Move(node, {100, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5F).OnComplete(node, [&] { trail += "arrived"; });
    node.SetActive(false);
    Player::Wait(1);
    // One second less the delay of 0.5 is half of the tween's length, so the linear move stands at
    // 50 although the node is inactive.
    EXPECT_NEAR(node.Position().x, 50, 0.1);
    node.SetActive(true);
    Player::Wait(1);
    EXPECT_EQ(trail, "arrived");
    EXPECT_EQ(node.Position().x, 100);
}

TEST(Motion, CountingIsExactAndKillingIsSilent) {
    constexpr std::int64_t goal = 9'007'199'254'740'993;  // No double holds it.
    std::int64_t shown = 0;
    // Passing the count through a double would round the goal to its even neighbour, ending in
    // 992.
    Tween::Count(Lifetime::Forever(), goal - 10, goal, 1, [&](std::int64_t value) { shown = value; });
    const Node node = Node::Create("shaken");
    const Tween shake = Tween::Shake(node, {20, 20}, 5).OnComplete(node, [] { FAIL(); });
    Player::Wait(1.1F);
    EXPECT_EQ(shown, goal);
    EXPECT_NE(node.WorldRect().Centre(), Vec2());
    shake.Kill();
    // Waits beyond the shake's full five seconds, so a completion that outlived the kill would
    // reach FAIL.
    Player::Wait(5);
    EXPECT_EQ(node.WorldRect().Centre(), Vec2());
}

TEST(Motion, FiguresQueueAndCompleteWithoutBeingDrawn) {
    const Figure bulb = Node::Instantiate("Kit/Samples/Bulb");
    EXPECT_EQ(bulb.Clip(), "idle");
    int completions = 0;
    bulb.Play("blink", false);
    bulb.OnComplete(bulb, [&] { ++completions; });
    bulb.Queue("idle", true);
    bulb.SetSpeed(2);
    // At double speed this covers 0.6 seconds of clip time, enough for the blink to end and the
    // queued idle to follow.
    Player::Wait(0.3F);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(bulb.Clip(), "idle");

    bulb.Seek(1);
    engine::Probe::Draw();
    EXPECT_NEAR(bulb.Find("bulb").Rotation(), -30, 0.1);
    bulb.Stop();
    engine::Probe::Draw();
    EXPECT_EQ(bulb.Find("bulb").Rotation(), 0);
}

// A clip queued with a delay starts that long after the one before it began: it cuts a longer one short, waits on
// the last pose of a shorter one, and follows one that ended long ago at once.
TEST(Motion, AQueuedClipCanStartAWhileAfterTheOneBeforeBegan) {
    const Figure bulb = Node::Instantiate("Kit/Samples/Bulb");
    bulb.Seek(0);
    // The delay counts from the start of idle, which Seek(0) sets to now: still idle at 0.9,
    // blinking at 1.1.
    bulb.Queue("blink", false, 1);
    Player::Wait(0.9F);
    EXPECT_EQ(bulb.Clip(), "idle");
    Player::Wait(0.2F);
    EXPECT_EQ(bulb.Clip(), "blink");

    int completions = 0;
    bulb.OnComplete(bulb, [&] { ++completions; });
    // Blink began at about 1.0, so idle is due at about 2.0. At 1.6 blink has completed but is
    // still the current clip; at 2.1 idle has replaced it.
    bulb.Queue("idle", false, 1);
    Player::Wait(0.5F);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(bulb.Clip(), "blink");
    Player::Wait(0.5F);
    EXPECT_EQ(bulb.Clip(), "idle");

    Player::Wait(3);
    // Idle began some three seconds ago, so the delay of one second has already run out.
    bulb.Queue("blink", false, 1);
    Player::Wait(0.1F);
    EXPECT_EQ(bulb.Clip(), "blink");
}

}  // namespace
