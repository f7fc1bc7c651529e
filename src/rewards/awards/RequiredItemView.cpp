#include "rewards/awards/RequiredItemView.h"

REGISTER_COMPONENT(RequiredItemView);

void RequiredItemView::Init(int /*itemId*/, std::uint64_t /*required*/, std::uint64_t /*held*/) {
    engine::NotBuilt();
}
