#pragma once

#include <functional>
#include <string>

// One process is one launch of the game: its services start clean only once.
namespace Process {

// Takes the data folder, plays, then shuts the engine down, which lets go of the folder. A failure is printed, with a
// screenshot, and answers false; so is a data folder that another launch holds, and nothing is played then.
bool Run(const std::function<void()>& play, const std::string& failureShot = "playtest-failure.png");

// The same in a child process, so that a test can quit the game and launch it again on the same data folder.
// The calling process must not have started the engine yet, nor hold the data folder: the child would be refused it.
bool RunApart(const std::function<void()>& play, const std::string& failureShot = "playtest-failure.png");

// A test runner names how many of its checks have failed so far, so that a launch apart also fails when a check made
// inside it did; only those that failed in the child count. Without one, only exceptions and defects fail a launch.
void CountFailedChecksWith(std::function<int()> failedChecks);

}  // namespace Process
