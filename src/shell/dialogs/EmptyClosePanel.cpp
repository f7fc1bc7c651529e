#include "shell/dialogs/EmptyClosePanel.h"

REGISTER_COMPONENT(EmptyClosePanel);

void EmptyClosePanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    pressed = false;
    openingFrame = Frame::Count();
}

void EmptyClosePanel::Update() {
    // The first step still reports the tap that opened the dialog.
    if (Frame::Count() <= openingFrame + 1) return;
    if (Frame::PointerWentDown()) pressed = true;
    if (!Frame::PointerWentUp() || !std::exchange(pressed, false)) return;
    if (!blockParent.IsActiveInScene() || !blockParent.WorldRect().Contains(Frame::PointerPosition())) Close();
}
