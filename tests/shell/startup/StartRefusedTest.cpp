#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/FolderLock.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/device/Desktop.h"
#include "playtest/Player.h"
#include "playtest/Process.h"
#include "shell/startup/AlreadyOpen.h"
#include "shell/startup/StartRefused.h"

namespace {

namespace fs = std::filesystem;
namespace Files = engine::Files;

// What a start on `folder` is refused with, asked in a child that is another user than root, who may read anything.
struct Told {
    bool refused = false;
    bool alreadyOpen = false;
    bool named = false;  // The notice names `named` and the lock file's path.
};
Told StartAsAnotherUser(const std::string& folder, const std::string& named) {
    int answer[2];
    if (::pipe(answer) != 0) return {};
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(1);
        const auto refusal = ApplySurroundings(CommandLine::Parse({"--data-dir", folder}, {"--data-dir"}, {}), "");
        const std::string lock = folder + "/" + engine::FolderLock::fileName;
        const Told told{.refused = refusal.has_value(),
                        .alreadyOpen = refusal && refusal->alreadyOpen,
                        .named = refusal && refusal->notice.find(named) != std::string::npos &&
                                 refusal->notice.find(lock) != std::string::npos &&
                                 refusal->notice.find("已在运行") == std::string::npos};
        ::_exit(::write(answer[1], &told, sizeof told) == sizeof told ? 0 : 1);
    }
    ::close(answer[1]);
    Told told;
    const bool heard = ::read(answer[0], &told, sizeof told) == sizeof told;
    ::close(answer[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return heard ? told : Told{};
}

}  // namespace

// A lock file's place that holds what no game can hold is named, with what to do, and never told as a running game;
// whatever lies there is left as it was.
TEST(StartRefused, ALockNoGameHoldsIsNamedAndNeverARunningGame) {
    const engine::TemporaryFolder scratch;
    const std::string folder = scratch.Path() + "/data";
    const std::string lock = folder + "/" + engine::FolderLock::fileName;
    const auto unreadable = [&lock] {
        ASSERT_TRUE(Files::Write(lock, "4711\n"));
        fs::permissions(lock, fs::perms::none);
    };
    const struct {
        const char* what;
        std::function<void()> make;
        const char* named;
    } leftOvers[] = {
        {"a folder", [&] { fs::create_directories(lock + "/kept"); }, "是一个文件夹"},
        {"a link to nothing", [&] { fs::create_symlink(folder + "/gone", lock); }, "指向不存在文件的链接"},
        {"a link to a lock",
         [&] {
             ASSERT_TRUE(Files::Write(folder + "/elsewhere.lock", "4711\ninkyears\n\n"));
             fs::create_symlink(folder + "/elsewhere.lock", lock);
         },
         "是一个链接"},
        {"a lock left over that only its owner may remove",
         [&] {
             ASSERT_TRUE(Files::Write(lock, "999999999\ninkyears\n\n"));
             fs::permissions(folder, fs::perms::sticky_bit, fs::perm_options::add);
         },
         "没有权限删除"},
        {"unreadable", unreadable, "没有权限读取"},
        {"unreadable, written in the future",
         [&] {
             unreadable();
             fs::last_write_time(lock, fs::file_time_type::clock::now() + std::chrono::hours(30));
         },
         "没有权限读取"},
    };
    fs::permissions(scratch.Path(), fs::perms::all);
    for (const auto& leftOver : leftOvers) {
        SCOPED_TRACE(leftOver.what);
        ASSERT_TRUE(Files::MakeFolder(folder));
        fs::permissions(folder, fs::perms::all);
        leftOver.make();
        const Told told = StartAsAnotherUser(folder, leftOver.named);
        EXPECT_TRUE(told.refused);
        EXPECT_FALSE(told.alreadyOpen);
        EXPECT_TRUE(told.named) << "the notice does not name the file and what it is";
        EXPECT_TRUE(fs::exists(fs::symlink_status(lock))) << "the lock's place was cleared";
        fs::remove_all(folder);
    }
}

// The refused start's window tells the player why until the player quits; the window of a running game names its
// process.
TEST(StartRefused, EachWindowTellsItsReason) {
    EXPECT_TRUE(Process::RunApart([] {
        StartRefused::reason = "存档文件夹磁盘空间不足，游戏无法启动：\n/某处/存档\n请腾出一些磁盘空间后再启动游戏。";
        Scene::Load("StartRefused");
        Player::Wait(0.5F);
        Player::Expect("启动失败");
        Player::Expect("磁盘空间不足");
        Player::Expect("/某处/存档");
        Player::Wait(30);
        EXPECT_FALSE(engine::Desktop::QuitRequested()) << "closed before the player read it";
        Player::Tap("退出游戏");
        EXPECT_TRUE(engine::Desktop::QuitRequested());
    }));
    EXPECT_TRUE(Process::RunApart([] {
        AlreadyOpen::holder = 4711;
        Scene::Load("AlreadyOpen");
        Player::Wait(0.5F);
        Player::Expect("笔耕五年已在运行（进程4711）");
    }));
}

// A folder that a game on another machine holds is told as that machine's, not as a game running here.
TEST(StartRefused, AFolderHeldOnAnotherMachineNamesIt) {
    const engine::TemporaryFolder scratch;
    const std::string folder = scratch.Path();
    std::fflush(nullptr);
    const pid_t died = ::fork();
    if (died == 0) ::_exit(engine::FolderLock::Take(folder).outcome == engine::FolderLock::Outcome::taken ? 0 : 1);
    ::waitpid(died, nullptr, 0);
    const std::string lock = folder + "/" + engine::FolderLock::fileName;
    std::string content = Files::Read(lock).value_or("");
    // Its lines are the process, the program, the machine's name, its id and its boot.
    std::vector<std::string> lines;
    for (std::string rest = content; !rest.empty();) {
        lines.push_back(rest.substr(0, rest.find('\n')));
        rest = rest.find('\n') == std::string::npos ? "" : rest.substr(rest.find('\n') + 1);
    }
    ASSERT_GE(lines.size(), 4U);
    lines[2] = "another-desk";
    lines[3] = "0123456789abcdef";
    content.clear();
    for (const std::string& line : lines) content += line + "\n";
    ASSERT_TRUE(Files::Write(lock, content));

    const auto refusal = ApplySurroundings(CommandLine::Parse({"--data-dir", folder}, {"--data-dir"}, {}), "");
    ASSERT_TRUE(refusal);
    EXPECT_FALSE(refusal->alreadyOpen);
    EXPECT_NE(refusal->notice.find("another-desk"), std::string::npos) << refusal->notice;
    EXPECT_NE(refusal->notice.find(folder), std::string::npos) << refusal->notice;
    EXPECT_EQ(Files::Read(lock), content);
}
