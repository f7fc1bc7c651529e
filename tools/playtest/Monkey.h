#pragma once

#include <cstdint>

// Taps whatever can be reached, at random, from the start screen on, now and then twice at one place as a double click
// does. Throws Player::Failure on a defect or a logged error, or when the game is stuck: time stands still with nothing
// to tap, or with nothing on top of the main screen.
namespace Monkey {

void Play(int taps, std::uint64_t seed);

}  // namespace Monkey
