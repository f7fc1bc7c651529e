#include "engine/core/FolderLock.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDateTime>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <filesystem>
#include <memory>

#include <fmt/format.h>

#include "engine/core/Files.h"

namespace engine::FolderLock {
namespace {

// The lock this process took. After a fork the child still has the object, but the lock is the parent's: letting
// go of it there would delete the parent's file and let a third launch in beside the parent.
class Holding {
public:
    Holding() = default;
    Holding(const Holding&) = delete;
    Holding& operator=(const Holding&) = delete;
    ~Holding() { Drop(); }

    bool Holds(const std::string& asked) {
        if (lock && owner != ::getpid()) Drop();
        return lock && folder == asked;
    }

    void Keep(std::unique_ptr<QLockFile> taken, const std::string& taker) {
        Drop();
        lock = std::move(taken);
        folder = taker;
        owner = ::getpid();
    }

    void Drop() {
        if (lock && owner != ::getpid()) (void)lock.release();
        lock.reset();
        folder.clear();
    }

private:
    std::unique_ptr<QLockFile> lock;
    std::string folder;
    pid_t owner = 0;
};

Holding holding;

// A launch creates its lock file a moment before it holds the file's native lock and writes it; a file that cannot be
// read and is younger than this may be one that a launch beside this one is writing now.
constexpr qint64 writingMilliseconds = 2000;
// A lock file holds three short lines and two ids; Qt reads a line to its end, however long.
constexpr std::uintmax_t largestLock = 4096;

bool JustWritten(const std::string& path) {
    // One written in the future was not written a moment ago.
    const QDateTime written = QFileInfo(QString::fromStdString(path)).lastModified();
    const qint64 age = written.msecsTo(QDateTime::currentDateTime());
    return age >= 0 && age < writingMilliseconds;
}

// Qt takes over a lock whose process is gone. One whose process number has since gone to another running copy of the
// program, or one cut short while it was being written, is free as well when no process holds the file's native lock,
// which its taker keeps for as long as it lives. A lock from another machine is left alone, since that machine's
// native locks may not be seen from here.
bool ClearLeftOver(QLockFile& lock, const std::string& path) {
    qint64 process = 0;
    QString host;
    QString program;
    const bool readable = lock.getLockInfo(&process, &host, &program);
    if (readable && !host.isEmpty() && host != QSysInfo::machineHostName()) return false;
    if (!readable && JustWritten(path)) return false;
    return lock.removeStaleLockFile();
}

// Qt counts anything in the lock file's place as a lock held, whatever it is, and would wait for ever to read a named
// pipe that nobody writes. Nothing here opens what is not a plain file.
LeftOver LeftOverAt(const std::string& path) {
    std::error_code error;
    const auto itself = std::filesystem::symlink_status(path, error);
    const auto target = std::filesystem::status(path, error);
    if (std::filesystem::is_symlink(itself) && !std::filesystem::exists(target)) return LeftOver::danglingLink;
    if (std::filesystem::is_directory(target)) return LeftOver::folder;
    if (!std::filesystem::exists(target)) return LeftOver::none;
    if (!std::filesystem::is_regular_file(target)) return LeftOver::notAFile;
    if (const std::uintmax_t size = std::filesystem::file_size(path, error); !error && size > largestLock) {
        return LeftOver::notAFile;
    }
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0) return errno == EACCES || errno == EPERM ? LeftOver::unreadable : LeftOver::none;
    ::close(file);
    return LeftOver::none;
}

std::optional<Holder> HolderOf(const QLockFile& lock) {
    qint64 process = 0;
    QString host;
    QString program;
    if (!lock.getLockInfo(&process, &host, &program)) return std::nullopt;
    return Holder{.process = process,
                  .program = program.toStdString(),
                  .machine = host.toStdString(),
                  .thisMachine = host.isEmpty() || host == QSysInfo::machineHostName()};
}

std::string Describe(const std::optional<Holder>& holder) {
    if (!holder) return "another process";
    return fmt::format("{} (process {} on {})", holder->program, holder->process, holder->machine);
}

// What lies at `path` that is not a plain file of a lock's size.
std::string NotAFile(const std::string& path) {
    std::error_code error;
    switch (std::filesystem::status(path, error).type()) {
        case std::filesystem::file_type::fifo:
            return "a named pipe";
        case std::filesystem::file_type::socket:
            return "a socket";
        case std::filesystem::file_type::block:
        case std::filesystem::file_type::character:
            return "a device";
        case std::filesystem::file_type::regular:
            return fmt::format("a large file of {} bytes", std::filesystem::file_size(path, error));
        default:
            return "not a plain file";
    }
}

std::string Describe(LeftOver leftOver, const std::string& path) {
    switch (leftOver) {
        case LeftOver::folder:
            return "a folder, not a lock file";
        case LeftOver::danglingLink:
            return "a link to nothing, not a lock file";
        case LeftOver::notAFile:
            return NotAFile(path) + ", not a lock file";
        default:
            return "a lock file that cannot be read";
    }
}

}  // namespace

Result Take(const std::string& folder) {
    if (holding.Holds(folder)) return {.outcome = Outcome::taken, .reason = ""};
    holding.Drop();
    if (!Files::MakeFolder(folder)) return {.outcome = Outcome::failed, .reason = Files::LastError()};

    const std::string path = folder + "/" + fileName;
    // Before Qt reads what lies there, or beside it the file that marks its removal of a lock left over.
    for (const std::string& place : {path, path + ".rmlock"}) {
        if (const LeftOver kind = LeftOverAt(place); kind == LeftOver::notAFile) {
            return {.outcome = Outcome::leftOver,
                    .reason = place + " is " + Describe(kind, place),
                    .leftOver = kind,
                    .place = place};
        }
    }
    auto lock = std::make_unique<QLockFile>(QString::fromStdString(path));
    // A game may run for days: only the lock's process tells whether it still stands, never its age.
    lock->setStaleLockTime(0);
    const auto tried = [&lock] { return lock->tryLock(0); };
    if (tried() || (lock->error() == QLockFile::LockFailedError && ClearLeftOver(*lock, path) && tried())) {
        holding.Keep(std::move(lock), folder);
        return {.outcome = Outcome::taken, .reason = ""};
    }
    if (const LeftOver leftOver = LeftOverAt(path); leftOver != LeftOver::none) {
        return {.outcome = Outcome::leftOver,
                .reason = path + " is " + Describe(leftOver, path),
                .leftOver = leftOver,
                .place = path};
    }
    switch (lock->error()) {
        case QLockFile::LockFailedError: {
            std::optional<Holder> holder = HolderOf(*lock);
            if (!holder && JustWritten(path)) {
                return {.outcome = Outcome::starting,
                        .reason = path + " is being written: another launch may be starting; try again in a moment"};
            }
            const std::string reason = folder + " is held by " + Describe(holder);
            return {.outcome = Outcome::heldElsewhere, .reason = reason, .holder = std::move(holder)};
        }
        case QLockFile::PermissionError:
            return {.outcome = Outcome::failed, .reason = path + ": permission denied"};
        default:
            return {.outcome = Outcome::failed, .reason = path + ": cannot be written"};
    }
}

void Release() {
    holding.Drop();
}

}  // namespace engine::FolderLock
