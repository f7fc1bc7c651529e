#include "writing/prepare/NewBookPreparePanel.h"

REGISTER_COMPONENT(NewBookPreparePanel);

void NewBookPreparePanel::Init() {
    engine::NotBuilt();
}
