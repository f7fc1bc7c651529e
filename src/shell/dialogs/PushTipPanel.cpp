#include "shell/dialogs/PushTipPanel.h"

#include <algorithm>
#include <cmath>

#include "shell/events/EventCenter.h"
#include "shell/startup/GameCtrlManager.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/Utf8.h"

REGISTER_COMPONENT(PushTipPanel);

namespace {

constexpr float showTime = 5;
constexpr float fadeTime = 0.5F;
constexpr float textPadding = 21;
constexpr float arrowOverlap = 4;  // How far the arrow reaches into the bubble, to hide its outline.

struct Side {
    Vec2 away;         // From the target towards the bubble.
    float arrowAngle;  // The arrow is drawn pointing left.
};

Side SideOf(PushTipDirection direction) {
    switch (direction) {
        case PushTipDirection::Up:
            return {{0, 1}, 90};
        case PushTipDirection::Down:
            return {{0, -1}, 270};
        case PushTipDirection::Left:
            return {{-1, 0}, 180};
        case PushTipDirection::Right:
            return {{1, 0}, 0};
        default:
            return {{0, 0}, 0};
    }
}

// From the centre of a box to the middle of its edge on that side.
Vec2 ToEdge(Vec2 size, Vec2 away) {
    return {away.x * size.x / 2, away.y * size.y / 2};
}

Vec2 KeepOnScreen(Vec2 centre, Vec2 size) {
    const Vec2 room = (engine::screenSize - size) * 0.5F;
    return {std::max(std::min(centre.x, room.x), -room.x), std::max(std::min(centre.y, room.y), -room.y)};
}

// Where the bubble's centre goes to stand on that side of the target, the arrow between them.
Vec2 Beside(const Rect& target, Vec2 bubbleSize, float arrowLength, Vec2 away) {
    const Vec2 targetSize{target.right - target.left, target.top - target.bottom};
    return target.Centre() + ToEdge(targetSize, away) + away * arrowLength + ToEdge(bubbleSize, away);
}

// Along the side the bubble may slide to stay on screen, since the arrow slides with it; across it, it may not, or
// it would cover the target.
bool FitsBeside(Vec2 centre, Vec2 bubbleSize, Vec2 away) {
    const Vec2 room = (engine::screenSize - bubbleSize) * 0.5F;
    return away.x != 0 ? std::abs(centre.x) <= room.x : std::abs(centre.y) <= room.y;
}

}  // namespace

void PushTipPanel::Init(const std::string& content, PushTipDirection dir, Node target) {
    contentDes = content;
    direction = dir;
    targetRect = target.WorldRect();
    countDown = showTime;
    isClosing = false;
    EventCenter::AddListener<EventDef::CloseOtherPushTips>(WhileOpen(), [this] { FadeOut(); });
    if (Button::Is(target)) Button(target).OnClick(WhileOpen(), [this] { FadeOut(); });
}

void PushTipPanel::OnOpenIng() {
    FitText();
    PointAtTarget();
    PanelBase::OnOpenIng();
}

// Lays the text out about twice as wide as it is high.
void PushTipPanel::FitText() {
    const int lines = std::max(Arithmetic::RoundHalfEven(std::sqrt(Utf8::Length(contentDes) * 0.5)), 1);
    const auto width = static_cast<float>(lines * txt_des.FontSize() * 2);
    txt_des.Set(contentDes);
    txt_des.SetWidth(width);
    trans_content.SetSize({width + textPadding, txt_des.PreferredHeight() + textPadding});
}

// A control at the edge of the screen has no room beyond it: then the bubble stands above it, or else below.
PushTipDirection PushTipPanel::SideWithRoom() const {
    if (direction == PushTipDirection::None) return direction;
    const Vec2 bubbleSize = trans_content.Size();
    const float arrowLength = img_from.Size().x;
    for (const PushTipDirection side : {direction, PushTipDirection::Up, PushTipDirection::Down}) {
        const Vec2 away = SideOf(side).away;
        if (FitsBeside(Beside(targetRect, bubbleSize, arrowLength, away), bubbleSize, away)) return side;
    }
    return direction;
}

void PushTipPanel::PointAtTarget() {
    const PushTipDirection side = SideWithRoom();
    const auto [away, arrowAngle] = SideOf(side);
    const Vec2 bubbleSize = trans_content.Size();
    const float arrowLength = img_from.Size().x;

    const Vec2 wanted = Beside(targetRect, bubbleSize, arrowLength, away);
    const Vec2 centre = KeepOnScreen(wanted, bubbleSize);
    trans_content.SetWorldPosition(centre);

    // When the bubble had to slide along the target, the arrow stays level with it.
    const Vec2 slide = wanted - centre;
    const Vec2 alongEdge = away.x == 0 ? Vec2{slide.x, 0} : Vec2{0, slide.y};
    img_from.SetActive(side != PushTipDirection::None);
    img_from.SetRotation(arrowAngle);
    img_from.SetPosition(alongEdge - ToEdge(bubbleSize, away) - away * (arrowLength / 2 - arrowOverlap));
}

void PushTipPanel::Update() {
    if (GameCtrlManager::Instance().GetTimeFlowStatus() != GameTimeFlow::Flow) return;
    countDown -= Frame::Delta();
    if (countDown <= 0) FadeOut();
}

void PushTipPanel::FadeOut() {
    if (std::exchange(isClosing, true)) return;
    Tween::Fade(node, 0, fadeTime).OnComplete(WhileOpen(), [this] { Close(); });
}
