#include "writing/inspiration/LightSlider.h"

REGISTER_COMPONENT(LightSlider);

void LightSlider::Awake() {
    S = this;
}

void LightSlider::CreatSlider() {
    engine::NotBuilt();
}

void LightSlider::LightAutoCost() {
    engine::NotBuilt();
}

void LightSlider::Close() {
    engine::NotBuilt();
}
