#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Lifetime.h"

// Carries a slot and the account file to the server and back, under a role name of the player's choosing.
// `onDone` hears how it went, unless the owner is gone by then.
namespace SaveTransfer {

// How a transfer ended, and what the player is told of it, in plain text.
struct Outcome {
    bool succeeded = false;
    std::string notice;
};
using Done = std::function<void(const Outcome& outcome)>;

inline constexpr int downloadSlot = 5;
// The note that a download's set carries into downloadSlot; while it is there, the download counts as in.
inline constexpr const char* arrivedMark = "DownloadArrived";

// "/Archives/<role name>/archives_<slot>".
std::string ServerFolder(const std::string& roleName, int archiveNum);

// Sends nothing for a slot that continuing would refuse, or beside an account file that is not whole, so that a
// damaged save never replaces the server's copy.
void Upload(engine::Lifetime owner, const std::string& roleName, int archiveNum, Done onDone);
// Replaces downloadSlot and the account file together, and only by a whole save that continuing would take, or
// changes nothing. What they held is first copied beside the slots, where no save reaches.
void Download(engine::Lifetime owner, const std::string& roleName, int archiveNum, Done onDone);

// At a start: finishes a download that a kill cut short once its slot had gone in, or undoes one that had not, and
// answers what the player is told of it; none when no download was under way. The notice is written down for the
// player (UntoldNotices) before the download's own notes are cleared.
std::optional<std::string> FinishInterrupted();
// Whether a download was under way when the game last stopped, until FinishInterrupted has settled it.
bool WasInterrupted();
// Where that download copied the files of downloadSlot before it replaced them; none when it kept none.
std::optional<std::string> KeptSlotCopy();

// The server's date, yyyy-MM-dd; empty, after a toast, when it does not say.
void AskServerDay(engine::Lifetime owner, std::function<void(const std::string& day)> onAnswer);

}  // namespace SaveTransfer
