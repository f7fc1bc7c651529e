/*
 * Walks the activity window and the phone games window by taps and takes a picture at each stop.
 * Both pages first start a role and set the figures they need, then drive the window through names
 * and texts on screen. The order of taps matters: an activity is chosen, started and run to its
 * end before the next one is touched.
 */
#include "flow/clock/Main.h"
#include "home/activities/LightandStudy.h"
#include "home/games/PlayGamePanel.h"
#include "playtest/Gallery.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "records/RoleDataModel.h"
#include "rules/role/Role.h"
#include "shell/panels/PanelMgr.h"

namespace {

void RunToTheEnd(const std::string& name) {
    // The first picture falls 0.8 seconds into the run. The activity then ends at its own pace,
    // and the last tap dismisses its result so that the page can go on.
    Player::Wait(0.8F);
    Gallery::Shot(name + "-running");
    Player::Until("收下了");
    Gallery::Shot(name + "-done");
    Player::Tap("收下了");
}

}  // namespace

GALLERY_PAGE(activities) {
    Setups::StartRole({.money = 20'000});
    Role::Fans = 25'000;
    RoleDataModel::Instance().GetBookData().set_higheastkanguo(50'000);
    Role::SetEnegy(90);
    // Fans, reader count and energy are set before this call, so the window already finds them
    // when it opens.
    LightandStudy::S->CreatLAS(0);
    Player::Wait(0.5F);
    Gallery::Shot("jobs-unlocking");
    // The same tab is pictured twice, 0.5 and 1.5 seconds after opening, to catch it both during
    // and after the unlocking.
    Player::Wait(1);
    Gallery::Shot("jobs");
    Player::Tap("btn_study");
    Gallery::Shot("study");
    Player::Tap("btn_light");
    Gallery::Shot("outings");
    Player::Tap("压马路");
    Player::Tap("btn_start");
    RunToTheEnd("outing");
    Player::Tap("btn_job");
    Player::Tap("接广告");
    Player::Tap("btn_start");
    RunToTheEnd("advert");
    Gallery::Shot("jobs-cooling-down");
    Player::Tap("杂志投稿");
    Player::Tap("btn_start");
    RunToTheEnd("work");
    Player::Tap("btn_study");
    Player::Tap("btn_start");
    RunToTheEnd("study");
}

GALLERY_PAGE(phone_games) {
    Setups::StartRole({.money = 20'000});
    Role::SetEnegy(90);
    PanelMgr::Instance().OpenPanel<PlayGamePanel>(PanelParentType::None, nullptr);
    Player::Wait(0.5F);
    Gallery::Shot("list");
    Player::Tap("btn_openProDesPanel");
    Gallery::Shot("levels");
    Player::Tap("btn_right");
    Gallery::Shot("levels-next");
    Player::Tap("btn_emptyClose");
    Player::Tap("btn_play");
    Player::Wait(0.8F);
    Gallery::Shot("playing");
    Player::Until("玩够了");
    Gallery::Shot("played");
}
