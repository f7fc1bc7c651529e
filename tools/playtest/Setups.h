#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "writing/inspiration/LightChooseType.h"

struct TheUpdateingBookItem;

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

// From now on every role and book set up here takes the widest values the game can produce: a woman writer with the
// longest pen name, money at the cap, the most fans a count still shows in figures, and the longest book name. It
// shows which labels overflow.
void UseExtremes();
bool UsingExtremes();
inline constexpr const char* longestPenName = "青灯古卷夜未眠";
inline constexpr const char* longestBookName = "重生之我在地府当判官的第七次偶遇记";

// Pages through the editor's and the landlord's notices until none is on screen. An event scene is left open.
void DismissNotices();

// Lets game hours pass, one a frame, dismissing notices before each. They pass even under an open dialog.
void PassHours(int hours);

struct BookOptions {
    int type = 0;
    int theme = 10001;  // The role is given its card if need be.
    int siteLevel = 0;  // The level's first site is taken, whatever the role's title.
    std::string name = "长夜行舟";
    bool prepared = true;  // It has its name, outline and a ready-made cast.
};
// A new draft with no hour worked, free of charge. Starts a role if there is none.
void StartDraft(const BookOptions& options = {});
// A serial with its first chapter out and no window open. Starts a role if there is none.
TheUpdateingBookItem& StartSerial(const BookOptions& options = {});
// Ends chapters at once, with all that follows from them, but no game time, cost or choice. The first score counts as
// announced and the public score keeps up with the true one. Offers lie unsigned in the mailbox.
void WriteChapters(int count, LightChooseType inspiration = LightChooseType::Middle);
// Finishes the serial where it stands, and closes its notices and its reward.
void FinishBook();

// Sits through the rewarded video that is on screen, until its reward has been paid.
void WatchVideo();

}  // namespace Setups
