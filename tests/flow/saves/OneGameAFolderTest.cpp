#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>

#include "../FlowTest.h"
#include "app/CommandLine.h"
#include "engine/core/FolderLock.h"
#include "playtest/Process.h"
#include "shell/startup/AlreadyOpen.h"

using namespace FlowTest;

namespace {

std::string LockFile() {
    return Files::DataDir() + "/" + engine::FolderLock::fileName;
}

// Every file of the data folder, by its path inside it.
std::map<std::string, std::string> FolderBytes() {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Files::DataDir())) {
        if (!entry.is_regular_file()) continue;
        files[std::filesystem::relative(entry.path(), Files::DataDir())] = Files::Read(entry.path()).value_or("?");
    }
    return files;
}

// A game in a process of its own: it starts a writer, saves her, says so on `ready`, and then `holds`. The test keeps
// no end of `ready` to write to, so that a game that ends first is seen rather than waited for.
pid_t LaunchAGame(int ready, const std::function<void()>& holds) {
    std::fflush(nullptr);
    const pid_t game = ::fork();
    if (game != 0) {
        ::close(ready);
        return game;
    }
    const bool played = Process::Run([&] {
        Setups::StartRole({.money = 5000});
        ArchiveMgr::S->AutoSave("测试");
        Files::FinishBackground();
        const char word = 1;
        if (::write(ready, &word, 1) != 1) throw Player::Failure("the test was not told");
        holds();
    });
    std::fflush(nullptr);
    ::_exit(played ? 0 : 1);
}

void AwaitWord(int from) {
    char word = 0;
    ASSERT_EQ(::read(from, &word, 1), 1) << "the game ended before it held the folder";
}

// The next launch goes on with the writer.
void ExpectTheGameContinues() {
    EXPECT_TRUE(Process::RunApart([] {
        Setups::Launch();
        StartNew::S->GoaheadGame();
        Player::Step();
        if (!RoleDataModel::Instance().InitOk || Role::Name != "墨小白") throw Player::Failure("the writer is lost");
    }));
}

}  // namespace

TEST(OneGameAFolder, ASecondLaunchIsToldAndGoneAndTheFirstPlaysOn) {
    int ready[2];
    int go[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(go), 0);
    const pid_t first = LaunchAGame(ready[1], [&] {
        // The game keeps no end to write to either, so that it is not left waiting when the test stops early.
        ::close(go[1]);
        char word = 0;
        if (::read(go[0], &word, 1) != 1) throw Player::Failure("the test gave no word");
        Setups::PassHours(1);
        if (!ArchiveMgr::S->QuitAndSave()) throw Player::Failure("the first game could not save after the second");
    });
    AwaitWord(ready[0]);
    const auto before = FolderBytes();
    ASSERT_TRUE(before.contains(engine::FolderLock::fileName));

    const struct {
        const char* how;
        std::function<bool()> refused;
        std::string told;
    } secondLaunches[] = {
        {"playtest's launch", [] { return !Process::RunApart([] { Setups::StartRole({.money = 1}); }); },
         std::string("playtest: ") + AlreadyOpen::notice + "\n"},
        {"the start-up that the game and playtest share",
         [first] {
             std::fflush(nullptr);
             const pid_t child = ::fork();
             if (child == 0) {
                 const CommandLine line = CommandLine::Parse({"--data-dir", Files::DataDir()}, {"--data-dir"}, {});
                 const auto refusal = ApplySurroundings(line, "");
                 // The window names the game that runs.
                 ::_exit(refusal && refusal->alreadyOpen && refusal->reason == AlreadyOpen::notice &&
                                 refusal->holder == first
                             ? 0
                             : 1);
             }
             int status = 0;
             return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
         },
         ""},
    };
    for (const auto& second : secondLaunches) {
        SCOPED_TRACE(second.how);
        testing::internal::CaptureStderr();
        EXPECT_TRUE(second.refused());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), second.told);
        EXPECT_EQ(FolderBytes(), before);
    }

    ASSERT_EQ(::write(go[1], "1", 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(first, &status, 0), first);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the first game did not play on";
    EXPECT_FALSE(Files::Exists(LockFile())) << "the first game kept the folder after it ended";
    for (const int end : {ready[0], go[0], go[1]}) ::close(end);
    ExpectTheGameContinues();
}

TEST(OneGameAFolder, AGameKilledLeavesNoLockThatKeepsTheNextLaunchOut) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t game = LaunchAGame(ready[1], [] {
        for (;;) ::pause();
    });
    AwaitWord(ready[0]);
    ::kill(game, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(game, &status, 0), game);
    ::close(ready[0]);
    ASSERT_TRUE(Files::Exists(LockFile())) << "the killed game left no lock to test with";

    ExpectTheGameContinues();
    EXPECT_FALSE(Files::Exists(LockFile()));
}
