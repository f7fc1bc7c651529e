/*
 * Shoots the login, consent, identity and advertising panels. Shoot opens a panel, gives it half a
 * second, takes the picture and closes it, so that the next one starts from the same screen.
 * Panels that need a tap before their last shot are opened outside it and stay open.
 */
#include "platform/ads/ADController.h"
#include "platform/consent/PersonalInfoProtectionGuidePanel.h"
#include "platform/consent/PrivacyAgreementPanel.h"
#include "platform/consent/RealNameAgreementPanel.h"
#include "platform/identity/IdentifyPanel.h"
#include "platform/identity/RealNamePanel.h"
#include "platform/posters/AdPostPanel.h"
#include "platform/posters/PostView.h"
#include "playtest/Gallery.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "shell/panels/PanelMgr.h"

namespace {

template <class Panel, class... Args>
void Shoot(const std::string& name, Args... args) {
    Panel* panel = PanelMgr::Instance().OpenPanel<Panel>(PanelParentType::None, args...);
    Player::Wait(0.5F);
    Gallery::Shot(name);
    panel->Close();
}

}  // namespace

GALLERY_PAGE(platform_login) {
    // The scene is loaded directly here, and the page waits for a caption because loading takes no
    // fixed time.
    Scene::Load("Start");
    Player::Until("作者报到");
    Player::Wait(1);
    Gallery::Shot("panel");
}

GALLERY_PAGE(platform_identity) {
    Setups::Launch();
    Shoot<PersonalInfoProtectionGuidePanel>("consent", "", "");
    Shoot<PrivacyAgreementPanel>("privacy");
    Shoot<RealNameAgreementPanel>("agreement");
    Shoot<IdentifyPanel>("identify");
    Shoot<RealNamePanel>("form");
    // Opened again so that it can be submitted with nothing typed, which is the state the notice
    // shot shows.
    PanelMgr::Instance().OpenRealNamePanel();
    Player::Wait(0.5F);
    Player::Tap("btn_submit");
    Gallery::Shot("notice");
}

GALLERY_PAGE(platform_ads) {
    Setups::StartRole();
    Shoot<AdPostPanel>("poster", AdPostPanel::poster);
    Shoot<PostView>("own-poster");
    // The video is requested only inside the callback, so the offer can be shot before the tap on
    // btn_watchAD sets it off.
    PanelMgr::Instance().OpenAdvertisementHint("看一段广告，让家具立即送达？", [] {
        ADController::S->UserOptToWatchAd(ADRewardType::JiajuFinsh, "", "", FreeADItemType::Logistics);
    });
    Player::Wait(0.5F);
    Gallery::Shot("offer");
    Player::Tap("btn_watchAD");
    Player::Wait(1);
    Gallery::Shot("video");
}
