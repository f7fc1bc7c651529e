#pragma once

#include "engine/device/Sound.h"
#include "rewards/lottery/LotteryDraw.h"
#include "rewards/lottery/LotteryReel.h"
#include "shell/panels/PanelBase.h"

// The slot machine that plays out one draw: a prize reel, a multiplier reel, and the prizes won so far.
// Game time stands still while it is open.
class GFLotteryPanel : public PanelBase {
public:
    void OnOpenIng() override;
    void Clear() override;
    void Update() override;

private:
    void InitSlotList();
    void PlaceSlots() const;
    bool IsBusy() const;

    // A pull, from the lever to the question whether there is another.
    void StartRolling();
    void Shake();
    void Roll();
    void Skip();
    void Succeed();
    void EndPull();
    void ConfirmAndClose();

    void PlayOnce(const char* clip, void (GFLotteryPanel::*next)());

    Figure ske_machine = Bind("ske_machine");
    Node trans_awardSlotWindow = Bind("trans_awardSlotWindow");
    Node trans_multiSlotWindow = Bind("trans_multiSlotWindow");
    Node transGrid_curAward = Bind("transGrid_curAward");
    Scroll scroll_curAward = Bind("scroll_curAward");
    Node trans_tryAgain = Bind("trans_tryAgain");
    Text tmp_awardPercentVal = Bind("tmp_awardPercentVal");
    Button btn_confirmAndAcceptAward = Bind("btn_confirmAndAcceptAward");
    Button btn_startRolling = Bind("btn_startRolling");
    Button btn_skip = Bind("btn_skip");

    LotteryDraw draw;
    LotteryDraw::Stop stop;
    LotteryReel awardReel{1, 0};
    LotteryReel multiReel{1, 0};
    engine::SoundSource audioEffect{node};
    engine::SoundSource audioBG{node};
};
