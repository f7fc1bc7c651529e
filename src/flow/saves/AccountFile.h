#pragma once

#include <string>

#include "engine/core/Lifetime.h"

// The account's record file, which all slots share. Every save writes it, so beside a saved game it must be there and
// whole; only a fresh start, with no game saved, begins a blank one unasked.
namespace AccountFile {

enum class State {
    Whole,       // Loads; or is absent or empty while no game is saved.
    Missing,     // Absent beside saved games.
    Damaged,     // Cannot be parsed; or empty beside saved games.
    Unreadable,  // There, but this user may not read it.
};

State Check();
// What the player is told of a state other than Whole, in one sentence; an unreadable file is named, with the reason.
std::string Fault(State state);
// On the player's word: sets a damaged file aside and begins a blank account in its place. False when it failed.
bool Reset();
// Unless the file is whole: tells the player what is wrong, then `then`, and offers the reset, after which `reset`
// runs. True when the file was not whole.
bool Refuse(const std::string& then, engine::Action reset = {});

}  // namespace AccountFile
