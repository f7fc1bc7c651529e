#pragma once

#include "engine/Engine.h"

struct NewGuideSetting;

// The tutorial's overlay: it darkens the screen, lifts one thing out of the dark and points a finger at it.
// PanelMgr::OpenNewGuideCanvas opens it.
class NewGuideCanvas : public Component {
public:
    void Init(const NewGuideSetting& row);
};
