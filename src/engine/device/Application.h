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

// Steps the game sixty times a second until the window closes or the game quits.
int Run();

// Qt's last warning about the machine, which only the detailed log shows. Qt ends the process itself, from inside Run
// and with status 1 but without a word on standard error, when it loses the display: this is then why.
std::string LastPlatformRemark();

// Destroys the scene and everything kept across scenes, and lets go of the data folder (engine::FolderLock). Call it
// before leaving main.
void Shutdown();

}  // namespace engine::Application
