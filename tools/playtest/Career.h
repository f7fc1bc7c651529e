#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "playtest/Player.h"

// Plays five game years as a person would, by taps alone: it reads the game to decide, and never changes it.
// Its last line of output is the run's result as one JSON object.
namespace Career {

enum class Style { careful, casual };

struct Options {
    Style style = Style::careful;
    int difficulty = 0;       // A position in the difficulty table.
    int gender = 0;           // 0 male, 1 female.
    int videosPerMonth = 4;   // Rewarded videos watched at most in a game month.
    std::string shotsFolder;  // Empty for none.
    std::uint64_t seed = 1;
    Player::Press press = Player::Press::forAFrame;  // How long the finger stays down in each tap.
    // Plays on with the role already at play (after a scripted start, say) instead of logging in and creating one.
    bool resume = false;
    // Stops early once this holds, or once the game is past this day (counted from the first, over the years).
    std::function<bool()> until;
    int lastDay = std::numeric_limits<int>::max();
};

// Throws Player::Failure when the game gets stuck or logs a defect. A career played to its end prints its result; one
// stopped early returns without it.
void Play(const Options& options);

}  // namespace Career
