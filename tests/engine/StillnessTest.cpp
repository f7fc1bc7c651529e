#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/device/Probe.h"
#include "engine/device/Sound.h"
#include "playtest/Player.h"
#include "playtest/Script.h"

namespace {

// What a node's component sees of the frames.
struct Watcher : Component {
    float seconds = 0;
    int presses = 0;
    void Update() override {
        seconds += Frame::Delta();
        presses += Frame::PointerWentDown() ? 1 : 0;
    }
};

Routine WakeAfterASecond(std::string* trail) {
    co_await Seconds(1);
    *trail += "routine ";
}

// A node with something of every kind that moves with the frame: a component, a routine, a timer and a tween.
struct Played {
    explicit Played(Node at) : node(at), watcher(at.Add<Watcher>()) {
        watcher->StartRoutine(WakeAfterASecond(&trail));
        Timer::After(node, 1, [this] { trail += "timer "; });
        Tween::MoveX(node, 100, 2).SetEase(Ease::Linear);
    }
    Node node;
    Watcher* watcher;
    std::string trail;
};

constexpr Vec2 nowhere{-200, 300};

// A layer of dialogs with an older one beneath the front and a node outside it: only what lies inside the front plays
// while the hold lasts, and once it ends the rest goes on from where it stood, with the time it still had.
TEST(Stillness, OnlyTheFrontPlaysAndTheRestGoesOnFromWhereItStood) {
    const Node layer = Node::Create("layer");
    Played elsewhere(Node::Create("elsewhere"));
    Played beneath(Node::Create("beneath", layer));
    const Node front = Node::Create("front", layer);
    Played inFront(Node::Create("inside", front));
    Owner asking;
    Stillness::Hold(front, &asking);

    Player::Wait(0.5F);
    engine::Probe::Press(nowhere);
    engine::Probe::Release(nowhere);
    Player::Wait(2.5F);
    EXPECT_EQ(inFront.trail, "routine timer ");
    EXPECT_EQ(inFront.node.Position().x, 100);
    EXPECT_NEAR(inFront.watcher->seconds, 3, 0.05);
    EXPECT_EQ(inFront.watcher->presses, 1);
    for (const Played* still : {&elsewhere, &beneath}) {
        SCOPED_TRACE(still->node.Name());
        EXPECT_EQ(still->trail, "");
        EXPECT_EQ(still->node.Position().x, 0);
        EXPECT_EQ(still->watcher->seconds, 0);
        EXPECT_EQ(still->watcher->presses, 0);
    }

    asking.EndLifetime();
    Player::Wait(0.5F);
    for (const Played* resumed : {&elsewhere, &beneath}) {
        SCOPED_TRACE(resumed->node.Name());
        EXPECT_NEAR(resumed->node.Position().x, 25, 1);
        EXPECT_EQ(resumed->trail, "");
    }
    Player::Wait(0.6F);
    EXPECT_EQ(beneath.trail, "routine timer ");
    EXPECT_NEAR(beneath.watcher->seconds, 1.1, 0.05);
}

// What a service's timer opens beside the front while the hold lasts goes beneath it and waits there; what the front
// opens comes above it and plays.
TEST(Stillness, WhatOpensBesideTheFrontGoesBeneathItUnlessTheFrontOpensIt) {
    const Node layer = Node::Create("layer");
    const Node front = Node::Create("front", layer);
    Owner asking;
    Stillness::Hold(front, &asking);
    Node late, answer;
    Timer::After(Lifetime::Forever(), 0.1F, [&] { late = Node::Instantiate("Kit/Samples/Controls", layer); });
    Timer::After(front, 0.1F, [&] { answer = Node::Instantiate("Kit/Samples/Controls", layer); });
    Player::Wait(0.2F);
    ASSERT_TRUE(late && answer);
    EXPECT_LT(late.SiblingIndex(), front.SiblingIndex());
    EXPECT_GT(answer.SiblingIndex(), front.SiblingIndex());
    EXPECT_TRUE(Stillness::IsStill(*late.Data()));

    asking.EndLifetime();
    EXPECT_FALSE(Stillness::IsHolding());
}

// A field being edited beneath the hold takes neither keys nor text, nor a tap (the sample's field reaches the point
// that is nowhere in the other tests), and its editing does not end: once the hold ends it is edited on as it was.
TEST(Stillness, AFieldBeneathKeepsItsTextAndItsEditing) {
    const Node dialog = Node::Instantiate("Kit/Samples/Controls");
    const Input field = dialog.Require("input");
    int ended = 0;
    field.OnEndEdit(field, [&](const std::string&) { ++ended; });
    Script::Run("tap input\ntype 长夜");
    const Node front = Node::Create("front");
    Owner asking;
    Stillness::Hold(front, &asking);
    Player::Step();

    EXPECT_FALSE(engine::Probe::Type("行")) << "a field beneath takes text";
    for (const char* key : {"backspace", "select-all", "a"}) engine::Probe::Key(key);
    engine::Probe::Press(nowhere);
    engine::Probe::Release(nowhere);
    Player::Step();
    EXPECT_EQ(field.Get(), "长夜");
    EXPECT_EQ(ended, 0);

    asking.EndLifetime();
    Player::Step();
    Script::Run("type 行舟\nkey backspace");
    EXPECT_EQ(field.Get(), "长夜行");
    EXPECT_EQ(ended, 0);
}

// A node's voice, as a panel holds one.
struct Voiced : Component {
    engine::SoundSource voice{node};
};

// A clip beneath the hold waits there, still playing, and ends as much later as it stood still, whether it began
// before the hold or during it; one in front and one of no node (the shared sound's) play on and end on time.
TEST(Stillness, AClipBeneathWaitsWithItsTimeLeftAndOneOfNoNodePlaysOn) {
    constexpr const char* clip = "Audition/effect/signName";  // 1.25 s
    const Node layer = Node::Create("layer");
    engine::SoundSource& before = Node::Create("before", layer).Add<Voiced>()->voice;
    engine::SoundSource& during = Node::Create("during", layer).Add<Voiced>()->voice;
    const Node front = Node::Create("front", layer);
    engine::SoundSource& inFront = Node::Create("inside", front).Add<Voiced>()->voice;
    engine::SoundSource nowhereHeld;
    before.Play(clip);
    Player::Wait(0.5F);
    Owner asking;
    Stillness::Hold(front, &asking);
    for (engine::SoundSource* source : {&during, &inFront, &nowhereHeld}) source->Play(clip);

    Player::Wait(5);
    EXPECT_TRUE(before.IsPlaying());
    EXPECT_TRUE(during.IsPlaying());
    EXPECT_FALSE(inFront.IsPlaying());
    EXPECT_FALSE(nowhereHeld.IsPlaying());

    asking.EndLifetime();
    Player::Wait(0.6F);
    EXPECT_TRUE(before.IsPlaying());
    Player::Wait(0.3F);
    EXPECT_FALSE(before.IsPlaying());
    EXPECT_TRUE(during.IsPlaying());
    EXPECT_EQ(during.Clip(), clip);
    Player::Wait(0.5F);
    EXPECT_FALSE(during.IsPlaying());
}

}  // namespace
