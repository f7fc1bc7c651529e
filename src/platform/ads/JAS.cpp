/*
 * Sets both nodes at start, so that exactly one look shows.
 */
#include "platform/ads/JAS.h"

#include "shell/startup/Game.h"

REGISTER_COMPONENT(JAS);

void JAS::Start() {
    obj_adWithIcon.SetActive(Game::Instance().censored);
    obj_adWithoutIcon.SetActive(!Game::Instance().censored);
}
