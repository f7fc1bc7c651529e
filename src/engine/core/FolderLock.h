#pragma once

#include <string>

// One launch a data folder: two games playing over one folder would save over each other. A launch takes its folder
// with a lock file inside it that names the process, its program and its machine, and the next launch on the folder
// is refused while that process lives. A lock whose process is gone (killed, crashed, or from before a restart of the
// machine) is taken over.
namespace engine::FolderLock {

enum class Outcome {
    taken,          // This process holds the folder now.
    heldElsewhere,  // Another running launch holds it. Nothing in the folder was changed.
    failed,         // The folder cannot be made or locked; `reason` says why.
};

struct Result {
    Outcome outcome;
    std::string reason;
};

// The lock file's name inside the folder.
inline constexpr const char* fileName = "game.lock";

// Takes `folder`, made first when missing, for this process until Release. Taking the folder this process holds
// already changes nothing; taking another lets go of the first. A forked child does not hold its parent's lock: it
// takes a folder anew, and is refused the parent's while the parent holds it.
Result Take(const std::string& folder);

// Lets go of the folder and deletes the lock file. In a forked child it leaves the parent's lock as it is.
void Release();

}  // namespace engine::FolderLock
