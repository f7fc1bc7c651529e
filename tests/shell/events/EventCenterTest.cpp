/*
 * Exercises two event channels. The event center keeps one replaceable handler per event, with
 * separate subscribers and a mailbox beside it; the event manager binds names to handlers and
 * keeps the first one while its owner lives. Handlers are tied to a lifetime, so the tests end
 * owners between calls to see who still answers.
 */
#include "shell/events/EventCenter.h"

#include <gtest/gtest.h>

#include "shell/events/EventMgr.h"

namespace {

constexpr EventDef fans = EventDef::ShowTestFans;

TEST(EventCenter, TheLaterHandlerReplacesTheEarlierAndMayRemoveItself) {
    std::string heard;
    EventCenter::AddListener<fans>(Lifetime::Forever(), [&] { heard += "first"; });
    // The handler removes itself and then reads its captured string, so its closure has to outlive
    // the removal. Forty characters are meant to exceed a string's inline buffer, which makes a
    // freed capture show up.
    EventCenter::AddListener<fans>(Lifetime::Forever(), [&, label = std::string(40, 'x')](int gain) {
        EventCenter::RemoveListener<fans>();
        heard += label.substr(39) + std::to_string(gain);
    });
    EventCenter::Call<fans>(7);
    // Nothing answers the second call: the handler is gone and the one it replaced does not come
    // back.
    EventCenter::Call<fans>(8);
    EXPECT_EQ(heard, "x7");
}

TEST(EventCenter, AHandlerThatIsEmptyOrHasLostItsOwnerDoesNothing) {
    const Node owner = Node::Create("Owner");
    EventCenter::AddListener<fans>(owner, [] { ADD_FAILURE(); });
    owner.Destroy();
    EventCenter::Call<fans>(1);

    EventCenter::AddListener<fans>(Lifetime::Forever(), Action());
    EXPECT_NO_THROW(EventCenter::Call<fans>(1));
}

TEST(EventCenter, SubscribersAndTheMailboxStandApartFromTheHandler) {
    const Owner first;
    const Owner second;
    std::string heard;
    EventCenter::Subscribe<fans>(&first, [&] { heard += "a"; });
    EventCenter::Subscribe<fans>(&second, [&] { heard += "b"; });
    // A call reaches neither subscriber. The first publish adds "ab" and the second, after the
    // first owner cancels, adds "b", which makes "abb".
    EventCenter::Call<fans>(1);
    EventCenter::Publish<fans>(1);
    EventCenter::CancelSub(fans, &first);
    EventCenter::Publish<fans>(1);
    EXPECT_EQ(heard, "abb");

    EventCenter::Push(fans, 5);
    EXPECT_EQ(EventCenter::Pull<int>(fans), 5);
    // Pulling takes the value out, so a second pull gets the default 0.
    EXPECT_EQ(EventCenter::Pull<int>(fans), 0);
}

TEST(EventMgr, TheFirstRegistrationWinsWhileItsOwnerLives) {
    EventMgr& bus = EventMgr::Instance();
    Owner first;
    int result = 0;
    bus.AddOneEvent("Delete", &first, [&](int slot) { result = slot; });
    // Ignored while the first owner lives. Had it won, the result would be -3.
    bus.AddOneEvent("Delete", Lifetime::Forever(), [&](int slot) { result = -slot; });
    bus.DoEvent("Delete", 3);
    EXPECT_EQ(result, 3);

    first.EndLifetime();
    // The name is free once its owner's lifetime has ended. The new handler's exception must not
    // reach the caller and is recorded as one defect.
    bus.AddOneEvent("Delete", Lifetime::Forever(), [](int) { throw std::runtime_error("broken"); });
    EXPECT_NO_THROW(bus.DoEvent("Delete", 4));
    EXPECT_EQ(Log::TakeDefects().size(), 1U);
}

}  // namespace
