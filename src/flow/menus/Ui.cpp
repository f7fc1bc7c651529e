/*
 * Tints three speed buttons so that the one clicked last stands out; the speed itself is not
 * changed here.
 */
#include "flow/menus/Ui.h"

REGISTER_COMPONENT(Ui);

namespace {

constexpr Color unchosen = {255, 255, 255, 255};
constexpr Color chosen = {179, 179, 179, 255};  // 0.7 of white.

}  // namespace

void Ui::Awake() {
    OneTimes = Bind("OneTimes");
    TwoTimes = Bind("TwoTimes");
    FoureTimes = Bind("FoureTimes");
    // Each listener captures its own copy of the button, because the loop variable is gone by the
    // time of the click.
    for (const Button button : {OneTimes, TwoTimes, FoureTimes}) {
        button.OnClick(this, [this, button] { SetFocusBtn(button); });
    }
}

void Ui::SetFocusBtn(Button button) const {
    for (const Button each : {OneTimes, TwoTimes, FoureTimes}) Image(each).SetColor(unchosen);
    Image(button).SetColor(chosen);
}
