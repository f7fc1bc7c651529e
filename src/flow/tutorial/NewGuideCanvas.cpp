/*
 * Shows one tutorial step as an overlay and takes it down again. Init stores the row, queues its
 * sub-steps and starts PointAtNext, a coroutine that takes one sub-step from the front of the
 * queue; Continue starts it again for the next. Update then keeps the finger on the control,
 * pulses the tip and reports taps through EventCenter. The optional `setting` doubles as the mark
 * of being open, so Close and Update do nothing without it.
 */
#include "flow/tutorial/NewGuideCanvas.h"

#include <algorithm>
#include <cmath>

#include "flow/tutorial/NewGuideIdType.h"
#include "shell/events/EventCenter.h"
#include "shell/panels/PanelMgr.h"
#include "shell/pools/ObjectPoolManager.h"
#include "shell/util/CommonUtil.h"

REGISTER_COMPONENT(NewGuideCanvas);

namespace {

// Waited before every sub-step, not just the first, since Continue starts the same routine.
constexpr double firstPointDelay = 0.1;
constexpr float pulseSeconds = 0.2F;
// The tip stands beside the target, toward the middle of the screen, clear of the hand when it lies in between.
constexpr float tipHalfHeight = 52;
constexpr float tipGap = 10;
constexpr float handLength = 100;
constexpr float tipHighest = 380;  // The tip's centre stays this close to the middle of the screen.
constexpr float tipWithoutTarget = -200;

}  // namespace

void NewGuideCanvas::Awake() {
    obj_focus = Bind("obj_focus");
    obj_anim = Bind("obj_anim");
    obj_darkBg = Bind("obj_darkBg");
    obj_tips = Bind("obj_tips");
    tmp_guideTips = Bind("tmp_guideTips");
}

void NewGuideCanvas::Init(const NewGuideSetting& row) {
    setting = row;
    openedInFrame = Frame::Count();
    obj_focus.SetActive(false);
    // Close lets time flow again by this same call, so renewing first means a second Init does not
    // add to an earlier block.
    blocking.RenewLifetime();
    PanelMgr::Instance().BlockTimeFlowWhile(&blocking);
    Log::Info("NewGuideCanvas调用时停{}", row.id);

    highLightedObj = Scene::Find(row.highLightObjPath);
    // The target stands above the overlay's shade, and the hand and the tip above the target.
    highLightedObj.Lift(Layer::Spotlight);
    obj_focus.Lift(Layer::Pointing);
    obj_tips.Lift(Layer::Pointing);
    obj_darkBg.SetActive(NewGuideSteps::IsForced(row));

    subSteps = NewGuideSteps::SubStepsOf(row);
    // Without this, Update would keep the finger on the previous step's control during the wait
    // before the next one.
    obj_focuseBtn = {};
    ClearTip();
    // A PointAtNext still waiting for its control must end here, or two routines would take
    // sub-steps from the same queue.
    StopRoutines();
    StartRoutine(PointAtNext());
}

void NewGuideCanvas::Continue() {
    if (subSteps.empty()) {
        if (setting) {
            EventCenter::Call<EventDef::AccomplishNewGuideBySteps>(
                static_cast<NewGuideIdType>(CommonUtil::ToInt32(setting->id)));
        }
        return;
    }
    ClearTip();
    StopRoutines();
    StartRoutine(PointAtNext());
}

void NewGuideCanvas::Close() {
    // A second Close stops here, so the node is not handed to the pool twice.
    if (!setting) return;
    StopRoutines();
    highLightedObj.Lower();
    obj_focus.Lower();
    obj_tips.Lower();
    blocking.RenewLifetime();
    Log::Info("NewGuideCanvas取消时停{}", setting->id);
    obj_focus.SetScale(1.0F);
    obj_focus.SetActive(false);
    highLightedObj = {};
    obj_focuseBtn = {};
    subSteps.clear();
    ClearTip();
    setting.reset();
    ObjectPoolManager::Instance().DisappearObjectToPool(ObjectPoolSingle::NewGuideCanvas, node, true);
}

// The sub-step leaves the queue before its control is on screen, so HasSubStepsLeft counts only
// those after it. The wait for the control has no time limit; StopRoutines ends it. Close stops
// the routine before it resets `setting`, which is why `setting` can be read after the waits.
Routine NewGuideCanvas::PointAtNext() {
    co_await Seconds(firstPointDelay);
    if (subSteps.empty()) co_return;
    const NewGuideSteps::SubStep step = subSteps.front();
    subSteps.pop_front();
    while (!Scene::Find(step.path)) co_await NextFrame();

    obj_focuseBtn = Scene::Find(step.path);
    highLightedObj.SettleLayout();  // A list that has just been filled may not have placed its rows yet.
    obj_focus.SetScale(CommonUtil::ToFloat(setting->PointScale));
    if (step.onlyTip) {
        // With no target, Update leaves the hidden finger alone and PlaceTip falls back to its
        // fixed height.
        obj_focuseBtn = {};
        obj_focus.SetActive(false);
    } else {
        obj_focus.SetWorldPosition(obj_focuseBtn.WorldPosition());
        obj_focus.SetActive(true);
    }
    if (const std::optional<float> turn = NewGuideSteps::FingerTurn(step.direction)) obj_anim.SetRotation(*turn);
    // Set last: PulseTip does nothing while this is empty, so the bubble appears only after target
    // and finger are in place.
    guideTipsStr = step.tip;
}

void NewGuideCanvas::ClearTip() {
    guideTipsStr.clear();
    tipsEnlargeIndex = 0;
    guideTipsEnlargeTimer = 0;
    tmp_guideTips.Set("");
    obj_tips.SetActive(false);
}

void NewGuideCanvas::Update() {
    if (!setting) return;
    if (obj_focuseBtn && obj_focuseBtn.IsActiveInScene()) obj_focus.SetWorldPosition(obj_focuseBtn.WorldPosition());
    PulseTip();
    // The press that led here is not a tap on the step.
    if (Frame::PointerWentDown() && Frame::Count() > openedInFrame && !NewGuideSteps::IsForced(*setting)) {
        // The report can lead the manager to close this overlay and empty `setting`, so nothing
        // after it may read `setting`.
        EventCenter::Call<EventDef::AccomplishNewGuideBySteps>(
            static_cast<NewGuideIdType>(CommonUtil::ToInt32(setting->id)));
    }
}

void NewGuideCanvas::PulseTip() {
    if (guideTipsStr.empty()) return;
    guideTipsEnlargeTimer += Frame::Delta();
    if (guideTipsEnlargeTimer < pulseSeconds) return;
    // Starting from zero drops any excess, so a long frame moves the pulse by one letter at most.
    guideTipsEnlargeTimer = 0;
    tmp_guideTips.Set(NewGuideSteps::PulsedTip(guideTipsStr, tipsEnlargeIndex));
    ++tipsEnlargeIndex;
    obj_tips.SetActive(true);
    PlaceTip();
}

// A target at y 100, 80 high, with the finger turned to 0 has the hand below it, where the tip
// goes: reach is 100 instead of 40, the offset 100 + 10 + 52 = 162, and y is -62. With the finger
// at 180 the reach stays 40 and y is -2. A target at exactly 0 gets its tip below.
void NewGuideCanvas::PlaceTip() {
    float y = tipWithoutTarget;
    if (obj_focuseBtn) {
        const float targetY = obj_focuseBtn.WorldPosition().y;
        const float turn = obj_anim.Rotation();
        const bool handAbove = std::abs(turn - 180) < 1;
        // An upright finger may read back as nearly 0 or nearly 360, so both ends count.
        const bool handBelow = std::abs(turn) < 1 || std::abs(turn - 360) < 1;
        const bool towardTop = targetY < 0;
        float reach = obj_focuseBtn.Size().y / 2;
        if (obj_focus.IsActive() && (towardTop ? handAbove : handBelow)) reach = std::max(reach, handLength);
        const float offset = reach + tipGap + tipHalfHeight;
        y = towardTop ? targetY + offset : targetY - offset;
    }
    obj_tips.SetWorldPosition({0, std::clamp(y, -tipHighest, tipHighest)});
}
