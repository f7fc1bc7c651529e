#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Lifetime.h"
#include "records/PublicData.pb.h"
#include "records/RecordFile.h"

// The account's record file, which all slots share. Every save writes it, so beside a saved game it must be there and
// whole; only a fresh start, with no game saved, begins a blank one unasked.
namespace AccountFile {

enum class State {
    Whole,       // Loads; or is absent or empty while no game is saved.
    Missing,     // Absent beside saved games.
    Damaged,     // Cannot be parsed; or empty beside saved games.
    Changed,     // Reads, but is not what the game wrote: its seal does not hold.
    Unreadable,  // There, but this user may not read it.
};

// The record from the file's bytes, its seal left out. False for bytes that do not parse, or, unless `asTheyAre` (the
// player's word), whose seal does not hold.
bool Parse(std::string_view bytes, RoleData::PublicData& account, bool asTheyAre = false);
// The same from the file; a missing one is Missing, and one that cannot be read or has changed is Failed.
RecordFile::ReadResult Read(RoleData::PublicData& account);
// The bytes that Write puts in the file: the record and its seal. None, logged, for a record that would not load again.
std::optional<std::string> Encode(const RoleData::PublicData& account);
// The same in two steps: the record alone, as a save takes it at its moment, and then those bytes sealed, as the save
// writes them.
std::optional<std::string> EncodeRecord(const RoleData::PublicData& account);
std::string Sealed(std::string_view record);
// Replaces the file in one step; false, with the reason in Files::LastError, when it failed.
bool Write(const RoleData::PublicData& account);

// `read`, when given, receives the bytes that were judged; none when the file is missing or cannot be read.
State Check(std::optional<std::string>* read = nullptr);
// What the player is told of a state other than Whole, in one sentence; an unreadable file is named, with the reason.
std::string Fault(State state);
// On the player's word: sets a damaged file aside and begins a blank account in its place. False when it failed.
bool Reset();
// Unless the file is whole: tells the player what is wrong, then `then`, and offers the reset, after which `reset`
// runs. True when the file was not whole.
bool Refuse(const std::string& then, engine::Action reset = {});
// The same for a state already checked.
bool Refuse(State state, const std::string& then, engine::Action reset = {});

}  // namespace AccountFile
