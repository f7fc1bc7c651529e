#include "writing/themes/ThemeItemView.h"

REGISTER_COMPONENT(ThemeItemView);

void ThemeItemView::Init(const RoleData::ItemData&, bool) {
    engine::NotBuilt();
}
