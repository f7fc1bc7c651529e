#include "rewards/knapsack/ItemView.h"

REGISTER_COMPONENT(ItemView);

void ItemView::Init(const RoleData::ItemData& data, bool fromKnapsack, bool isPublic) {
    itemData = data;
    viewdFromKnapsack = fromKnapsack;
    fromPublicKnapsack = isPublic;
}

void ItemView::OnOpenIng() {
    engine::NotBuilt();
}

void ItemView::RefreshShow() {
    engine::NotBuilt();
}

void ItemView::ShowCount() {
    engine::NotBuilt();
}
