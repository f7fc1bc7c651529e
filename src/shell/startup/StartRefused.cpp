/*
 * Copies the reason to the screen once, in Awake.
 */
#include "shell/startup/StartRefused.h"

#include "engine/device/Desktop.h"

REGISTER_COMPONENT(StartRefused);

void StartRefused::Awake() {
    txt_failure.Set(reason);
    btn_quit.OnClick(this, engine::Desktop::Quit);
}
