#pragma once

#include "engine/Engine.h"

// A carousel: a row of cards that snaps to the next one after a drag and wraps round in both directions.
class LunBoCtrl : public Component {
public:
    Node trans_grid = Bind("trans_grid");                    // The row.
    float singleWidth = node.Number("singleWidth", 375);     // A card's width.
    float gridStartPos = node.Number("gridStartPos", -187);  // The row's resting x.
};
