/*
 * Runs a set of word bubbles that each loop through fading in, staying, fading out and returning
 * with a new idea. A tap settles one bubble, while the stop event raises finishMoving, after which
 * bubbles settle as their fade-ins complete. Update waits until all have settled, starts the
 * flight, and closes the panel once flyingCount is back to zero. Callbacks hold references into
 * `words`, so the vector must not grow or be rebuilt while they can still run.
 */
#include "writing/drafting/DagaoEffectPanel.h"

#include <algorithm>
#include <array>

#include "shell/events/EventCenter.h"
#include "shell/util/RandomManager.h"
#include "writing/chooser/Book.h"
#include "writing/drafting/TheCreating.h"

REGISTER_COMPONENT(DagaoEffectPanel);

namespace {

// The likelier ones are listed twice.
// clang-format off
constexpr std::array kIdeas{
    "反套路", "车速这块", "末日废土", "系统", "后宫", "乱世", "先婚后爱", "美食",
    "快穿", "热血", "草根崛起", "爱情", "枭雄", "布局流", "生存挑战", "NPC",
    "谍战", "蜀山", "自律", "未来世界", "爽文", "稳健", "无限流", "破镜重圆",
    "校服到婚纱", "种田日常", "男弱女强", "智斗", "热血", "三观正", "校园", "吐槽",
    "凡人流", "诡异养成", "幕后流", "穿越", "古典仙侠", "文明战争", "异能者", "轻松搞笑",
    "不当人子", "无女主杀伐果断", "甜宠", "神豪爽文", "病娇被治愈系列", "智商在线", "推理侦探", "明星",
    "多女主", "反英雄", "成熟", "店主", "星际", "智斗", "学者", "学院流",
    "钢铁直男", "青梅竹马", "脑洞大", "文娱", "无限流", "正能量", "扮猪吃虎", "英雄",
    "第四天灾", "金手指", "玄学", "无敌流", "海王", "钢铁直男", "思路清奇", "道士",
    "综漫", "权谋", "灵气复苏", "悬疑流", "网游", "无金手指", "思想迪化", "诸天流",
    "腹黑", "无节操", "机甲", "群像", "天才流", "洪荒", "炼丹",
};
// clang-format on

struct FontParam {
    int fontSize;
    Color color;
};
constexpr std::array<FontParam, 7> kStyles{{
    {30, {110, 66, 48}},
    {24, {184, 76, 33}},
    {18, {149, 90, 67}},
    {23, {120, 38, 5}},
    {15, {207, 136, 74}},
    {21, {188, 121, 94}},
    {30, {151, 64, 28}},
}};
constexpr Vec2 kBubblePadding{28, 16};

// A time drawn anew for each use, in tenths of a second.
struct Tenths {
    // `from` can be drawn but `below` cannot. {3, 7} gives 3 to 6, that is 0.3 to 0.6 seconds.
    int from;
    int below;

    float Draw() const { return static_cast<float>(RandomManager::Next(from, below)) * 0.1F; }
};
constexpr Tenths kFirstShowDelay{0, 12};
constexpr Tenths kFadeInTime{3, 7};
constexpr Tenths kStayTime{8, 16};
constexpr Tenths kFadeOutTime{3, 6};
constexpr Tenths kFlightDelay{1, 6};
constexpr float kFlightSeconds = 1;
constexpr float kScaleOnArrival = 0.2F;

// The list must not be empty. The result refers into the list itself, and a repeated entry is
// proportionally likelier to be drawn.
template <class List>
const auto& AnyOf(const List& list) {
    return list[RandomManager::Next(0, static_cast<int>(list.size()))];
}

}  // namespace

void DagaoEffectPanel::Init() {
    SetPanelStyle(PanelStyle::Common);
    EventCenter::AddListener<EventDef::StopDaGaoTxtMove>(WhileOpen(), [this] { finishMoving = true; });
    // Bubbles are collected on the first call alone. Their positions are then still the laid-out
    // ones, which a later flight would have changed, and references to the words stay valid.
    if (!words.empty()) return;
    for (const Node bubble : trans_words.Children())
        words.push_back({bubble, bubble.Require("txt"), bubble.Position()});
}

void DagaoEffectPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    // Tweens and flags left from an earlier opening have to go before new fades start on the same
    // bubbles.
    Clear();
    ShowDraftIcons();
    for (Word& word : words) {
        word.settled = false;
        // A finished flight leaves the bubble shrunk and lying on the book, so place and scale are
        // restored.
        word.bubble.SetPosition(word.spot);
        word.bubble.SetScale(1);
        AddBtnListener(
            word.bubble, [this, &word] { Settle(word); }, false);
        FadeIn(word, kFirstShowDelay.Draw());
    }
    initOk = true;
}

void DagaoEffectPanel::Clear() {
    initOk = finishMoving = startFlying = false;
    flyingCount = 0;
    for (const Word& word : words) Tween::KillAll(word.bubble);
}

void DagaoEffectPanel::Update() {
    if (!initOk || !finishMoving) return;
    // FlyIntoBook sets the count before the next line tests it, so the panel stays open during the
    // flight. Without any words, all_of is true and the count is 0, and the panel closes in this
    // same update.
    if (!startFlying && std::ranges::all_of(words, &Word::settled)) FlyIntoBook();
    if (startFlying && flyingCount <= 0) Closed();
}

void DagaoEffectPanel::ShowDraftIcons() {
    img_type.SetSprite(Book::TypeSprite(TheCreating::S->TTN[TheCreating::kType]));
    img_fit.SetSprite(Book::FitSprite(TheCreating::S->TTN[TheCreating::kTheme]));
}

void DagaoEffectPanel::PickIdea(Word& word) {
    const FontParam& style = AnyOf(kStyles);
    word.idea = AnyOf(kIdeas);
    word.label.Set(word.idea + "?");
    word.label.SetFontSize(style.fontSize);
    word.label.SetColor(style.color);
    word.bubble.SetFlag("settled", false);
    // The width is measured after text and font size are set, because it depends on both. At font
    // size 24 the bubble is 24 + 16 = 40 high and 28 wider than its text.
    word.bubble.SetSize(Vec2{word.label.PreferredWidth(), static_cast<float>(style.fontSize)} + kBubblePadding);
}

void DagaoEffectPanel::FadeIn(Word& word, float delay) {
    PickIdea(word);
    word.bubble.SetAlpha(0);
    // finishMoving is read when the fade ends, not when it starts. A stop that arrives while the
    // word stays or fades out therefore lets it return once more with a new idea before it
    // settles.
    Tween::Fade(word.bubble, 1, kFadeInTime.Draw()).SetDelay(delay).OnComplete(WhileOpen(), [this, &word] {
        finishMoving ? Settle(word) : FadeOut(word);
    });
}

void DagaoEffectPanel::FadeOut(Word& word) {
    Tween::Fade(word.bubble, 0, kFadeOutTime.Draw()).SetDelay(kStayTime.Draw()).OnComplete(WhileOpen(), [this, &word] {
        FadeIn(word, 0);
    });
}

// Both a tap and a completed fade-in lead here, and the second arrival does nothing. Killing the
// tweens ends the loop, and alpha is set to 1 because a tap may come halfway through a fade.
void DagaoEffectPanel::Settle(Word& word) {
    if (word.settled) return;
    word.settled = true;
    Tween::KillAll(word.bubble);
    word.bubble.SetAlpha(1);
    word.bubble.SetFlag("settled", true);
    word.label.Set(word.idea + "!");
}

void DagaoEffectPanel::FlyIntoBook() {
    startFlying = true;
    flyingCount = static_cast<int>(words.size());
    for (const Word& word : words) {
        // Both tweens take the same delay, so a bubble shrinks and moves in step while different
        // bubbles leave at different moments.
        const float delay = kFlightDelay.Draw();
        Tween::Scale(word.bubble, kScaleOnArrival, kFlightSeconds).SetDelay(delay).SetEase(Ease::InQuad);
        Tween::MoveWorld(word.bubble, trans_book.WorldPosition(), kFlightSeconds)
            .SetDelay(delay)
            .SetEase(Ease::InOutQuad)
            .OnComplete(WhileOpen(), [this, &word] {
                word.bubble.SetAlpha(0);
                --flyingCount;
            });
    }
}
