#pragma once

#include <cstdint>

#include "shell/panels/SingleViewBase.h"

// The cell of one item that an upgrade consumes, shown as held against required.
class RequiredItemView : public SingleViewBase {
public:
    void Init(int itemId, std::uint64_t required, std::uint64_t held);
};
