#pragma once

#include <cstdint>
#include <string>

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
};

// Throws Player::Failure when the game gets stuck or logs a defect.
void Play(const Options& options);

}  // namespace Career
