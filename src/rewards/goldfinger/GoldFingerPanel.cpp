#include "rewards/goldfinger/GoldFingerPanel.h"

REGISTER_COMPONENT(GoldFingerPanel);

void GoldFingerPanel::Init() {
    engine::NotBuilt();
}
