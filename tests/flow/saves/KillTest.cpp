#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "../FlowTest.h"
#include "playtest/Process.h"

using namespace FlowTest;

namespace {

// How often the game is killed; INKYEARS_KILLS asks for a longer run.
int Kills() {
    const char* asked = std::getenv("INKYEARS_KILLS");
    return asked ? std::max(1, std::atoi(asked)) : 12;
}

// Continues the newest slot and plays on, saving every game hour, until it is killed. INKYEARS_NO_EXCHANGE saves as
// on a file system that cannot exchange two folders.
[[noreturn]] void PlayAndSaveForEver() {
    Files::PretendExchangeUnsupported(std::getenv("INKYEARS_NO_EXCHANGE") != nullptr);
    Setups::Launch();
    StartNew::S->GoaheadGame();
    for (;;) {
        Setups::PassHours(1);
        ArchiveMgr::S->AutoSave("测试");
    }
}

// The next launch continues the game wholly: a role, no warning, an account file that decodes, and the slot listed
// by the summary of the very save it continues.
void ExpectAWholeSave(int kill) {
    EXPECT_TRUE(Process::RunApart([] {
        Setups::Launch();
        const std::optional<ArchiveMsg> listed = ArchiveMgr::S->archiveMsgs[0];
        StartNew::S->GoaheadGame();
        Player::Step();
        if (!RoleDataModel::Instance().InitOk) throw Player::Failure("the slot did not load");
        Player::ExpectAbsent("警告");
        RoleData::PublicData account;
        if (!account.ParseFromString(Files::Read(PathConstant::GetPublicDataPath()).value_or(""))) {
            throw Player::Failure("the account file does not decode");
        }
        if (Role::Name != "墨小白") throw Player::Failure("the role lost its name");
        ASSERT_TRUE(listed);
        EXPECT_EQ(listed->playTime, fmt::format("{}年{}月{}日", Main::Year(), Main::Moon, Main::Day));
        EXPECT_EQ(listed->roleMoney, Main::Money());
    })) << "after kill "
        << kill;
}

}  // namespace

TEST(Saves, AGameKilledAtAnyMomentLeavesAWholeSave) {
    ASSERT_TRUE(Process::RunApart([] {
        Setups::StartRole({.money = 5000});
        ArchiveMgr::S->AutoSave("测试");
    }));
    std::mt19937 dice(20261228);
    for (int kill = 0; kill < Kills(); ++kill) {
        std::fflush(nullptr);
        const pid_t game = ::fork();
        if (game == 0) PlayAndSaveForEver();
        ASSERT_GT(game, 0);
        // Starting up takes a few tenths of a second, so some kills land there and most in the saving loop.
        std::this_thread::sleep_for(std::chrono::milliseconds(100 + dice() % 1200));
        ::kill(game, SIGKILL);
        int status = 0;
        ::waitpid(game, &status, 0);
        ExpectAWholeSave(kill);
        if (HasFailure()) break;
    }
}
