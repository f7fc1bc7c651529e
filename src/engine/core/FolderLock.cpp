#include "engine/core/FolderLock.h"

#include <unistd.h>

#include <QDateTime>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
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
    if (!readable) {
        const QDateTime written = QFileInfo(QString::fromStdString(path)).lastModified();
        if (written.msecsTo(QDateTime::currentDateTime()) < writingMilliseconds) return false;
    }
    return lock.removeStaleLockFile();
}

std::string Holder(const QLockFile& lock) {
    qint64 process = 0;
    QString host;
    QString program;
    if (!lock.getLockInfo(&process, &host, &program)) return "another process";
    return fmt::format("{} (process {} on {})", program.toStdString(), process, host.toStdString());
}

}  // namespace

Result Take(const std::string& folder) {
    if (holding.Holds(folder)) return {.outcome = Outcome::taken, .reason = ""};
    holding.Drop();
    if (!Files::MakeFolder(folder)) return {.outcome = Outcome::failed, .reason = Files::LastError()};

    const std::string path = folder + "/" + fileName;
    auto lock = std::make_unique<QLockFile>(QString::fromStdString(path));
    // A game may run for days: only the lock's process tells whether it still stands, never its age.
    lock->setStaleLockTime(0);
    const auto tried = [&lock] { return lock->tryLock(0); };
    if (tried() || (lock->error() == QLockFile::LockFailedError && ClearLeftOver(*lock, path) && tried())) {
        holding.Keep(std::move(lock), folder);
        return {.outcome = Outcome::taken, .reason = ""};
    }
    switch (lock->error()) {
        case QLockFile::LockFailedError:
            return {.outcome = Outcome::heldElsewhere, .reason = folder + " is held by " + Holder(*lock)};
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
