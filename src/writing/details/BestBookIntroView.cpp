#include "writing/details/BestBookIntroView.h"

REGISTER_COMPONENT(BestBookIntroView);

void BestBookIntroView::Init(bool, const RoleData::FinishBookData*) {
    engine::NotBuilt();
}
