#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <filesystem>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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

std::string ThisProcess() {
    return std::to_string(::getpid());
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

// Whatever lies in the lock file's place that no launch can hold is named for what it is, never taken for a running
// game nor waited on, and left as it was; an empty lock that bears a time to come is being written by no launch, and is
// taken over.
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
        {"a named pipe where Qt marks its removal of a lock left over",
         [&] {
             ASSERT_TRUE(Files::Write(path, dead));
             fs::permissions(path, fs::perms::all);
             fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(5));
             ASSERT_EQ(::mkfifo((path + ".rmlock").c_str(), 0666), 0);
         },
         Outcome::leftOver, LeftOver::notAFile, "a named pipe"},
        {"a link to a device", [&] { fs::create_symlink("/dev/zero", path); }, Outcome::leftOver, LeftOver::notAFile,
         "a device"},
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
    };
    // A user other than root, who may read anything: the folder is opened to all for it.
    fs::permissions(folder, fs::perms::all);
    const bool asRoot = ::geteuid() == 0;
    for (const auto& leftOver : cases) {
        SCOPED_TRACE(leftOver.what);
        leftOver.make();
        const auto before = fs::symlink_status(path).type();
        // The outcome, the kind and whether the reason names the file and what it is, told from a child that takes
        // the folder as another user when this one is root.
        const int told = InAChild([&] {
            // Nothing in the lock file's place may keep a start waiting.
            ::alarm(20);
            if (asRoot && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 99;
            const FolderLock::Result result = FolderLock::Take(folder);
            const bool named = result.reason.find(path) != std::string::npos &&
                               result.reason.find(leftOver.named) != std::string::npos;
            FolderLock::Release();
            return static_cast<int>(result.outcome) * 16 + static_cast<int>(result.leftOver) * 2 +
                   (named || result.outcome == Outcome::taken ? 1 : 0);
        });
        ASSERT_NE(told, 99) << "cannot take the folder as another user";
        EXPECT_EQ(told >> 4, static_cast<int>(leftOver.outcome));
        EXPECT_EQ((told >> 1) & 7, static_cast<int>(leftOver.leftOver));
        EXPECT_EQ(told & 1, 1) << "the reason does not name the file and what it is";
        if (leftOver.outcome == Outcome::leftOver) {
            EXPECT_EQ(fs::symlink_status(path).type(), before) << "it was not left as it was";
        }
        EXPECT_EQ(leftOver.outcome == Outcome::taken, !fs::exists(fs::symlink_status(path)));
        fs::remove_all(path);
        fs::remove(path + ".rmlock");
    }
}
