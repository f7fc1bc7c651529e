/*
 * Times a press while debug mode is on, opens or shows the cheat panel after two seconds, and
 * toggles the interface nodes on request.
 */
#include "devtools/UIHider.h"

#include "devtools/cheats/GMView.h"
#include "shell/panels/PanelMgr.h"
#include "shell/startup/Game.h"

REGISTER_COMPONENT(UIHider);

namespace {

constexpr float holdSeconds = 2;

}  // namespace

void UIHider::HideAndShowUI() {
    uiIsShown = !uiIsShown;
    // Looked up only when hiding; the stored node is then used to show the bubble again.
    if (!uiIsShown) offlineBubble = Scene::Find("OfflineDingYueAlert(Clone)");
    for (const Node& part : {Bind("UI"), Bind("UI2"), offlineBubble}) part.SetActive(uiIsShown);
}

void UIHider::Update() {
    if (!Game::Instance().isDebugPack) return;
    if (Frame::PointerWentDown()) gmClockIsRunning = true;
    if (gmClockIsRunning) gmClock += Frame::Delta();
    // A release also passes, so that it resets the clock without opening anything.
    if (!Frame::PointerWentUp() && gmClock < holdSeconds) return;

    if (!Frame::PointerWentUp()) ShowCheatPanel();
    gmClockIsRunning = false;
    gmClock = 0;
}

void UIHider::ShowCheatPanel() {
    if (gmPanel && gmPanel->IsOpen()) {
        gmPanel->node.SetActive(true);
    } else {
        gmPanel = PanelMgr::Instance().OpenPanel<GMView>(PanelParentType::GMPanel);
    }
}
