/*
 * Runs the progress bar of a play and shows its rewards when the bar is done. Begin takes over the
 * rewards and resets the view, Update moves the bar on each frame, and Finish adds any theme
 * cards, shows everything and saves.
 */
#include "home/games/PlayingGame.h"

#include <algorithm>

#include "flow/saves/ArchiveMgr.h"
#include "home/activities/ActivityRules.h"
#include "home/activities/ProgressScene.h"
#include "shell/util/RandomManager.h"
#include "writing/chooser/Bookmanerge.h"

REGISTER_COMPONENT(PlayingGame);

namespace {

constexpr const char* savePlace = "行动-玩游戏后";

}  // namespace

void PlayingGame::Begin(std::vector<AwardData> awards, int beishu, int energyCost) {
    awardGetList = std::move(awards);
    Beishu = beishu;
    strengthConsume = energyCost;
    // Both ends are read anew for each play, and the figure is put back at the left one, changing
    // only its x.
    xiaorenStartPositionX = trans_left.Position().x;
    xiaorenEndPositionX = trans_right.Position().x;
    obj_light.SetActive(false);
    Bconfirm.SetActive(false);
    AwardData::ClearAwardView(grid_unlock);
    Jindutiao.SetNumber("fill", 0);
    img_xiaoren.SetPosition({xiaorenStartPositionX, img_xiaoren.Position().y});
    Bworking = true;
    JinX = ActivityRules::barLength;
}

void PlayingGame::Update() {
    if (!Bworking || JinX <= 0) return;
    if (ProgressScene::AdvanceBar(JinX, Jindutiao, img_xiaoren, xiaorenStartPositionX, xiaorenEndPositionX).finished) {
        Finish();
    }
}

void PlayingGame::Finish() {
    Bconfirm.SetActive(true);
    // A play with a multiple other than 1 is sure of theme cards. A single play needs a draw
    // strictly below its energy cost: at a cost of 20, a draw of 19 adds cards and 20 does not.
    if (Beishu != 1 || RandomManager::Next(1, 101) < strengthConsume) {
        for (AwardData& card : Bookmanerge::AddTheme()) awardGetList.push_back(std::move(card));
    }
    AwardData::ShowAwardView(awardGetList, grid_unlock, 1);
    Beishu = 1;
    obj_light.SetActive(true);
    // Saving comes last, after the theme cards have been added.
    if (ArchiveMgr::S) ArchiveMgr::S->AutoSave(savePlace);
}
