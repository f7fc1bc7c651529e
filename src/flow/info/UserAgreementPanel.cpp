/*
 * Opens on the first page and turns between the two through ShowPage, which shows one page and
 * only the button that leads to the other.
 */
#include "flow/info/UserAgreementPanel.h"

REGISTER_COMPONENT(UserAgreementPanel);

void UserAgreementPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    ShowPage(true);
    AddBtnListener(btn_nextPage, [this] { ShowPage(false); });
    AddBtnListener(btn_prePage, [this] { ShowPage(true); });
    AddBtnListener(btn_close, [this] { Close(); });
}

void UserAgreementPanel::ShowPage(bool first) {
    trans_page1.SetActive(first);
    trans_page2.SetActive(!first);
    btn_prePage.SetActive(!first);
    btn_nextPage.SetActive(first);
}
