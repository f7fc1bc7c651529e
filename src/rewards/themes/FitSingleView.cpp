#include "rewards/themes/FitSingleView.h"

REGISTER_COMPONENT(FitSingleView);

void FitSingleView::Init(const std::string& /*name*/, int /*stars*/) {
    engine::NotBuilt();
}

void FitSingleView::Upgrade(bool /*isThisUpgrade*/, int /*gamut*/) {
    engine::NotBuilt();
}
