#include "flow/comic/CommicPanel.h"

REGISTER_COMPONENT(CommicPanel);

void CommicPanel::Init(int) {
    engine::NotBuilt();
}
