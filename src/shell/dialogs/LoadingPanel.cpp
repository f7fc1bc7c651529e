/*
 * Turns a spinner until an event closes the panel.
 */
#include "shell/dialogs/LoadingPanel.h"

#include <cmath>

#include "shell/events/EventCenter.h"

REGISTER_COMPONENT(LoadingPanel);

void LoadingPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    EventCenter::AddListener<EventDef::CloseLoadingPanel>(WhileOpen(), [this] { Close(); });
}

void LoadingPanel::Update() {
    constexpr float degreesPerSecond = 300;
    // Wrapping at 360 keeps the angle small, so float precision does not fade during a long wait.
    // A frame of 0.02 seconds turns it by 6 degrees.
    img_spinner.SetRotation(std::fmod(img_spinner.Rotation() - degreesPerSecond * Frame::Delta(), 360.0F));
}
