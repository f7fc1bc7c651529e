#pragma once

#include "rules/manager/PlayGameData.h"
#include "shell/panels/SingleViewBase.h"

struct GameSetting;
class PlayGamePanel;

// One game of the phone: its cost and gain of a play, its proficiency and VIP bars, and a lock until the phone that
// runs it is bought.
class PlayGameSingleView : public SingleViewBase {
public:
    void Init(const GameSetting& setting, PlayGamePanel* panel);
    void OnOpenIng() override;
    void Clear() override;
    void OnCloseIng() override { Clear(); }

    // Draws the row again after a play.
    void BrushShow();
    void OnChoose(bool chosen);

    int GameId() const;
    bool IsUnlocked() const;

private:
    void InitData();
    void Show();
    void ShowUnlock();
    void ShowAward();
    void ShowConsume();
    void OnBtnClick();
    void ShowInfoDes();
    void OnOpenDes(bool vip);

    const GameSetting* gameSetting = nullptr;
    PlayGamePanel* parentPanel = nullptr;
    PlayGameData vipData;
    PlayGameData strengthData;
    int awardCount = 0;

    Text txt_StrengthBar = Bind("txt_StrengthBar");
    Node img_strengthBar = Bind("img_strengthBar");
    Text txt_vipBar = Bind("txt_vipBar");
    Node img_vipBar = Bind("img_vipBar");
    Node trans_awardGrid = Bind("trans_awardGrid");
    Text txt_name = Bind("txt_name");
    Node trans_consumeGrid = Bind("trans_consumeGrid");
    Text txt_curProficientLabel = Bind("txt_curProficientLabel");
    Text txt_curVipLabel = Bind("txt_curVipLabel");
    Button btn = Bind("btn");
    Node img_bg = Bind("img_bg");
    Node trans_unlock = Bind("trans_unlock");
    Text txt_nameAtUnlock = Bind("txt_nameAtUnlock");
    Text txt_unlockCondition = Bind("txt_unlockCondition");
    Button btn_openProDesPanel = Bind("btn_openProDesPanel");
    Button btn_openVipLevelDesPanel = Bind("btn_openVipLevelDesPanel");
    Text txt_awardCount = Bind("txt_awardCount");
    Image img_icon = Bind("img_icon");
    Button btn_infoDes = Bind("btn_infoDes");
};
