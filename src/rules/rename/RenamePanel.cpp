#include "rules/rename/RenamePanel.h"

REGISTER_COMPONENT(RenamePanel);

void RenamePanel::Init() {
    engine::NotBuilt();
}
