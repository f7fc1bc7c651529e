#include "career/finished/ScoreList.h"
#include "flow/phone/CellPhonePanel.h"
#include "playtest/Gallery.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "rules/manager/RoleManager.h"
#include "shell/panels/PanelMgr.h"
#include "writing/hub/CloseCreat.h"

namespace {

// Ten pen names of the longest kind with the largest scores a list can hold.
void StoreWidestScores() {
    std::vector<HigestScoer> widest;
    for (int place = 0; place < 10; ++place) widest.push_back({"欧阳墨白长夜行", 2'147'483'647 - place});
    Prefs::SetString(ScoreList::kPreference, ScoreList::Write(widest));
}

}  // namespace

// The high scores from the phone's home screen and from a site's page, with the developer's ten samples.
GALLERY_PAGE(high_scores) {
    Setups::StartSerial({.name = "雾港旧事"});
    Setups::DismissNotices();
    if (Setups::UsingExtremes()) {
        StoreWidestScores();
    } else {
        CloseCreat::AddHighScore();
    }
    Player::Tap("btn_openCellPhonePanel");
    Player::Wait(0.5F);
    Player::Tap("btn_highScores");
    Player::Wait(0.3F);
    Gallery::Shot("home");
    Player::Tap("btn_close");
    Player::Tap("btn_close");

    PanelMgr::Instance().OpenPanel<CellPhonePanel>(PanelParentType::None, CellPhoneOpenType::MoonCardRank,
                                                   std::to_string(RoleManager::Instance().CurNetSettingId()));
    Player::Wait(0.5F);
    Player::Tap("btn_siteHighScores");
    Player::Wait(0.3F);
    Gallery::Shot("site");
    Player::Tap("btn_openRank");
    Player::Wait(0.1F);
    Gallery::Shot("site-ranking");
}
