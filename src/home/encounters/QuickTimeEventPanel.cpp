/*
 * Runs one round of the timing game. Opening resets the pointer, StartPointer() sets it turning,
 * and Update() moves it frame by frame through TimingDial::Turn() until the player or the end of
 * the dial brings on StopPointer(). The stop is graded against gameDifficulty, so the difficulty
 * has to be chosen before it. The grade then waits in finalBlockStatus while isClosing lets
 * closeTimer run down, after which it goes out as an event and the panel closes.
 */
#include "home/encounters/QuickTimeEventPanel.h"

#include "flow/clock/Main.h"
#include "flow/tutorial/NewGuideIdType.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/events/EventCenter.h"
#include "shell/guides/Guide.h"
#include "shell/panels/PanelMgr.h"

REGISTER_COMPONENT(QuickTimeEventPanel);

void QuickTimeEventPanel::Init() {
    SetQTEDifficultyByRoleTitle();
}

void QuickTimeEventPanel::SetQTEDifficultyByRoleTitle() {
    const int title = RoleManager::Instance().GetRoleTitleSettingIndex(static_cast<std::int64_t>(Role::Fans));
    ShowDifficulty(TimingDial::ByTitle(title, Random::Range(0, 100)));
}

void QuickTimeEventPanel::SetQTEDifficultyByFactors(LuckyFactor factor, double min, double max) {
    double value = 0;
    switch (factor) {
        case LuckyFactor::Gold:
            value = static_cast<double>(Main::Money());
            break;
        case LuckyFactor::Energy:
            value = Role::Enegy();
            break;
        case LuckyFactor::Light:
            value = Role::Light();
            break;
        case LuckyFactor::RoleTitle:
            value = RoleManager::Instance().GetRoleTitleSettingIndex(static_cast<std::int64_t>(Role::Fans));
            break;
        case LuckyFactor::RoleSkill:
        case LuckyFactor::TrickSkill:
        case LuckyFactor::RythmSkill:
        case LuckyFactor::OutlineSkill:
            // The skill factors are numbered in a row, so the distance from RoleSkill is the index
            // into Role::skill: TrickSkill gives 10006 - 10005 = 1. Renumbering the enum would
            // read a different skill.
            value = Role::skill[static_cast<int>(factor) - static_cast<int>(LuckyFactor::RoleSkill)];
            break;
        default:
            break;
    }
    ShowDifficulty(GetQTEDifficulty(value, min, max));
}

QTEDifficulty QuickTimeEventPanel::GetQTEDifficulty(double value, double min, double max) {
    return TimingDial::ByValue(value, min, max);
}

void QuickTimeEventPanel::ShowDifficulty(QTEDifficulty difficulty) {
    gameDifficulty = difficulty;
    easyGameTrans.SetActive(difficulty == QTEDifficulty::Easy);
    normalGameTrans.SetActive(difficulty == QTEDifficulty::Normal);
    hardGameTrans.SetActive(difficulty == QTEDifficulty::Hard);
}

void QuickTimeEventPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    BlockTimeFlow();
    closeTimer = resultDelaySeconds;
    isClosing = false;
    finalBlockStatus = QTEresult::None;
    ResetPointer();
    btn_stop.SetActive(false);
    btn_start.SetActive(true);
    AddBtnListener(btn_start, [this] { StartPointer(); });
    AddBtnListener(btn_stop, [this] { StopPointer(); });
}

// Clearing isClosing drops a result that is still waiting: if the panel closes before closeTimer
// has run out, Update() sends no event for that round.
void QuickTimeEventPanel::OnCloseIng() {
    pointerIsMoving = false;
    isClosing = false;
    PanelBase::OnCloseIng();
}

void QuickTimeEventPanel::ResetPointer() {
    SetAngle(pointerMoveRange);
    pointerDir = 0;
    pointerIsMoving = false;
}

void QuickTimeEventPanel::SetAngle(float degrees) {
    pointerAngle = degrees;
    pointer.SetRotation(degrees);
}

bool QuickTimeEventPanel::GuideShown() {
    return !Guide::S || Guide::S->HasShown(GuideId::FirstQTE);
}

void QuickTimeEventPanel::StartPointer() {
    btn_start.SetActive(false);
    btn_stop.SetActive(true);
    pointerDir = -1;
    pointerIsMoving = true;
}

void QuickTimeEventPanel::Update() {
    const float seconds = Frame::Delta();
    if (pointerIsMoving) {
        // pointerDir is -1 while the pointer turns, so the angle falls from +48. At 72 degrees a
        // second the 96 degrees to -48 take about 1.33 seconds.
        const float delta = pointerMoveSpeed * static_cast<float>(pointerDir) * seconds;
        const TimingDial::Move move = TimingDial::Turn(pointerAngle, delta, GuideShown());
        SetAngle(move.angle);
        if (move.haltsForGuide) {
            pointerIsMoving = false;
            if (Guide::S) Guide::S->GuideCharge(GuideId::FirstQTE);
        } else if (move.reachedEnd) {
            StopPointer();
        }
    }
    if (!isClosing) return;
    closeTimer -= seconds;
    if (closeTimer > 0) return;
    // Cleared before the event goes out, so that the result is sent once per stop.
    isClosing = false;
    EventCenter::Call<EventDef::QuickTimeEventResult>(finalBlockStatus);
    PanelMgr::Instance().ClosePanel(this);
}

void QuickTimeEventPanel::StopPointer() {
    // The isClosing test makes the first stop final: another call during the delay can neither
    // grade again nor repeat the guide event.
    if (!GuideShown() || isClosing) return;
    EventCenter::Call<EventDef::AccomplishNewGuide>(NewGuideIdType::QTE_StopPointer);
    pointerDir = 0;
    pointerIsMoving = false;
    btn_stop.SetActive(false);
    finalBlockStatus = GetDetectedBlock();
    isClosing = true;
}

QTEresult QuickTimeEventPanel::GetDetectedBlock() const {
    return TimingDial::Judge(pointerAngle, gameDifficulty);
}
