#pragma once

#include <string>

// Times the game as a player feels it, headless on the software renderer: start-up, one step of game logic, opening a
// dialog, a save, the idle title, and the memory held. The figures are printed as one JSON line.
namespace Bench {

// Plays the measured run; the process must not have started the engine yet.
void Run();

}  // namespace Bench
