/*
 * Runs the mole game on a timer: Update starts a wave, CreateAMouse picks holes, and ShowAnim
 * raises and lowers each mole. A mole is a child of its hole, so the hole counts as taken until
 * the mole is destroyed, either at the end of its animation or shortly after OnHit.
 */
#include "devtools/prototypes/BiteMouse.h"

REGISTER_COMPONENT(BiteMouse);

namespace {

constexpr float waveSeconds = 1;
constexpr int mostMolesInAWave = 3;
constexpr float riseSeconds = 1;
constexpr float dazedSeconds = 0.3F;

}  // namespace

void BiteMouse::Update() {
    timer += Frame::Delta();
    if (timer < waveSeconds) return;
    timer = 0;
    CreateAMouse();
}

void BiteMouse::CreateAMouse() {
    std::vector<Node> empty = mousePlaceList;
    std::erase_if(empty, [](const Node& hole) { return hole.ChildCount() > 0; });
    // The upper bound is exclusive, so a wave has one to three moles. With no empty hole the loop
    // is skipped, as there is nothing to draw from.
    for (int count = Random::Range(1, mostMolesInAWave + 1); count > 0 && !empty.empty(); --count) {
        ShowAnim(Node::Instantiate("SmallGame/img_mouse", empty[Random::Range(0, static_cast<int>(empty.size()))]));
    }
}

void BiteMouse::ShowAnim(Button mole) {
    const auto setHeight = [mole](float share) { mole.SetScale(Vec2{1, share}); };
    setHeight(0);
    mole.OnClick(this, [this, mole] { OnHit(mole); });
    // Two loops, the second backwards: the height goes 0 to 1 to 0 in two seconds.
    Tween::Value(mole, 0, 1, riseSeconds, setHeight).SetLoops(2, true).OnComplete(mole, [mole] { mole.Destroy(); });
}

void BiteMouse::OnHit(Node mole) {
    txt_score.Set(fmt::format("计分板：{}", ++score));
    mole.Require("hited").SetActive(true);
    // The tween must stop before the scale is set, or it would go on changing the height and
    // destroy the mole at its own end.
    Tween::KillAll(mole);
    mole.SetScale(1);
    Timer::After(mole, dazedSeconds, [mole] { mole.Destroy(); });
}
