/*
 * Acts out the pulls of a LotteryDraw as a chain of machine clips and reel movement. StartRolling
 * fixes the result and plays the lever clip, which leads through Shake to Roll. From there Update
 * turns both reels until the multiplier arrives, or Skip ends them at once. Both ways meet in
 * Succeed, where the prize is given, and EndPull then offers another pull or the final dialog.
 */
#include "rewards/lottery/GFLotteryPanel.h"

#include "rewards/lottery/SingleLotterySlotView.h"
#include "shell/audio/AuditionManage.h"
#include "shell/panels/PanelMgr.h"

REGISTER_COMPONENT(GFLotteryPanel);

namespace {

constexpr float awardRollingSeconds = 4;
// Longer than the prize reel's time, so that the multiplier is still turning when the prize
// settles.
constexpr float multiRollingSeconds = 6;
constexpr float resetAwardSlotPosY = -200;
constexpr float resetMultiSlotPosY = -130;  // Just out of its window.

constexpr const char* awaitClip = "daiji";
constexpr const char* pullClip = "lagan";
constexpr const char* shakeClip = "doudong";
constexpr const char* rollingClip = "yunxing";
constexpr const char* successClip = "gongxi";

constexpr const char* pullSound = "Audition/lottery/pull";
constexpr const char* spinSound = "Audition/lottery/spin";
constexpr const char* stopSound = "Audition/lottery/stop";

}  // namespace

void GFLotteryPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    BlockTimeFlow();
    const float volume = Prefs::GetFloat(AuditionManage::effectVolumeKey);
    audioEffect.SetVolume(volume);
    audioBG.SetVolume(volume);
    audioBG.SetLoop(true);

    // Must come before InitSlotList, which makes a cell for each row of the draw.
    draw = LotteryDraw::Begin();
    InitSlotList();
    ske_machine.Play(awaitClip, true);
    tmp_awardPercentVal.Set("0%");
    trans_tryAgain.SetActive(false);
    btn_skip.SetActive(false);
    btn_confirmAndAcceptAward.SetText("点击开始");
    btn_confirmAndAcceptAward.SetActive(true);
    AddBtnListener(
        btn_startRolling, [this] { StartRolling(); }, false);
    AddBtnListener(btn_confirmAndAcceptAward, [this] { ConfirmAndClose(); });
    AddBtnListener(btn_skip, [this] { Skip(); });
}

void GFLotteryPanel::Clear() {
    audioBG.Stop();
    // Leftover cells would shift the child indexes by which the reels find their slots.
    PanelMgr::Instance().CloseAllSingle(trans_awardSlotWindow);
    PanelMgr::Instance().CloseAllSingle(trans_multiSlotWindow);
    AwardData::ClearAwardView(transGrid_curAward);
}

// Cells are opened in the order of Rows and `multipliers`, because a slot's child index is the
// index that PickStop answers. With two prizes the strip still counts 3 slots, so heights run from
// just above -200 up to 100 and take in the pay line at 0.
void GFLotteryPanel::InitSlotList() {
    PanelMgr& panels = PanelMgr::Instance();
    for (const GFLotterySetting* row : draw.Rows())
        panels.OpenSingle<SingleLotterySlotView>(trans_awardSlotWindow, *row);
    for (const int times : LotteryDraw::multipliers)
        panels.OpenSingle<SingleLotterySlotView>(trans_multiSlotWindow, times);
    // The strip is never so short that its top would lie below the pay line.
    awardReel = {std::max(trans_awardSlotWindow.ChildCount(), 3), resetAwardSlotPosY};
    multiReel = {trans_multiSlotWindow.ChildCount(), resetMultiSlotPosY};
    trans_awardSlotWindow.SetActive(true);
    trans_multiSlotWindow.SetActive(true);
    PlaceSlots();
}

void GFLotteryPanel::PlaceSlots() const {
    const auto place = [](Node window, const LotteryReel& reel) {
        for (int slot = 0; slot < window.ChildCount(); ++slot) window.Child(slot).SetPosition({0, reel.HeightOf(slot)});
    };
    place(trans_awardSlotWindow, awardReel);
    place(trans_multiSlotWindow, multiReel);
}

void GFLotteryPanel::Update() {
    if (!awardReel.IsMoving() && !multiReel.IsMoving()) return;
    const bool awardArrived = awardReel.Step(Frame::Delta(), true);
    // The prize reel has already stepped in this frame. The multiplier may lock only once that
    // reel has eased in, rested and stopped.
    const bool multiArrived = multiReel.Step(Frame::Delta(), !awardReel.IsMoving());
    PlaceSlots();
    btn_skip.SetActive(!awardReel.IsLocked());
    if (awardArrived) audioEffect.Play(stopSound);
    if (multiArrived) Succeed();
}

// The reels stand still during the lever, shake and success clips, so the clip has to be checked
// as well.
bool GFLotteryPanel::IsBusy() const {
    return awardReel.IsMoving() || multiReel.IsMoving() || ske_machine.Clip() != awaitClip;
}

// Links the stages of a pull: the clip runs once and its end calls `next`.
void GFLotteryPanel::PlayOnce(const char* clip, void (GFLotteryPanel::*next)()) {
    ske_machine.Play(clip, false);
    ske_machine.OnComplete(WhileOpen(), [this, next] { (this->*next)(); });
}

void GFLotteryPanel::StartRolling() {
    if (IsBusy()) return;
    if (!draw.HasChanceLeft()) return PanelMgr::Instance().OpenFloatWindow("没有次数了啦");
    // Picked before anything moves, so neither the spin nor skipping it affects the result.
    stop = draw.PickStop();
    audioEffect.Play(pullSound);
    trans_tryAgain.SetActive(false);
    btn_confirmAndAcceptAward.SetActive(false);
    PlayOnce(pullClip, &GFLotteryPanel::Shake);
}

void GFLotteryPanel::Shake() {
    // The windows stay hidden while the machine shakes; Roll shows them again.
    trans_awardSlotWindow.SetActive(false);
    trans_multiSlotWindow.SetActive(false);
    PlayOnce(shakeClip, &GFLotteryPanel::Roll);
}

void GFLotteryPanel::Roll() {
    trans_awardSlotWindow.SetActive(true);
    trans_multiSlotWindow.SetActive(true);
    ske_machine.Play(rollingClip, true);
    audioBG.Play(spinSound);
    awardReel.Spin(stop.prize, awardRollingSeconds);
    multiReel.Spin(stop.multiplier, multiRollingSeconds);
    btn_skip.SetActive(true);
}

void GFLotteryPanel::Skip() {
    // A stopped reel counts as locked too, so a second click, or one after the prize reel has
    // locked, cannot reach Succeed and give the prize twice.
    if (awardReel.IsLocked()) return;
    btn_skip.SetActive(false);
    awardReel.SkipToEnd();
    multiReel.SkipToEnd();
    // Update returns early once both reels have stopped, so the final positions must be set here.
    PlaceSlots();
    Succeed();
}

void GFLotteryPanel::Succeed() {
    audioBG.Stop();
    audioEffect.Play(stopSound);
    AwardData::ShowAwardView(draw.Give(stop), transGrid_curAward);
    scroll_curAward.SetProgress(1);
    tmp_awardPercentVal.Set(fmt::format("{}%", draw.Percent()));
    PlayOnce(successClip, &GFLotteryPanel::EndPull);
}

void GFLotteryPanel::EndPull() {
    ske_machine.Play(awaitClip, true);
    // Has to come before the HasChanceLeft calls below, which choose the button's text and whether
    // to invite another pull.
    draw.RollForLoss();
    btn_confirmAndAcceptAward.SetText(draw.HasChanceLeft() ? "再来一次" : "领取奖励");
    btn_confirmAndAcceptAward.SetActive(true);
    if (!draw.HasChanceLeft()) return;
    trans_tryAgain.SetActive(true);
    trans_tryAgain.SetScale(0);
    Tween::Scale(trans_tryAgain, 1, 0.2F);
}

void GFLotteryPanel::ConfirmAndClose() {
    if (IsBusy()) return;
    // The same button starts the first pull, repeats it while a chance is left, and at the end
    // shows all prizes and closes.
    if (draw.HasChanceLeft()) return StartRolling();
    draw.ShowPrizes();
    Close();
}
