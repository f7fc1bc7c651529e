/*
 * Shows one line, then lets a coroutine started on opening wait, fade it and close the panel.
 */
#include "shell/dialogs/FloatWindowPanel.h"

REGISTER_COMPONENT(FloatWindowPanel);

namespace {

constexpr float fadeTime = 0.5F;

}  // namespace

void FloatWindowPanel::Init(const std::string& content) {
    txt_content.Set(content);
}

void FloatWindowPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    StartRoutine(FadeAway());
}

Routine FloatWindowPanel::FadeAway() {
    co_await Seconds(showTime);
    Tween::Fade(node, 0, fadeTime);  // The pool restores the opacity.
    // The tween runs alongside the routine, so closing without this wait would cut the fade short.
    co_await Seconds(fadeTime);
    Close();
}
