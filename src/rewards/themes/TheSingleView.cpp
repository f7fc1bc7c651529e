#include "rewards/themes/TheSingleView.h"

REGISTER_COMPONENT(TheSingleView);

void TheSingleView::InitView() {
    engine::NotBuilt();
}
