/*
 * Wires the close button and resets the scroll on each opening.
 */
#include "platform/consent/AgreementPage.h"

void AgreementPage::OnOpenIng() {
    PanelBase::OnOpenIng();
    AddBtnListener(btn_close, [this] { Close(); });
    scroll.SetProgress(0);
}
