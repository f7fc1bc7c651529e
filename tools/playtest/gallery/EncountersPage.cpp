/*
 * Pictures a random encounter as a bubble, as a question, with a good and a bad end, and as a
 * timing game. OpenEncounter opens the panel for a given id, and each panel is closed before the
 * next one opens.
 */
#include "config/DataTable.h"
#include "home/encounters/QTEresult.h"
#include "home/encounters/QuickTimeEventPanel.h"
#include "home/encounters/RdmEncounterPanel.h"
#include "playtest/Gallery.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "records/RoleDataModel.h"
#include "rules/role/Role.h"
#include "shell/events/EventCenter.h"
#include "shell/panels/PanelMgr.h"

namespace {

constexpr int catId = 10001;
constexpr int flameWarId = 10002;

RdmEncounterPanel* OpenEncounter(int id) {
    // The stored id and the settings passed to the panel must belong to the same encounter. The
    // lookup's result is dereferenced unchecked, so the id has to be in the table.
    RoleDataModel::Instance().GetActivityData().set_rdmencounterid(id);
    auto* panel = PanelMgr::Instance().OpenPanel<RdmEncounterPanel>(PanelParentType::None,
                                                                    *DataTable::FindRdmEncounterSetting(id));
    Player::Wait(0.6F);
    return panel;
}

}  // namespace

GALLERY_PAGE(encounters) {
    Setups::StartRole();
    Role::Fans = 5000;
    RoleDataModel::Instance().GetActivityData().set_rdmencounterid(catId);
    EventCenter::Call<EventDef::OnRdmEncounterBtnShowOrHide>(true);
    Player::Wait(1.5F);
    Gallery::Shot("bubble");

    RdmEncounterPanel* cat = OpenEncounter(catId);
    Gallery::Shot("question");
    // The end is called directly with its result, so the picture does not depend on how the timing
    // game would go.
    cat->EncountEnd(QTEresult::Good);
    Player::Wait(0.3F);
    Gallery::Shot("good-end");
    cat->Close();
    Player::Wait(0.5F);

    RdmEncounterPanel* flameWar = OpenEncounter(flameWarId);
    flameWar->EncountEnd(QTEresult::Bad);
    Player::Wait(0.3F);
    Gallery::Shot("bad-end");
    flameWar->Close();
    Player::Wait(0.5F);

    // The cat is opened a second time to go the player's way, through the buttons and into the
    // timing game.
    OpenEncounter(catId);
    Player::Tap("btn_ok");
    Gallery::Shot("timing-ready");
    Player::Tap("btn_start");
    Player::Wait(0.5F);
    Gallery::Shot("timing-swinging");
}
