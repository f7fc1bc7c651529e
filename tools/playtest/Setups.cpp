/*
 * Puts the game into a known state by writing its singletons and static fields directly, then
 * steps Player so that frames run on the result. Order matters in StartRole: the scene is up
 * before the role's choices are set, the choices are set before the events that make the role, and
 * money and fans come after those. The extremes flag is never cleared once set; StartRole reads it
 * here, and the book setups ask through UsingExtremes.
 */
#include "playtest/Setups.h"

#include <algorithm>
#include <limits>

#include "config/DataTable.h"
#include "flow/clock/Main.h"
#include "flow/loading/InitRoleCommand.h"
#include "flow/saves/ArchiveMgr.h"
#include "flow/tutorial/NewGuideManager.h"
#include "home/state/HouseManage.h"
#include "platform/sdk/SDKManager.h"
#include "playtest/Player.h"
#include "records/RoleDataModel.h"
#include "rules/creation/RoleCreat.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/events/EventCenter.h"
#include "shell/guides/Guide.h"
#include "shell/notices/EventMake.h"
#include "shell/startup/Game.h"

namespace Setups {
namespace {

bool extremes = false;

// The most money the purse holds, and the most fans that the game still shows as a figure.
constexpr std::int64_t mostMoney = std::numeric_limits<std::int64_t>::max() - 1'000'000;
constexpr std::int64_t mostShownFans = 99'999'999'999;

void FinishTutorial() {
    constexpr int done = 2;
    auto& tutorial = *RoleDataModel::Instance().GetRoleInfo().mutable_newguidedata();
    // Only steps already in the record are marked; none are added.
    std::ranges::fill(*tutorial.mutable_accomplishstatus(), done);
    NewGuideManager::Instance().Init();
}

}  // namespace

void Launch() {
    if (Scene::Name() == Game::gameScene) return;
    Prefs::SetInt(SDKManager::verifiedKey, 1);
    Scene::Load("Start");
    Player::WaitUntil([] { return Scene::Name() == Game::gameScene; }, "the title");
    Player::Wait(0.1F);
}

void UseExtremes() {
    extremes = true;
}

bool UsingExtremes() {
    return extremes;
}

void StartRole(const RoleOptions& asked) {
    RoleOptions options = asked;
    // Extremes override the caller's gender, name and money; the other options stand.
    if (extremes) {
        options.gender = 1;
        options.name = longestPenName;
        options.money = mostMoney;
    }
    Launch();
    RoleCreat::curGender = options.gender;
    RoleCreat::curDifficulty = options.difficulty;
    RoleCreat::curCareer = &DataTable::CareerNameList().at(options.career);
    Role::Name = options.name;
    ArchiveMgr::S->OpenArchiveNum = options.slot;
    if (options.skipTutorial) Guide::S->Guides.assign(DataTable::GuideNameList().size(), 1);

    HouseManage::S->CreatHouse();
    Scene::Find("Canvas/MainMenu").Destroy();
    EventCenter::Call<EventDef::InitRole>(InitRoleCommand::newRole);
    EventCenter::Call<EventDef::MainPanel>({.type = TheMessageType::ShowBookPage});
    if (options.skipTutorial) FinishTutorial();
    // Read after the role is made: with no amount asked for, the money it starts with is put back
    // unchanged.
    Main::S->RestoreMoney(options.money.value_or(Main::Money()));
    if (extremes) RoleManager::Instance().AddFans(static_cast<double>(mostShownFans));
    Player::Step();
}

void DismissNotices() {
    // The check does the closing itself: each time it is asked with a notice up, it closes that
    // one and answers false, so the wait goes on to the next.
    Player::WaitUntil(
        [] {
            if (!EventMake::S || !EventMake::S->IsOnScreen()) return true;
            if (Scene::Find("Events").ChildCount() > 0) return true;
            EventMake::S->TongzhiPre->Clseo();
            return false;
        },
        "the notices to close");
}

void PassHours(int hours) {
    for (; hours > 0; --hours) {
        DismissNotices();
        const int before = Main::TimeShow();
        Player::Step(Main::sleepTime);
        // If the step moved the clock, the hour is done; otherwise it is forced by turning the
        // flow on and ticking by hand.
        if (Main::TimeShow() != before) continue;
        Main::TimeFlow = true;
        Main::S->TimeTick(Main::sleepTime);
        Player::Step(0);
    }
}

void WatchVideo() {
    // Without this first wait the second would pass at once, before a video has appeared.
    Player::WaitUntil([] { return bool(Scene::Find("VideoCard")); }, "a video", 1);
    Player::WaitUntil([] { return !Scene::Find("VideoCard"); }, "the video's end");
    Player::Wait(0.1F);
}

}  // namespace Setups
