#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QLockFile>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Files.h"
#include "engine/core/FolderLock.h"
#include "engine/core/TemporaryFolder.h"

namespace {

namespace Files = engine::Files;
namespace FolderLock = engine::FolderLock;
using Outcome = FolderLock::Outcome;

std::string LockIn(const std::string& folder) {
    return folder + "/" + FolderLock::fileName;
}

std::optional<std::string> Lock() {
    return Files::Read(LockIn(Files::DataDir()));
}

// Runs `work` in a child process, and answers its exit status.
int InAChild(const std::function<int()>& work) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) ::_exit(work());
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The lock file of a launch that died holding the folder, its process gone.
std::string LockOfALaunchThatDied() {
    InAChild([] { return FolderLock::Take(Files::DataDir()).outcome == Outcome::taken ? 0 : 1; });
    return Lock().value_or("");
}

// The lock file's lines are the process, the program, the machine's name, its id and its boot.
std::string WithLine(const std::string& lock, size_t index, const std::string& line) {
    std::vector<std::string> lines;
    for (size_t start = 0, end = 0; start < lock.size(); start = end + 1) {
        end = lock.find('\n', start);
        lines.push_back(lock.substr(start, end - start));
        if (end == lock.npos) break;
    }
    lines.at(index) = line;
    std::string joined;
    for (const std::string& each : lines) joined += each + "\n";
    return joined;
}

// A process that takes the data folder with `take` and holds it until it is killed.
class Holder {
public:
    explicit Holder(const std::function<bool()>& take) {
        int ready[2];
        EXPECT_EQ(::pipe(ready), 0);
        std::fflush(nullptr);
        process = ::fork();
        if (process == 0) {
            const char held = take() ? 'y' : 'n';
            (void)::write(ready[1], &held, 1);
            for (;;) ::pause();
        }
        ::close(ready[1]);
        char held = 'n';
        EXPECT_EQ(::read(ready[0], &held, 1), 1);
        ::close(ready[0]);
        EXPECT_EQ(held, 'y') << "the holder could not take the folder";
    }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;
    ~Holder() { Kill(); }

    void Kill() {
        if (process <= 0) return;
        ::kill(process, SIGKILL);
        ::waitpid(process, nullptr, 0);
        process = 0;
    }

private:
    pid_t process = 0;
};

std::string ThisProcess() {
    return std::to_string(::getpid());
}

// Every entry of `folder` but the lock file, with its kind, its size and where a link leads, as this user sees it
// without following a link.
std::vector<std::string> EntriesBeside(const std::string& folder) {
    std::vector<std::string> entries;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename() == FolderLock::fileName) continue;
        struct stat seen {};
        ::lstat(entry.path().c_str(), &seen);
        const std::string leadsTo = entry.is_symlink() ? std::filesystem::read_symlink(entry.path()).string() : "";
        entries.push_back(fmt::format("{} {:o} {} {}", entry.path().filename().string(), seen.st_mode,
                                      static_cast<long long>(seen.st_size), leadsTo));
    }
    std::ranges::sort(entries);
    return entries;
}

}  // namespace

TEST(FolderLock, ALockLeftBehindIsTakenOverAndOneFromAnotherMachineIsNot) {
    const std::string dead = LockOfALaunchThatDied();
    ASSERT_FALSE(dead.empty());
    const struct {
        const char* what;
        std::string lock;
        Outcome outcome;
        bool justWritten = false;
    } leftOvers[] = {
        {"by a launch that was killed", dead, Outcome::taken},
        {"by a launch killed as it began to write it", "", Outcome::taken},
        {"cut short", dead.substr(0, 3), Outcome::taken},
        {"naming a process that runs this program now but never took the folder", WithLine(dead, 0, ThisProcess()),
         Outcome::taken},
        {"on another machine that shares the folder",
         WithLine(WithLine(dead, 2, "another-desk"), 3, "0123456789abcdef"), Outcome::heldElsewhere},
        {"by a launch beside this one that is writing it now", "", Outcome::starting, true},
        {"garbled a moment ago", "not a lock\n", Outcome::starting, true},
    };
    for (const auto& leftOver : leftOvers) {
        SCOPED_TRACE(leftOver.what);
        ASSERT_TRUE(Files::Write(LockIn(Files::DataDir()), leftOver.lock));
        if (!leftOver.justWritten) {
            std::filesystem::last_write_time(LockIn(Files::DataDir()),
                                             std::filesystem::file_time_type::clock::now() - std::chrono::seconds(10));
        }
        EXPECT_EQ(FolderLock::Take(Files::DataDir()).outcome, leftOver.outcome);
        if (leftOver.outcome == Outcome::taken) {
            EXPECT_EQ(Lock().value_or("").substr(0, ThisProcess().size() + 1), ThisProcess() + "\n");
        } else {
            EXPECT_EQ(Lock(), leftOver.lock);
        }
        FolderLock::Release();
        EXPECT_EQ(Lock(), leftOver.outcome == Outcome::taken ? std::nullopt : std::optional(leftOver.lock));
        Files::Remove(LockIn(Files::DataDir()));
    }
}

TEST(FolderLock, AForkedChildNeitherTakesNorLetsGoOfItsParentsFolder) {
    ASSERT_EQ(FolderLock::Take(Files::DataDir()).outcome, Outcome::taken);
    const std::string held = Lock().value_or("");
    EXPECT_EQ(FolderLock::Take(Files::DataDir()).outcome, Outcome::taken);
    EXPECT_EQ(Lock(), held);

    const engine::TemporaryFolder other;
    EXPECT_EQ(InAChild([&] {
                  const bool refused = FolderLock::Take(Files::DataDir()).outcome == Outcome::heldElsewhere;
                  FolderLock::Release();
                  const bool otherTaken = FolderLock::Take(other.Path()).outcome == Outcome::taken;
                  FolderLock::Release();
                  return refused && otherTaken && !Files::Exists(LockIn(other.Path())) ? 0 : 1;
              }),
              0);
    EXPECT_EQ(Lock(), held);

    FolderLock::Release();
    EXPECT_FALSE(Lock());
    EXPECT_EQ(InAChild([] { return FolderLock::Take(Files::DataDir()).outcome == Outcome::taken ? 0 : 1; }), 0);
}

// Letting go, in order or from a signal handler, deletes the lock file this process took and nothing else: not a
// lock that came in its place, nor, from a forked child, the parent's.
TEST(FolderLock, LettingGoDeletesOnlyTheLockThisProcessTook) {
    const std::string path = LockIn(Files::DataDir());
    for (const auto letGo : {FolderLock::Release, FolderLock::ReleaseFromSignalHandler}) {
        ASSERT_EQ(FolderLock::Take(Files::DataDir()).outcome, Outcome::taken);
        EXPECT_EQ(InAChild([&] {
                      letGo();
                      return 0;
                  }),
                  0);
        EXPECT_TRUE(Lock()) << "a forked child deleted its parent's lock";
        letGo();
        EXPECT_FALSE(Lock());
        FolderLock::Release();

        ASSERT_EQ(FolderLock::Take(Files::DataDir()).outcome, Outcome::taken);
        // Removed by hand while the game plays, and taken by another launch since.
        ASSERT_TRUE(Files::Remove(path));
        ASSERT_TRUE(Files::Write(path, "4711\ninkyears\n\n"));
        letGo();
        EXPECT_EQ(Lock(), "4711\ninkyears\n\n") << "another launch's lock was deleted";
        FolderLock::Release();
        ASSERT_TRUE(Files::Remove(path));
    }
}

// Whatever lies in the lock file's place that no launch can hold is named for what it is, never taken for a running
// game nor waited on, and left as it was; a lock that no launch holds is taken over whoever owns it, when this user
// may remove it. Nothing beside the lock file is opened or removed, whatever it is.
TEST(FolderLock, WhatNoLaunchHoldsIsNamedAndLeftAloneOrTakenOver) {
    namespace fs = std::filesystem;
    const std::string folder = Files::DataDir();
    const std::string path = LockIn(folder);
    const std::string dead = LockOfALaunchThatDied();
    ASSERT_TRUE(Files::Remove(path));
    const auto toCome = [&path] {
        fs::last_write_time(path, fs::file_time_type::clock::now() + std::chrono::hours(5));
    };
    const auto unreadable = [&path](const std::string& lock) {
        ASSERT_TRUE(Files::Write(path, lock));
        fs::permissions(path, fs::perms::none);
    };
    // Left by a launch run by root, and so root's and not this user's to write.
    const auto leftByRoot = [&](const std::string& at) {
        ASSERT_TRUE(Files::Write(at, dead));
        fs::permissions(
            at, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
        fs::last_write_time(at, fs::file_time_type::clock::now() - std::chrono::hours(5));
    };
    using FolderLock::LeftOver;
    const struct {
        const char* what;
        std::function<void()> make;
        Outcome outcome;
        LeftOver leftOver;
        const char* named;
    } cases[] = {
        {"a folder", [&] { fs::create_directories(path + "/kept"); }, Outcome::leftOver, LeftOver::folder, "a folder"},
        {"a link to nothing", [&] { fs::create_symlink(folder + "/gone", path); }, Outcome::leftOver,
         LeftOver::danglingLink, "a link to nothing"},
        {"a link to a lock left over",
         [&] {
             leftByRoot(folder + "/elsewhere.lock");
             fs::create_symlink(folder + "/elsewhere.lock", path);
         },
         Outcome::leftOver, LeftOver::link, "a link to "},
        {"a lock this user may not read", [&] { unreadable("1\n"); }, Outcome::leftOver, LeftOver::unreadable,
         "cannot be read"},
        {"a lock this user may not read, written in the future",
         [&] {
             unreadable("");
             toCome();
         },
         Outcome::leftOver, LeftOver::unreadable, "cannot be read"},
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0); }, Outcome::leftOver, LeftOver::notAFile,
         "a named pipe"},
        {"a link to a device", [&] { fs::create_symlink("/dev/zero", path); }, Outcome::leftOver, LeftOver::link,
         "a link to /dev/zero"},
        {"a file far larger than a lock, written long ago",
         [&] {
             ASSERT_TRUE(Files::Write(path, std::string(1 << 20, '7')));
             fs::permissions(path, fs::perms::all);
             fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(5));
         },
         Outcome::leftOver, LeftOver::notAFile, "a large file"},
        {"a lock left empty, written in the future",
         [&] {
             ASSERT_TRUE(Files::Write(path, ""));
             fs::permissions(path, fs::perms::all);
             toCome();
         },
         Outcome::taken, LeftOver::none, ""},
        {"a lock that a launch run by root left", [&] { leftByRoot(path); }, Outcome::taken, LeftOver::none, ""},
        {"a lock that a launch run by root left in a folder where only an entry's owner may remove it",
         [&] {
             leftByRoot(path);
             fs::permissions(folder, fs::perms::sticky_bit, fs::perm_options::add);
         },
         Outcome::leftOver, LeftOver::unremovable, "may not remove"},
        // Earlier versions mark their removal of a lock left over with a file beside it, and that one's removal with
        // another: whatever lies there is none of this launch's business.
        {"a link to a lock left over where an earlier version marks its removal of the lock",
         [&] {
             leftByRoot(path);
             leftByRoot(folder + "/elsewhere.lock");
             fs::create_symlink(folder + "/elsewhere.lock", path + ".rmlock");
         },
         Outcome::taken, LeftOver::none, ""},
        {"a named pipe two removals deep",
         [&] {
             leftByRoot(path);
             leftByRoot(path + ".rmlock");
             ASSERT_EQ(::mkfifo((path + ".rmlock.rmlock").c_str(), 0666), 0);
         },
         Outcome::taken, LeftOver::none, ""},
        {"a file of a gigabyte two removals deep",
         [&] {
             leftByRoot(path);
             leftByRoot(path + ".rmlock");
             ASSERT_TRUE(Files::Write(path + ".rmlock.rmlock", dead));
             fs::resize_file(path + ".rmlock.rmlock", std::uintmax_t{1} << 30);
         },
         Outcome::taken, LeftOver::none, ""},
    };
    // A user other than root, who may read anything: the folder is opened to all for it.
    const bool asRoot = ::geteuid() == 0;
    for (const auto& leftOver : cases) {
        SCOPED_TRACE(leftOver.what);
        fs::permissions(folder, fs::perms::all);
        leftOver.make();
        const auto before = fs::symlink_status(path).type();
        const std::vector<std::string> beside = EntriesBeside(folder);
        // The outcome, the kind and whether the reason names the file and what it is (or, taken, whether the lock now
        // names this process), told from a child that takes the folder as another user when this one is root.
        const int told = InAChild([&] {
            // Nothing in the lock file's place or beside it may keep a start waiting.
            ::alarm(20);
            if (asRoot && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 99;
            const FolderLock::Result result = FolderLock::Take(folder);
            const bool named = result.outcome == Outcome::taken
                                   ? Lock().value_or("").starts_with(ThisProcess() + "\n")
                                   : result.reason.find(path) != std::string::npos &&
                                         result.reason.find(leftOver.named) != std::string::npos;
            FolderLock::Release();
            return static_cast<int>(result.outcome) * 16 + static_cast<int>(result.leftOver) * 2 + (named ? 1 : 0);
        });
        ASSERT_NE(told, 99) << "cannot take the folder as another user";
        EXPECT_EQ(told >> 4, static_cast<int>(leftOver.outcome));
        EXPECT_EQ((told >> 1) & 7, static_cast<int>(leftOver.leftOver));
        EXPECT_EQ(told & 1, 1) << "the reason does not name the file and what it is, or the lock taken is not ours";
        if (leftOver.outcome == Outcome::leftOver) {
            EXPECT_EQ(fs::symlink_status(path).type(), before) << "it was not left as it was";
        }
        EXPECT_EQ(EntriesBeside(folder), beside) << "what lies beside the lock was changed";
        EXPECT_EQ(leftOver.outcome == Outcome::taken, !fs::exists(fs::symlink_status(path)));
        fs::permissions(folder, fs::perms::all);
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
    }
}

// Earlier versions of the game took the folder with Qt's lock file, in the same place and with the same lines, and may
// still be played over it: a game of either kind keeps the other out while it runs, also from a user who may not
// write its lock, and the lock that a game killed left is taken over by the other.
TEST(FolderLock, EarlierVersionsAndThisOneKeepEachOtherOutAndTakeOverWhatTheOtherLeft) {
    const std::string path = LockIn(Files::DataDir());
    const std::function<bool()> thisVersion = [] {
        return FolderLock::Take(Files::DataDir()).outcome == Outcome::taken;
    };
    // As they took it: a lock whose process is gone, or that no process holds natively, is removed and taken anew.
    const std::function<bool()> anEarlierVersion = [path] {
        static std::optional<QLockFile> lock;
        lock.emplace(QString::fromStdString(path));
        lock->setStaleLockTime(0);
        return lock->tryLock(0) || (lock->removeStaleLockFile() && lock->tryLock(0));
    };
    const struct {
        const char* what;
        std::function<bool()> holds;
        std::function<bool()> takes;
        bool asAnotherUser;
    } cases[] = {
        {"this version, then this version", thisVersion, thisVersion, false},
        {"this version, then an earlier one", thisVersion, anEarlierVersion, false},
        {"an earlier version, then this one", anEarlierVersion, thisVersion, false},
        {"this version, then this one as a user who may not write the lock", thisVersion, thisVersion, true},
        {"an earlier version, then this one as a user who may not write the lock", anEarlierVersion, thisVersion, true},
    };
    const bool asRoot = ::geteuid() == 0;
    std::filesystem::permissions(Files::DataDir(), std::filesystem::perms::all);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        Holder holder(each.holds);
        const std::optional<std::string> held = Lock();
        ASSERT_TRUE(held);
        const auto taken = [&] {
            return InAChild([&] {
                ::alarm(20);
                if (each.asAnotherUser && asRoot && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 99;
                return each.takes() ? 1 : 0;
            });
        };
        EXPECT_EQ(taken(), 0) << "taken while a game holds it";
        EXPECT_EQ(Lock(), held) << "the lock of a game that holds the folder was changed";
        holder.Kill();
        EXPECT_EQ(taken(), 1) << "the lock that a game killed left was not taken over";
        EXPECT_NE(Lock(), held);
        Files::Remove(path);
    }
}

// An earlier game removes a lock left over as Qt does: it opens the file, takes its flock and unlinks it by its name.
// One that opened the file a moment before this version took it over may not go on to remove the lock in its place.
TEST(FolderLock, AnEarlierGameThatOpenedALockLeftOverMayNotRemoveTheOneThatReplacedIt) {
    const std::string path = LockIn(Files::DataDir());
    ASSERT_FALSE(LockOfALaunchThatDied().empty());
    const int opened = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(opened, 0);
    ASSERT_EQ(FolderLock::Take(Files::DataDir()).outcome, Outcome::taken);
    EXPECT_NE(::flock(opened, LOCK_EX | LOCK_NB), 0) << "the earlier game may remove the lock that took its place";
    ::close(opened);
    FolderLock::Release();
}
