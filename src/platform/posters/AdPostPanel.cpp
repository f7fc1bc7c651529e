#include "platform/posters/AdPostPanel.h"

REGISTER_COMPONENT(AdPostPanel);

void AdPostPanel::Init(int) {
    engine::NotBuilt();
}
