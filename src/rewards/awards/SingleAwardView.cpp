#include "rewards/awards/SingleAwardView.h"

REGISTER_COMPONENT(SingleAwardView);

void SingleAwardView::InitView(float /*scale*/) {
    engine::NotBuilt();
}
