#pragma once

#include <optional>
#include <string>

// The window and its main loop.
namespace engine::Application {

// $XDG_DATA_HOME/inkyears, or its usual stand-in.
std::string DefaultDataDir();

// Opens a resizable window. Answers what is wrong when it cannot. Without this call the engine starts itself on
// first use, headless, and moves only by Frame::Step.
std::optional<std::string> OpenWindow(const std::string& title);

// Steps the game sixty times a second until the window closes or the game quits, and answers the status to end with
// (Desktop::ExitStatus). SIGTERM, SIGINT and SIGHUP ask the game to end (Desktop::RequestEnd) while it runs.
int Run();

// Qt's last warning about the machine, which only the detailed log shows. Qt ends the process itself, from inside
// OpenWindow or Run and with status 1 but without a word on standard error, when it cannot reach the display or loses
// it: this is then why.
std::string LastPlatformRemark();

// A game told to end by the system saves first; one that has not ended this long after the first signal is ended all
// the same, with limitExitStatus, however many signals follow and whatever its launcher left SIGALRM as.
inline constexpr unsigned secondsToEnd = 5;
inline constexpr int limitExitStatus = 1;
// What the limit leaves when it ends the game: `line` on standard error, which names what was being kept and where,
// and no lock file (FolderLock::ReleaseFromSignalHandler). The line is made here, since the limit comes by a signal,
// where only a few plain system calls may be made. The last line set counts; setting one while the game runs is safe.
void SayAtTheLimit(std::string line);

// Destroys the scene and everything kept across scenes, and lets go of the data folder (engine::FolderLock). Call it
// before leaving main.
void Shutdown();

}  // namespace engine::Application
