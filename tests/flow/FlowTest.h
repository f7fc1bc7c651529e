#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "flow/clock/Main.h"
#include "flow/loading/StartNew.h"
#include "flow/saves/ArchiveMgr.h"
#include "flow/saves/SlotFolder.h"
#include "flow/title/MainMenuPanel.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "records/RoleDataModel.h"
#include "rules/role/Role.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/PathConstant.h"

// Steps that the tests of the clock, the loader and the saves share.
namespace FlowTest {

inline RoleData::RoleInfo& Record() {
    return RoleDataModel::Instance().GetRoleInfo();
}

inline std::string SlotFile(int slot, const char* name) {
    return PathConstant::GetFileSavePathByIndex(slot, name);
}

inline SlotFolder::Contents SlotFiles(int slot) {
    return SlotFolder::Read(PathConstant::GetArchiveSavePath(slot));
}

// Every file under a folder, by its path there.
inline SlotFolder::Contents Tree(const std::string& folder, const std::string& prefix = "") {
    SlotFolder::Contents files;
    for (const std::string& name : Files::List(folder)) {
        const std::string path = folder + "/" + name;
        if (Files::IsFolder(path)) {
            files.merge(Tree(path, prefix + name + "/"));
        } else {
            files[prefix + name] = Files::Read(path).value();
        }
    }
    return files;
}

inline bool OnTitle() {
    return MainMenuPanel::S && !RoleDataModel::Instance().InitOk;
}

inline void CloseDialogs() {
    PanelMgr::Instance().CloseAllPanel(PanelMgr::Instance().GetPanelParent(PanelParentType::None));
}

// The two ways into a saved game by taps: 继续游戏 on the title, which opens the slot saved last, and 载入 in the slot
// list, which opens `slot` (counted from 0).
struct WayIn {
    std::string what;
    std::function<void()> enter;
};
inline std::vector<WayIn> WaysIn(int slot) {
    return {
        {"from the title", [] { Player::Tap("继续游戏"); }},
        {"slot " + std::to_string(slot + 1) + " from the slot list",
         [slot] {
             Player::Tap("btn_manageSave");
             Player::Tap("Content/" + std::to_string(slot));
             Player::Tap("LoadBtn");
         }},
    };
}

inline void SaveAndQuit() {
    ArchiveMgr::S->QuitAndSave();
    Player::Wait(0.1F);
}

// Saves another writer's game in the second slot, then plays one in the first up to a finished book, and leaves it in
// play: a slot whose files another game could be mistaken for.
inline void PlayBesideAnotherWriter() {
    Setups::StartRole({.name = "另一位", .slot = 1});
    SaveAndQuit();
    Setups::StartRole();
    Setups::StartSerial().NowZiShu = 0;
    Setups::WriteChapters(2);
    Setups::FinishBook();
}

// Begins a new game from the title by taps, past the comic and character creation, up to the game itself.
inline void BeginNewGame(const std::string& name) {
    StartNew::S->CheckSaves();
    Player::Tap("btn_skip");
    Player::Until("创建角色");
    Player::Tap("Pname");
    Player::Type(name);
    Player::Tap("btn_create");
    Player::Wait(0.5F);
    Setups::DismissNotices();
}

// Passes the midnight that ends that day.
inline void EndDay(int day) {
    Main::Day = day;
    Main::S->SetTime(23);
    Setups::PassHours(1);
}

// From now on the process is killed, as by the system, at the first changing file operation for which `here` answers
// true, before the operation.
inline void KillWhen(std::function<bool(const std::string& path)> here) {
    Files::SetGate([here = std::move(here)](const std::string& path) {
        if (here(path)) ::raise(SIGKILL);
        return true;
    });
}

// Plays in a child process, and answers whether a kill ended it; the calling process must not have started the
// engine. A play that ends by itself, or fails, answers false.
inline bool EndsInAKill(const std::function<void()>& play) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        play();
        std::_Exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace FlowTest
