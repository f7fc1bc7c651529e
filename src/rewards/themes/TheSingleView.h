#pragma once

#include "engine/Engine.h"
#include "rewards/awards/AwardData.h"

// A resource icon of the main screen. Its node is a button, and a tap shows what the resource is.
class TheSingleView : public Component {
public:
    // Binds the tap.
    void InitView();

    AwardData awardData;
};
