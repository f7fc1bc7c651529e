/*
 * Pictures the credits and the two cheat panels one at a time, then the full panel together with
 * the shortcuts and what their buttons open.
 */
#include "devtools/ThanksPanel.h"
#include "devtools/cheats/GMView.h"
#include "devtools/cheats/SunmoraGMView.h"
#include "playtest/Gallery.h"
#include "playtest/Script.h"
#include "playtest/Setups.h"
#include "shell/panels/PanelMgr.h"
#include "shell/startup/Game.h"

namespace {

template <class T>
void Show(const char* name) {
    // T must open with no arguments beyond the parent and must have a Closed method. Closing it
    // here keeps it out of the next picture.
    T* panel = PanelMgr::Instance().OpenPanel<T>(PanelParentType::GMPanel);
    Script::Run("wait 0.5");
    Gallery::Shot(name);
    panel->Closed();
}

}  // namespace

GALLERY_PAGE(cheats) {
    Setups::StartSerial();
    Game::Instance().isDebugPack = true;
    Show<ThanksPanel>("credits");
    Show<GMView>("full");
    Show<SunmoraGMView>("reduced");

    PanelMgr::Instance().OpenPanel<GMView>(PanelParentType::GMPanel);
    Node::Instantiate("DevTools/Shortcuts", Scene::Find("Canvas/UI2"));
    // GMView is closed last and by its path, so the picture shows what the earlier taps left on
    // screen.
    Script::Run("wait 0.5\ntap btn_openTestPanel\ntap btn_TV\ntap btn_movie\ntap GMView/trans_content/btn_close");
    Gallery::Shot("overlays");
}
