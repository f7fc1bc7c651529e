#include "shell/dialogs/SingleConsumeView.h"

REGISTER_COMPONENT(SingleConsumeView);

void SingleConsumeView::InitView(const AwardData&) {
    engine::NotBuilt();  // AwardData
}
