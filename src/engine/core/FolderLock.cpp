#include "engine/core/FolderLock.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QSysInfo>
#include <array>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Files.h"

namespace engine::FolderLock {
namespace {

// A launch creates its lock file a moment before it holds the file's native lock and writes it; a file that cannot be
// read and is younger than this may be one that a launch beside this one is writing now.
constexpr auto writingTime = std::chrono::milliseconds(2000);
// A lock file holds three short lines and two ids.
constexpr off_t largestLock = 4096;
// Another launch may take a lock over or let it go between two looks at it, and then each look starts anew; a place
// that keeps changing under this many looks is another launch's doing.
constexpr int looks = 4;
// A launch looking at the lock file that this one has just made holds its native lock for a moment only.
constexpr int nativeLockTries = 50;
constexpr auto nativeLockPause = std::chrono::milliseconds(2);

// A file descriptor that closes itself.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int opened) : fd(opened) {}
    Descriptor(Descriptor&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(fd, other.fd);
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }

    int Get() const { return fd; }
    explicit operator bool() const { return fd >= 0; }

private:
    int fd = -1;
};

bool SameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// Whether `path` is still the file `known`, looked at without following a link.
bool StillThere(const char* path, const struct stat& known) {
    struct stat now {};
    return ::lstat(path, &now) == 0 && SameFile(now, known);
}

// What a signal handler reads of the lock held: set before `heldBy` names the process, and left alone while it does.
static_assert(std::atomic<pid_t>::is_always_lock_free);
std::atomic<pid_t> heldBy{0};
std::array<char, PATH_MAX> heldPath{};
struct stat heldFile {};

// The lock this process took. After a fork the child still has the descriptors, but the lock is the parent's: the
// child closes its copies, which leaves the native lock with the parent, and never deletes the parent's file.
class Holding {
public:
    Holding() = default;
    Holding(const Holding&) = delete;
    Holding& operator=(const Holding&) = delete;
    ~Holding() { Drop(); }

    bool Holds(const std::string& asked) {
        if (file && owner != ::getpid()) Drop();
        return file && folder == asked;
    }

    void Keep(Descriptor taken, Descriptor replaced, const std::string& taker, const std::string& path,
              const struct stat& made) {
        Drop();
        file = std::move(taken);
        overtaken = std::move(replaced);
        folder = taker;
        owner = ::getpid();
        heldFile = made;
        // A path too long to store is not deleted from a signal handler; Release still deletes it.
        if (path.size() < heldPath.size()) {
            std::memcpy(heldPath.data(), path.c_str(), path.size() + 1);
            heldBy.store(owner);
        }
    }

    void Drop() {
        if (file && owner == ::getpid()) {
            heldBy.store(0);
            const std::string path = folder + "/" + fileName;
            struct stat own {};
            // Deleted while the native lock is still held, so that no launch takes the file over meanwhile; a file
            // that someone put in its place since is not ours.
            if (::fstat(file.Get(), &own) == 0 && StillThere(path.c_str(), own)) ::unlink(path.c_str());
        }
        file = Descriptor();
        overtaken = Descriptor();
        folder.clear();
    }

private:
    Descriptor file;
    // The left-over lock that this one replaced, its native lock kept: a launch of an earlier version that opened it
    // before it was removed would otherwise remove, by its name, the lock file that took its place.
    Descriptor overtaken;
    std::string folder;
    pid_t owner = 0;
};

Holding holding;

// What the lock file's lines name. A file cut short, or not a lock, names nobody.
std::optional<Holder> HolderIn(std::string_view lock) {
    std::vector<std::string_view> lines;
    for (size_t start = 0, end = 0; (end = lock.find('\n', start)) != lock.npos; start = end + 1) {
        lines.push_back(lock.substr(start, end - start));
    }
    constexpr size_t namingLines = 3;
    if (lines.size() < namingLines || lines[0].empty()) return std::nullopt;
    std::int64_t process = 0;
    for (const char digit : lines[0]) {
        constexpr std::int64_t largestProcess = 1LL << 40;
        if (digit < '0' || digit > '9' || process > largestProcess) return std::nullopt;
        process = process * 10 + (digit - '0');
    }
    const std::string machine(lines[2]);
    return Holder{.process = process,
                  .program = std::string(lines[1]),
                  .machine = machine,
                  .thisMachine = machine.empty() || machine == QSysInfo::machineHostName().toStdString()};
}

// The program's file name, as earlier versions name it and compare it with the running process's.
std::string ProgramName() {
    std::error_code error;
    std::string program = std::filesystem::read_symlink("/proc/self/exe", error).filename().string();
    constexpr std::string_view deleted = " (deleted)";
    if (program.ends_with(deleted)) program.resize(program.size() - deleted.size());
    return error || program.empty() ? std::string(program_invocation_short_name) : program;
}

std::string ThisLaunchesLock() {
    return fmt::format("{}\n{}\n{}\n{}\n{}\n", ::getpid(), ProgramName(), QSysInfo::machineHostName().toStdString(),
                       QSysInfo::machineUniqueId().toStdString(), QSysInfo::bootUniqueId().toStdString());
}

bool JustWritten(const struct stat& file) {
    using namespace std::chrono;
    const auto written = system_clock::time_point(
        duration_cast<system_clock::duration>(seconds(file.st_mtim.tv_sec) + nanoseconds(file.st_mtim.tv_nsec)));
    // One written in the future was not written a moment ago.
    const auto age = system_clock::now() - written;
    return age >= system_clock::duration::zero() && age < writingTime;
}

enum class Native { free, held, unsupported };

// Takes the file's native lock for this process, when no other holds it.
Native TryNativeLock(int file) {
    int locked = 0;
    do {
        locked = ::flock(file, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0) return Native::free;
    return errno == EWOULDBLOCK ? Native::held : Native::unsupported;
}

// Where the folder's file system keeps no native locks, a lock stands while its process lives.
bool ProcessLives(std::int64_t process) {
    if (process <= 0 || process > std::numeric_limits<pid_t>::max()) return false;
    return ::kill(static_cast<pid_t>(process), 0) == 0 || errno == EPERM;
}

std::string Read(int file) {
    std::string content(static_cast<size_t>(largestLock), '\0');
    size_t filled = 0;
    while (filled < content.size()) {
        const ssize_t read =
            ::pread(file, content.data() + filled, content.size() - filled, static_cast<off_t>(filled));
        if (read < 0 && errno == EINTR) continue;
        if (read <= 0) break;
        filled += static_cast<size_t>(read);
    }
    content.resize(filled);
    return content;
}

bool WriteWhole(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

Result Taken() {
    return {.outcome = Outcome::taken, .reason = ""};
}

Result Failed(const std::string& path, int error) {
    return {.outcome = Outcome::failed, .reason = path + ": " + std::strerror(error)};
}

Result Starting(const std::string& path, const char* seen) {
    return {.outcome = Outcome::starting,
            .reason = fmt::format("{} {}: another launch may be starting; try again in a moment", path, seen)};
}

Result HeldElsewhere(const std::string& path, std::optional<Holder> holder) {
    const std::string by = holder
                               ? fmt::format("{} (process {} on {})", holder->program, holder->process, holder->machine)
                               : "another process";
    return {.outcome = Outcome::heldElsewhere,
            .reason = std::filesystem::path(path).parent_path().string() + " is held by " + by,
            .holder = std::move(holder)};
}

Result NotALock(const std::string& path, LeftOver kind, const std::string& what) {
    return {.outcome = Outcome::leftOver, .reason = path + " is " + what, .leftOver = kind, .place = path};
}

// Names what lies at `path`, seen as `seen` without following a link, when it is not a plain file of a lock's size.
std::optional<Result> NotAPlainLock(const std::string& path, const struct stat& seen) {
    if (S_ISLNK(seen.st_mode)) {
        struct stat target {};
        std::error_code error;
        const std::string leadsTo = std::filesystem::read_symlink(path, error).string();
        if (::stat(path.c_str(), &target) != 0) {
            return NotALock(path, LeftOver::danglingLink, "a link to nothing, not a lock file");
        }
        return NotALock(path, LeftOver::link, "a link to " + leadsTo + ", not a lock file");
    }
    if (S_ISDIR(seen.st_mode)) return NotALock(path, LeftOver::folder, "a folder, not a lock file");
    if (S_ISFIFO(seen.st_mode)) return NotALock(path, LeftOver::notAFile, "a named pipe, not a lock file");
    if (S_ISSOCK(seen.st_mode)) return NotALock(path, LeftOver::notAFile, "a socket, not a lock file");
    if (S_ISBLK(seen.st_mode) || S_ISCHR(seen.st_mode)) {
        return NotALock(path, LeftOver::notAFile, "a device, not a lock file");
    }
    if (!S_ISREG(seen.st_mode)) return NotALock(path, LeftOver::notAFile, "not a plain file, not a lock file");
    if (seen.st_size > largestLock) {
        return NotALock(path, LeftOver::notAFile,
                        fmt::format("a large file of {} bytes, not a lock file", static_cast<long long>(seen.st_size)));
    }
    return std::nullopt;
}

// What one look at the lock file's place found: why this launch may not take it, or a lock that no launch holds, its
// native lock now held by this launch; or neither, when the place changed under the look and is to be looked at anew.
struct Look {
    std::optional<Result> refusal;
    Descriptor leftOver;
    struct stat file {};
};

Look LookAt(const std::string& path) {
    struct stat seen {};
    if (::lstat(path.c_str(), &seen) != 0) return errno == ENOENT ? Look{} : Look{.refusal = Failed(path, errno)};
    if (auto refusal = NotAPlainLock(path, seen)) return {.refusal = std::move(refusal)};

    Descriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file) {
        if (errno == EACCES || errno == EPERM) {
            return {.refusal = NotALock(path, LeftOver::unreadable, "a lock file that cannot be read")};
        }
        // Gone, or swapped for a link, since it was seen.
        return errno == ENOENT || errno == ELOOP ? Look{} : Look{.refusal = Failed(path, errno)};
    }
    struct stat opened {};
    if (::fstat(file.Get(), &opened) != 0) return {.refusal = Failed(path, errno)};
    if (!SameFile(seen, opened) || NotAPlainLock(path, opened)) return {};

    std::optional<Holder> holder = HolderIn(Read(file.Get()));
    const Native native = TryNativeLock(file.Get());
    if (!holder && JustWritten(opened)) return {.refusal = Starting(path, "is being written")};
    if (native == Native::held || (holder && !holder->thisMachine) ||
        (native == Native::unsupported && holder && ProcessLives(holder->process))) {
        return {.refusal = HeldElsewhere(path, std::move(holder))};
    }
    return {.leftOver = std::move(file), .file = opened};
}

// Writes this launch's lock into the file it has just made, holding its native lock first.
Result Hold(Descriptor made, Descriptor overtaken, const std::string& folder, const std::string& path) {
    struct stat own {};
    if (::fstat(made.Get(), &own) != 0) return Failed(path, errno);
    Native native = TryNativeLock(made.Get());
    for (int tried = 1; native == Native::held && tried < nativeLockTries; ++tried) {
        std::this_thread::sleep_for(nativeLockPause);
        native = TryNativeLock(made.Get());
    }
    const auto giveUp = [&](Result why) {
        if (StillThere(path.c_str(), own)) ::unlink(path.c_str());
        return why;
    };
    if (native == Native::held) return giveUp(Starting(path, "is being looked at by another launch"));
    if (!WriteWhole(made.Get(), ThisLaunchesLock())) return giveUp(Failed(path, errno));
    holding.Keep(std::move(made), std::move(overtaken), folder, path, own);
    return Taken();
}

}  // namespace

Result Take(const std::string& folder) {
    if (holding.Holds(folder)) return Taken();
    holding.Drop();
    if (!Files::MakeFolder(folder)) return {.outcome = Outcome::failed, .reason = Files::LastError()};

    const std::string path = folder + "/" + fileName;
    Descriptor overtaken;
    for (int look = 0; look < looks; ++look) {
        Descriptor made(::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (made) return Hold(std::move(made), std::move(overtaken), folder, path);
        if (errno != EEXIST) return Failed(path, errno);

        Look found = LookAt(path);
        if (found.refusal) return std::move(*found.refusal);
        if (!found.leftOver) continue;
        // Removed only while this launch holds its native lock and it is still the file looked at: another launch
        // taking it over at the same time removes it, or the lock that took its place, never both.
        if (!StillThere(path.c_str(), found.file)) continue;
        if (::unlink(path.c_str()) != 0) {
            const int error = errno;
            if (error == ENOENT) continue;
            if (error != EACCES && error != EPERM) return Failed(path, error);
            return NotALock(path, LeftOver::unremovable,
                            fmt::format("a lock that no running game holds, which this user may not remove ({})",
                                        std::strerror(error)));
        }
        overtaken = std::move(found.leftOver);
    }
    return Starting(path, "keeps changing");
}

void Release() {
    holding.Drop();
}

void ReleaseFromSignalHandler() {
    const int saved = errno;
    if (heldBy.load() == ::getpid() && StillThere(heldPath.data(), heldFile)) ::unlink(heldPath.data());
    errno = saved;
}

}  // namespace engine::FolderLock
