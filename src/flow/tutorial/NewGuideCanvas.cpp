#include "flow/tutorial/NewGuideCanvas.h"

REGISTER_COMPONENT(NewGuideCanvas);

void NewGuideCanvas::Init(const NewGuideSetting&) {
    engine::NotBuilt();
}
