#include "shell/helpers/CellFactories.h"

#include "engine/core/Log.h"

namespace UIUtil {

void InitSingleView(TheSingleView*, AwardType, int) {
    engine::NotBuilt();
}

ItemView* CreateSingleItemView(Node, const RoleData::ItemData&, bool, bool) {
    engine::NotBuilt();
    return nullptr;
}

ThemeItemView* CreateThemeItemView(Node, const RoleData::ItemData&, bool) {
    engine::NotBuilt();
    return nullptr;
}

SingleAwardView* CreateSingleAward(Node, const AwardData&) {
    engine::NotBuilt();
    return nullptr;
}

SingleConsumeView* CreateSingleCosume(Node, const AwardData&) {
    engine::NotBuilt();
    return nullptr;
}

}  // namespace UIUtil
