/*
 * Awake publishes the screen through S, by which Game reaches ShowFailure to swap the loading view
 * for the failure.
 */
#include "shell/startup/StartScreen.h"

#include "engine/device/Desktop.h"

REGISTER_COMPONENT(StartScreen);

void StartScreen::Awake() {
    S = this;
    btn_quit.OnClick(this, engine::Desktop::Quit);
}

void StartScreen::ShowFailure(const std::string& reason) {
    obj_loading.SetActive(false);
    obj_failure.SetActive(true);
    txt_failure.Set(reason);
}
