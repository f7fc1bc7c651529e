/*
 * Logs the corners of its node's rectangle at the start and any border it has reached on each
 * update. S starts a shake of scale.
 */
#include "devtools/trials/TestCode.h"

#include <numbers>

REGISTER_COMPONENT(TestCode);

void TestCode::Start() {
    const Rect rect = node.WorldRect();
    for (const Vec2 corner :
         {Vec2{rect.left, rect.bottom}, {rect.left, rect.top}, {rect.right, rect.top}, {rect.right, rect.bottom}}) {
        Log::Info("x={}y={}", corner.x, corner.y);
    }
}

void TestCode::Update() {
    LogBorders();
    if (Frame::KeyWentDown('S')) Shake();
}

void TestCode::LogBorders() const {
    // Positions count from the middle of the screen, so the borders lie at plus and minus half its
    // size.
    const Vec2 border = engine::screenSize * 0.5F;
    const Vec2 position = node.WorldPosition();
    if (node.WorldRect().bottom >= border.y) Log::Info("到达上边界");
    if (position.y <= -border.y) Log::Info("到达下边界");
    if (position.x <= -border.x) Log::Info("到达左边界");
    if (position.x >= border.x) Log::Info("到达右边界");
}

void TestCode::Shake() const {
    obj_shakeParent.SetScale(1);
    Tween::Scale(obj_shakeParent, 2, 1);
    Tween::Value(this, 1, 0, duration, [this](float left) {
        const float wave = std::sin(left * vibration * std::numbers::pi_v<float>) + Random::Range(-rdm, rdm);
        // The swing fades with the time left and ends at scale 1 exactly. With strength 0.2,
        // vibration 4 and no randomness, 0.875 left gives 1 - 0.175 = 0.825.
        obj_shake.SetScale(1 + strength * left * wave);
    });
}
