#pragma once

#include <functional>
#include <string>

// One process is one launch of the game: its services start clean only once.
namespace Process {

// Plays, then shuts the engine down. A failure is printed, with a screenshot, and answers false.
bool Run(const std::function<void()>& play, const std::string& failureShot = "playtest-failure.png");

// The same in a child process, so that a test can quit the game and launch it again on the same data folder.
// The calling process must not have started the engine yet.
bool RunApart(const std::function<void()>& play, const std::string& failureShot = "playtest-failure.png");

}  // namespace Process
