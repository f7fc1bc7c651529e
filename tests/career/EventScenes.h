#pragma once

#include <gtest/gtest.h>

#include "flow/clock/Main.h"
#include "playtest/Player.h"
#include "shell/notices/EventMake.h"
#include "shell/panels/PanelMgr.h"

// What the tests of the event scenes check again and again.
namespace EventScenes {

inline bool SceneIsUp() {
    return Scene::Find("Events").ChildCount() > 0;
}

// The dialog has let go, and game hours pass again.
inline void ExpectTimeFlows() {
    EXPECT_FALSE(EventMake::S->IsBusy());
    EXPECT_EQ(PanelMgr::Instance().GetBlockTimeFlowCount(), 0);
    const int hour = Main::TimeShow();
    Player::Wait(Main::sleepTime * 1.5F);
    EXPECT_NE(Main::TimeShow(), hour);
}

}  // namespace EventScenes
