#pragma once

#include <cstdint>

#include "shell/panels/SingleViewBase.h"

struct ItemSetting;

// The cell of one item that an upgrade consumes, shown as held against required.
class RequiredItemView : public SingleViewBase {
public:
    void Init(int itemId, std::uint64_t required, std::uint64_t held);
    void OnOpenIng() override;
    void RefreshShow();

private:
    Image img_icon = Bind("img_icon");
    Text tmp_count = Bind("tmp_count");
    Button btn = Bind("btn");

    int settingId = 0;
    const ItemSetting* curItemSetting = nullptr;  // None for an id the item table lacks.
    std::uint64_t requiredCount = 0;
    std::uint64_t holdingCount = 0;
};
