#include "career/movie/DirectorChoosePanel.h"

REGISTER_COMPONENT(DirectorChoosePanel);

void DirectorChoosePanel::Init() {
    engine::NotBuilt();
}
