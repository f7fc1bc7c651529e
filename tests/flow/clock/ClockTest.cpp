#include <gtest/gtest.h>
#include "flow/clock/Main.h"
#include "playtest/Setups.h"
TEST(Clock, RunsADay) {
    Setups::StartRole();
    Setups::PassHours(48);
    EXPECT_EQ(Main::Day, 3);
    EXPECT_EQ(Main::TimeShow(), 8);
}
