#include "home/games/PlayGamePanel.h"

REGISTER_COMPONENT(PlayGamePanel);

void PlayGamePanel::Init(CellPhonePanel* /*phone*/) {
    engine::NotBuilt();
}
