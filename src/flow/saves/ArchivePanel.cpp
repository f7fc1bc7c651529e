#include "flow/saves/ArchivePanel.h"

REGISTER_COMPONENT(ArchivePanel);

void ArchivePanel::Init(ArichiveOpenType) {
    engine::NotBuilt();
}
