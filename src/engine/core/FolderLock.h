#pragma once

#include <cstdint>
#include <optional>
#include <string>

// One launch a data folder: two games playing over one folder would save over each other. A launch takes its folder
// with a lock file inside it that names the process, its program and its machine, and the next launch on the folder
// is refused while that process lives. A lock whose process is gone (killed, crashed, or from before a restart of the
// machine) is taken over, and so is one cut short that is not being written now.
namespace engine::FolderLock {

enum class Outcome {
    taken,          // This process holds the folder now.
    heldElsewhere,  // Another running launch holds it. Nothing in the folder was changed.
    leftOver,       // In the lock file's place lies something that no launch holds; `leftOver` says what.
    starting,       // A lock file too young to be read: a launch beside this one may be writing it now.
    failed,         // The folder cannot be made or locked; `reason` says why.
};

// What lies in the lock file's place, left there by something other than a launch. It is never taken for a running
// game, nor removed, since it is not ours to remove.
enum class LeftOver {
    none,
    folder,
    danglingLink,  // A symbolic link to nothing.
    unreadable,    // A file that this user may not read.
    notAFile,      // A named pipe, a socket or a device, or a file far larger than any lock: reading it could block.
};

// The launch that holds a folder, as its lock file names it.
struct Holder {
    std::int64_t process = 0;
    std::string program;
    std::string machine;
    bool thisMachine = true;
};

struct Result {
    Outcome outcome;
    std::string reason;
    LeftOver leftOver = LeftOver::none;
    std::optional<Holder> holder{};  // With heldElsewhere, when its lock file can be read.
    std::string place{};             // With leftOver, the path of what lies there.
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
