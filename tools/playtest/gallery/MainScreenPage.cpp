/*
 * Shoots the title, the opening comic and the main screen in its various states, from the first
 * day to a serial with news on its buttons. Each page has Setups bring the game to a starting
 * point, adds what it wants to show, and waits for the screen to settle before the shot. What play
 * would take long to reach is written straight into the records or the clock, or sent as the
 * events that the main screen's parts listen to.
 */
#include "config/DataTable.h"
#include "flow/clock/Main.h"
#include "home/state/LevelUp.h"
#include "playtest/Gallery.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "records/RoleDataModel.h"
#include "rules/manager/RoleManager.h"
#include "shell/events/EventCenter.h"
#include "shell/util/CGameTime.h"

namespace {

void Send(const MainPanelMessage& message) {
    EventCenter::Call<EventDef::MainPanel>(message);
}

// Everything that comes and goes along the edges, at once.
void CrowdTheScreen() {
    RoleDataModel& model = RoleDataModel::Instance();
    // The flag is set before the event goes out, so that whoever handles the event already finds
    // it unlocked.
    model.GetPublicData().mutable_goldfingerdata()->set_unlocked(true);
    EventCenter::Call<EventDef::OnGFLotteryInitAtMainPanel>();
    EventCenter::Call<EventDef::OnRdmEncounterBtnShowOrHide>(true);
    Player::Wait(1);

    // Both kinds of upgrade are marked on LevelUp before their progress messages are sent. The
    // fractions 0.7 and 0.4 leave each of them part of the way through.
    LevelUp::S->JiajuCurUpIdList = {10035, 10031};
    LevelUp::S->HouseLevel = true;
    Send({.type = TheMessageType::FurnitureProcess, .process = 0.7F});
    Send({.type = TheMessageType::HouseProcess, .process = 0.4F});
    Send({.type = TheMessageType::ChangeEnergy, .energyNum = 28});
    EventCenter::Call<EventDef::PushTipOnOpenCellPhoneBtn>("你有一封新邮件，快来看看吧！");
}

}  // namespace

GALLERY_PAGE(title) {
    Setups::Launch();
    Gallery::Shot("menu");
    // Where its scene comes to rest once it has played.
    Player::Wait(20);
    Gallery::Shot("still");
    Player::Tap("btn_ageFitTips");
    Gallery::Shot("age-notice");
}

GALLERY_PAGE(comic) {
    Setups::Launch();
    Player::Tap("开始游戏");
    for (const char* page : {"1", "2", "3", "4"}) {
        // The shot comes after a page's third tap and before the two-second wait, so the next
        // page's taps fall only once that wait is over. Four pages make twelve taps.
        for (int picture = 0; picture < 3; ++picture) Player::TapAt({0, 0});
        Gallery::Shot(page);
        Player::Wait(2);
    }
}

GALLERY_PAGE(mainscreen) {
    Setups::StartRole();
    Gallery::Shot("first-day");
}

GALLERY_PAGE(mainscreen_writing) {
    Setups::StartDraft();
    Player::Tap("btn_Draft");
    Setups::PassHours(5);
    Player::Wait(1);
    Gallery::Shot("draft");
    Player::Tap("btn_roleTag");
    Gallery::Shot("role-page");
}

// What the player looks at for most of the game: a serial on its way.
GALLERY_PAGE(mainscreen_serial) {
    Setups::StartSerial();
    Setups::WriteChapters(3);
    Setups::DismissNotices();
    Player::Wait(1);
    Gallery::Shot("chapters");
}

GALLERY_PAGE(mainscreen_crowded) {
    Setups::StartRole({.gender = 1, .money = 123456789, .name = "江南烟雨小楼"});
    RoleManager::Instance().AddFans(2345678);
    // The date is written directly to its fields, so UpdateDay must run after both for the new day
    // to be taken up. The ten hours then pass on that date.
    Main::Moon = 12;
    Main::Day = 28;
    Main::S->UpdateDay();
    Setups::PassHours(10);
    Setups::DismissNotices();
    Player::Tap("btn_hardWork");
    Player::Wait(2);
    CrowdTheScreen();
    Player::Wait(0.3F);
    Gallery::Shot("evening");
}

// The three buttons that point out news, each with its longest tip, while a serial runs.
GALLERY_PAGE(mainscreen_tips) {
    Setups::StartSerial();
    Setups::DismissNotices();
    Player::Tap("收起");
    Player::Wait(1);
    EventCenter::Call<EventDef::PushTipOnOpenCellPhoneBtn>("收到了来自豆芽小站编辑部的邮件！请打开手机查收！");
    Player::Wait(0.6F);
    Gallery::Shot("phone");
    EventCenter::Call<EventDef::PushTipOnCreateNewBtn>(
        "“看过”达到了当前网站用户的95%，当达到100%时，将不会有新的订阅和粉丝产生了，"
        "如果已经达到了获取完结奖励的条件，那么是时候考虑完结当前的小说了");
    Player::Wait(0.6F);
    Gallery::Shot("create");
    // All the streams open at once, whatever the fans the role began with.
    for (auto& stream : *RoleDataModel::Instance().GetRecordData().mutable_streampushdata()) stream.set_pushed(false);
    RoleManager::Instance().AddFans(100'000'000);
    Player::Wait(0.6F);
    Gallery::Shot("activity");
}

GALLERY_PAGE(offline) {
    Setups::StartRole();
    RoleDataModel& model = RoleDataModel::Instance();
    model.GetBookData().add_finishbookdatalist();
    // Moves the last claim back by 2 * 3600 = 7200 seconds, as if the role had been away for two
    // hours. InitOfflineAlert has to come after this and after the finished book is added, since
    // it is called once and must find both in the records.
    model.GetRoleInfo().mutable_timedata()->set_lastgetofflinemoneytime(CGameTime::GetTimeStamp() - 2 * 3600);
    RoleManager::Instance().InitOfflineAlert();
    Gallery::Shot("bubble");
    Player::Tap("OfflineDingYueAlert(Clone)");
    Gallery::Shot("claim");
}
