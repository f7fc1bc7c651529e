#pragma once

#include <functional>
#include <string>

#include "engine/core/Lifetime.h"

// Carries a slot and the account file to the server and back, under a role name of the player's choosing.
// `onDone` hears whether it worked, unless the owner is gone by then.
namespace SaveTransfer {

using Done = std::function<void(bool succeeded)>;

inline constexpr int downloadSlot = 5;

// "/Archives/<role name>/archives_<slot>".
std::string ServerFolder(const std::string& roleName, int archiveNum);

void Upload(engine::Lifetime owner, const std::string& roleName, int archiveNum, Done onDone);
// Replaces downloadSlot, and only by a whole save that continuing would take. A file that fails shows a toast.
void Download(engine::Lifetime owner, const std::string& roleName, int archiveNum, Done onDone);

// The server's date, yyyy-MM-dd; empty, after a toast, when it does not say.
void AskServerDay(engine::Lifetime owner, std::function<void(const std::string& day)> onAnswer);

}  // namespace SaveTransfer
