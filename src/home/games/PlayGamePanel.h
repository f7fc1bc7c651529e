#pragma once

#include <vector>

#include "rewards/awards/AwardData.h"
#include "shell/events/TheMessage.h"
#include "shell/panels/PanelBase.h"

class CellPhonePanel;
class PlayGameSingleView;

// The phone's games, which turn money and energy into inspiration. A play is paid and granted at its start; the
// overlay that follows only shows it, and adds the theme cards at its end. The panel stays the handler of its event
// when it closes, so that a video's reward still plays the game chosen last.
class PlayGamePanel : public PanelBase {
public:
    // A tap outside closes the phone as well.
    void Init(CellPhonePanel* phone);
    void OnOpenIng() override;
    void Clear() override;
    void OnHandle(const PlayGamePanelMessage& message);

    void OnChoosed(const PlayGameSingleView& row);
    void OnPlay(int beiShu);
    void OnWatchPlayGame();

    // The index of the last chosen game, which the next opening chooses again.
    static inline int lastPlayedGameIndex = -1;

private:
    // The checks of a play, each with its toast.
    bool JudgeIfAccessable() const;
    bool JudgeIfCanPlay() const;
    bool JudgeIfAffordable();
    void ShowCouponLabel() const;
    void OnPlaySingleGame(int gameId);

    Node obj_txtWithADImg = Bind("obj_txtWithADImg");
    Node obj_txtWithoutADImg = Bind("obj_txtWithoutADImg");
    Node trans_grid = Bind("trans_grid");
    Button btn_play = Bind("btn_play");
    Button btn_emptyClose = Bind("btn_emptyClose");
    Button btn_xxxx = Bind("btn_xxxx");
    Button btn_AD = Bind("btn_AD");
    Node trans_noADNum = node.Search("trans_noADNum");

    std::vector<Ref<PlayGameSingleView>> playGameSingleViewList;
    int curGameId = 0;  // The chosen game; 0 before any.
    int rdmEncounterRate = 0;
    int moneyConsume = 0;
    int strengthConsume = 0;
    int Beishu = 1;
    Ref<CellPhonePanel> fatherPanel;
};
