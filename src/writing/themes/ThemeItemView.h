#pragma once

#include "rewards/knapsack/ItemView.h"

namespace RoleData {
class ItemData;
}

// A theme card's tile with its level and progress; grey when the card is not held.
class ThemeItemView : public ItemView {
public:
    // With `canHandle`, a tap opens the card's upgrade dialog.
    void Init(const RoleData::ItemData& item, bool canHandle);
};
