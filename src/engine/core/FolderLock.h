#pragma once

#include <cstdint>
#include <optional>
#include <string>

// One launch a data folder: two games playing over one folder would save over each other. A launch takes its folder
// with a lock file inside it that names the process, its program and its machine, and holds the file's native lock
// (flock) for as long as it lives; the next launch on the folder is refused while that native lock is held. A lock
// that no process holds (killed, crashed, or from before a restart of the machine) is taken over, whoever owns the
// file, when this user may remove it from the folder; so is one cut short that is not being written now. One from
// another machine is left alone, since that machine's native locks may not be seen from here.
//
// Nothing but the lock file's own place is looked at, and nothing there is opened unless it is a plain file of a
// lock's size: a link is never followed, and what is not a lock is named and left as it was. The file's five lines
// (process, program, machine's name, machine's id, boot's id) are those that every earlier version of the game writes
// and reads, so that versions played in turn over one folder keep out of each other's way.
namespace engine::FolderLock {

enum class Outcome {
    taken,          // This process holds the folder now.
    heldElsewhere,  // Another running launch holds it. Nothing in the folder was changed.
    leftOver,       // In the lock file's place lies something this launch may not take; `leftOver` says what.
    starting,       // A lock file too young to be read: a launch beside this one may be writing it now.
    failed,         // The folder cannot be made or locked; `reason` says why.
};

// What lies in the lock file's place that this launch may not take. It is never taken for a running game, and is
// left as it was.
enum class LeftOver {
    none,
    folder,
    danglingLink,  // A symbolic link to nothing.
    unreadable,    // A file that this user may not read.
    notAFile,      // A named pipe, a socket or a device, or a file far larger than any lock: reading it could block.
    link,          // A symbolic link to something: whatever it leads to is not the game's to take or remove.
    unremovable,   // A lock that no running game holds, but that this user may not remove from the folder.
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

// Deletes the lock file that this process took, and nothing else, from inside a signal handler: it only compares the
// file at the path stored when the folder was taken with the one held, and unlinks it, calls that are safe there. The
// native lock goes with the process; if the process lives on, Release lets go of the rest.
void ReleaseFromSignalHandler();

}  // namespace engine::FolderLock
