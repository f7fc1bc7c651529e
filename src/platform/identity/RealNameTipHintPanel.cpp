#include "platform/identity/RealNameTipHintPanel.h"

REGISTER_COMPONENT(RealNameTipHintPanel);

void RealNameTipHintPanel::Init(const std::string&, const std::string&, const std::string&, Action) {
    engine::NotBuilt();
}
