/*
 * Throws small pictures up from the desk, each with a jump sound. Pop creates the picture, starts
 * its fade and returns the body, which the caller then pushes. Signs are dropped when there is no
 * desk, while a bulb is tried again for a few seconds, with createLightFlag telling the waiting
 * routine whether it has appeared.
 */
#include "writing/popups/WriteEff.h"

#include <array>

#include "engine/motion/TossedBody.h"
#include "shell/audio/AuditionManage.h"

REGISTER_COMPONENT(WriteEff);

namespace {

constexpr const char* kSignTemplate = "Main/popups/Zimu";
constexpr const char* kBulbTemplate = "Main/popups/Light";
constexpr const char* kPlotHoleSprite = "Main/popups/plot_hole";

// A picture and its sideways push, whose sign sets the direction.
struct SkillSign {
    const char* sprite;
    float sideways;
};
// The position in this array is the skill's number, so the order matters.
constexpr std::array<SkillSign, 4> kSkillSigns{{
    {"ICON/property/skill_character", -0.6F},
    {"ICON/property/skill_trope", 1.8F},
    {"ICON/property/skill_pacing", -1.8F},
    {"ICON/property/skill_outline", 0.6F},
}};
constexpr float kSignJump = 6;
constexpr Vec2 kLift{0, 100};
constexpr Vec2 kStart{0, 10};
constexpr float kSecondsSeen = 0.9F;
constexpr float kFadeSeconds = 0.35F;
constexpr int kBulbAttempts = 5;

void PlayJump() {
    AuditionManage::Instance().PlayEffect(AudioEffectType::jumpStuff);
}

// A new pop-up over the desk, which fades and goes by itself. Null while there is no desk.
engine::TossedBody* Pop(const char* popUpTemplate, const char* sprite = nullptr) {
    const Node desk = Scene::Find("Zzz");
    if (!desk) return nullptr;
    const Node popUp = Node::Instantiate(popUpTemplate, desk);
    if (sprite) Image(popUp).SetSprite(sprite);
    popUp.SetPosition(kStart);
    // The fade starts after 0.9 seconds and lasts 0.35, so a picture is gone after about 1.25
    // seconds.
    Tween::Fade(popUp, 0, kFadeSeconds).SetDelay(kSecondsSeen).OnComplete(popUp, [popUp] { popUp.Destroy(); });
    return popUp.GetOrAdd<engine::TossedBody>();
}

}  // namespace

void WriteEff::Awake() {
    S = this;
}

void WriteEff::CreatZimu(int index) {
    PlayJump();
    // The sign after the four skills is the plot hole's, and it is not pushed; there is none beyond it.
    if (index == static_cast<int>(kSkillSigns.size())) {
        Pop(kSignTemplate, kPlotHoleSprite);
        return;
    }
    // Rules out negative numbers and those above 4 before the array is indexed; 4 itself was dealt
    // with above.
    if (index < 0 || index > static_cast<int>(kSkillSigns.size())) return;
    const SkillSign& sign = kSkillSigns[index];
    if (auto* body = Pop(kSignTemplate, sign.sprite)) body->AddImpulse({sign.sideways, kSignJump});
}

void WriteEff::CreatKeng() {
    PlayJump();
    if (auto* body = Pop(kSignTemplate, kPlotHoleSprite)) body->AddForce(kLift);
}

void WriteEff::CreatLight() {
    PlayJump();
    createLightFlag = false;
    // The flag is cleared just before, so after this call it tells of this bulb and not of an
    // earlier one.
    TryToRaiseBulb();
    if (!createLightFlag) StartRoutine(WaitForDesk());
}

void WriteEff::TryToRaiseBulb() {
    engine::TossedBody* body = Pop(kBulbTemplate);
    if (!body) return;
    body->AddForce(kLift);
    // Set only once a bulb is really there; without a desk it stays false and the retries go on.
    createLightFlag = true;
}

Routine WriteEff::WaitForDesk() {
    // Waits a second before each try. With the immediate one, a bulb has up to six chances in
    // about five seconds.
    for (int attempt = 0; attempt < kBulbAttempts && !createLightFlag; ++attempt) {
        co_await Seconds(1);
        TryToRaiseBulb();
    }
}
