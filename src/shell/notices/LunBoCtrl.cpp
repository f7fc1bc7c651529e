/*
 * Snaps a dragged row of cards to a neighbouring slot and keeps the row endless by moving cards
 * from one end to the other. The drag keeps the row's last two distinct x values, whose order
 * gives the direction on release. A snap that reaches an outer slot wraps once it completes, so
 * that another card waits beyond the one on show. Slot n rests at gridStartPos - n * singleWidth.
 */
#include "shell/notices/LunBoCtrl.h"

#include <algorithm>

#include "shell/util/Arithmetic.h"

REGISTER_COMPONENT(LunBoCtrl);

namespace {

constexpr float quickSnap = 0.1F;
constexpr float slowSnap = 0.5F;

void ShiftX(Node node, float distance) {
    node.SetPosition(node.Position() + Vec2{distance, 0});
}

}  // namespace

void LunBoCtrl::Awake() {
    trans_grid.SetPivot({0, 0.5F});
    const Scroll scroll = node;
    scroll.OnBeginDrag(this, [this] {
        Tween::KillAll(trans_grid);
        beforeX = afterX = trans_grid.Position().x;
    });
    scroll.OnDrag(this, [this] { OnDrag(); });
    scroll.OnEndDrag(this, [this] { OnEndDrag(); });
}

void LunBoCtrl::OnDrag() {
    const float x = trans_grid.Position().x;
    if (x != afterX) beforeX = std::exchange(afterX, x);
}

void LunBoCtrl::OnEndDrag() {
    const int lastSlot = trans_grid.ChildCount() - 1;
    if (lastSlot < 1) {
        SnapTo(0, quickSnap);
        return;
    }
    // With the default sizes, a release at x -400 gives floor(213 / 375) = 0: a leftward drag goes
    // on to slot 1 at -562, a rightward one back to slot 0.
    const int slot = std::clamp(Arithmetic::Floor((gridStartPos - afterX) / singleWidth), 0, lastSlot - 1);
    if (beforeX > afterX) {
        const Tween snap = SnapTo(slot + 1, quickSnap);
        if (slot + 1 == lastSlot) snap.OnComplete(this, [this] { Wrap(true); });
    } else if (beforeX < afterX) {
        const Tween snap = SnapTo(slot, slot == 0 ? quickSnap : slowSnap);
        if (slot == 0) snap.OnComplete(this, [this] { Wrap(false); });
    }
}

Tween LunBoCtrl::SnapTo(int slot, float seconds) {
    return Tween::MoveX(trans_grid, gridStartPos - static_cast<float>(slot) * singleWidth, seconds);
}

void LunBoCtrl::Wrap(bool firstToLast) {
    const std::vector<Node> cards = trans_grid.Children();
    if (cards.empty()) return;
    const auto [first, last] = std::ranges::minmax(cards, {}, [](Node card) { return card.Position().x; });
    const float step = firstToLast ? singleWidth : -singleWidth;
    // With cards at 0, 375 and 750, the first goes to 1125; then all cards move back 375 and the
    // row forward 375, so positions start from 0 again.
    ShiftX(firstToLast ? first : last, step * static_cast<float>(cards.size()));
    for (const Node card : cards) ShiftX(card, -step);
    ShiftX(trans_grid, step);
}
