#include "flow/mainscreen/MainPanel.h"

REGISTER_COMPONENT(MainPanel);

void MainPanel::Awake() {
    S = this;
}

void MainPanel::OnOpenIng() {
    engine::NotBuilt();
}

void MainPanel::OnHandle(const MainPanelMessage&) {
    engine::NotBuilt();
}

void MainPanel::OnShowBookPage() {
    engine::NotBuilt();
}

void MainPanel::OnShowRolePage() {
    engine::NotBuilt();
}

void MainPanel::OnCreateNewClick() {
    engine::NotBuilt();
}

void MainPanel::DraftButtonClick() {
    engine::NotBuilt();
}

void MainPanel::OnOpenActivePanel(int) {
    engine::NotBuilt();
}

void MainPanel::OnBuyClick(int) {
    engine::NotBuilt();
}
