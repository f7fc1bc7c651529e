/*
 * Picks the draft button's clip from the writing state and from whether a finger holds the button.
 * The pointer handlers keep that fact in a static flag of MainPanel, which Show reads on each
 * call. Repeated calls matter: a release is noticed only when the same state is shown again.
 */
#include "flow/mainscreen/DraftButtonHandler.h"

#include "flow/mainscreen/MainPanel.h"

REGISTER_COMPONENT(DraftButtonHandler);

namespace {

// A transition begins by pressing the button down, which is skipped when the finger has done so.
constexpr float pressSeconds = 0.25F;

}  // namespace

void DraftButtonHandler::Awake() {
    Button(node).OnPointerDown(this, [] { MainPanel::draftButtonIsBeingPushed = true; });
    Button(node).OnPointerUp(this, [] { MainPanel::draftButtonIsBeingPushed = false; });
}

void DraftButtonHandler::OnDisable() {
    // A button disabled under the finger may get no pointer-up, and the flag would stay set.
    MainPanel::draftButtonIsBeingPushed = false;
}

void DraftButtonHandler::Show(DraftButtonType state) {
    const bool pressed = MainPanel::draftButtonIsBeingPushed;
    switch (state) {
        case DraftButtonType::upload:
            return Play("idle_shuangchuan");
        case DraftButtonType::readyToSleep:
            return Play("idle_sleep");
        case DraftButtonType::finish:
            return Play("idle_wanjie");
        case DraftButtonType::readyToWork:
            return Play("idle_xiezuo");
        case DraftButtonType::readyToRest:
            return Play("idle_xiuxi");
        case DraftButtonType::workToRest:
            return Play(pressed ? "idle_xiezuo_anya" : "xiuxi_z_xiezuo");
        case DraftButtonType::restToWork:
            return Play(pressed ? "idle_xiuxi_anya" : "xiezuo_z_xiuxi");
        default:
            return;
    }
}

void DraftButtonHandler::Play(const std::string& clip) {
    if (clip == playing) return;
    const bool wasPressed = playing.ends_with("anya");
    playing = clip;
    skele_draftButton.Play(clip, false);
    // Released during workToRest, idle_xiezuo_anya gives way to xiuxi_z_xiezuo, which starts 0.25
    // seconds in instead of pressing down again.
    if (wasPressed && clip.find("_z_") != std::string::npos) skele_draftButton.Seek(pressSeconds);
}
