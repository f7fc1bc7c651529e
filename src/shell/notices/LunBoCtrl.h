#pragma once

#include "engine/Engine.h"

// A carousel: a row of cards that snaps to the next one after a drag and wraps round in both directions.
// It goes on a horizontal Scroll with `bounded: false`, whose one child is the row. The row's position is that of its
// left edge, and the cards lie side by side in it, placed by position.
class LunBoCtrl : public Component {
public:
    void Awake() override;

    Node trans_grid = Bind("trans_grid");                    // The row.
    float singleWidth = node.Number("singleWidth", 375);     // A card's width.
    float gridStartPos = node.Number("gridStartPos", -187);  // The row's resting x.

private:
    void OnDrag();
    void OnEndDrag();
    Tween SnapTo(int slot, float seconds);
    // Takes the card at one end round to the other, and moves the row so that nothing seems to move.
    void Wrap(bool firstToLast);

    float beforeX = 0;  // The row's x at the last two steps of the drag.
    float afterX = 0;
};
