/*
 * Pictures a draft from its first screen to the writing effects, then the volume, pen name and
 * agreement windows.
 */
#include "playtest/Gallery.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "writing/hub/PenNameForm.h"
#include "writing/hub/Setting.h"
#include "writing/popups/WriteEff.h"

GALLERY_PAGE(draft) {
    Setups::StartDraft({.type = 2, .theme = 10016});
    Gallery::Shot("new");
    Player::Tap("btn_Draft");
    Player::Wait(1.5F);
    Player::Tap("idea2");
    Gallery::Shot("ideas");

    Player::Until("50%");
    // The effects are started by hand once the draft reaches 50%, one for each skill from 0 to 3,
    // so that all are in the same picture.
    for (int skill = 0; skill < 4; ++skill) WriteEff::S->CreatZimu(skill);
    WriteEff::S->CreatLight();
    Player::Wait(0.5F);
    Gallery::Shot("writing");
}

GALLERY_PAGE(plainWindows) {
    Setups::StartRole();
    Setting::S->OpenSetting();
    Player::Wait(0.5F);
    Gallery::Shot("volume");
    Player::Tap("Image/btn_close");

    // This form is made directly from its template under Event2, not through PanelMgr.
    Node::Instantiate(PenNameForm::kTemplate, Scene::Find("Event2"));
    Player::Tap("btn_random");
    Gallery::Shot("penName");
    Player::Tap("btn_privacyAgreement");
    Gallery::Shot("agreement");
}
