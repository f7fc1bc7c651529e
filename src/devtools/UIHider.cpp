#include "devtools/UIHider.h"

REGISTER_COMPONENT(UIHider);

void UIHider::HideAndShowUI() {
    engine::NotBuilt();
}
