#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The usual starting points of tests and gallery pages, reached by direct calls rather than by taps.
namespace Setups {

// Starts the game as a player who has logged in before, and waits for the title. Does nothing once it is up.
void Launch();

struct RoleOptions {
    int gender = 0;                       // 0 male, 1 female.
    int difficulty = 0;                   // A position in the difficulty table.
    int career = 0;                       // A position in the career table.
    std::optional<std::int64_t> money{};  // In place of the starting money.
    bool skipTutorial = true;             // The tutorial and every one-time hint count as seen.
    std::string name = "墨小白";
    int slot = 0;
};
// A new role on the main screen, at 8 o'clock on the first day. Launches the game if need be.
void StartRole(const RoleOptions& options = {});

// Pages through the editor's and the landlord's notices until none is on screen. An event scene is left open.
void DismissNotices();

// Lets game hours pass, one a frame, dismissing notices before each. They pass even under an open dialog.
void PassHours(int hours);

}  // namespace Setups
