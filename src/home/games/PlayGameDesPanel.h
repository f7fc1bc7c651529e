/*
 * Declares a panel that keeps two level tracks of one game side by side, of which one is paged at
 * a time. Each track pairs the level on show with the data loaded for it, and the two must change
 * together, because drawing reads from both.
 */
#pragma once

#include <string>
#include <vector>

#include "rules/manager/PlayGameData.h"
#include "shell/panels/PanelBase.h"

struct GameSetting;

enum class PlayGameDesType { None = 0, Proficient = 1, Vip = 2 };

// Pages through the proficiency or the VIP levels of one game, with what each costs and adds.
class PlayGameDesPanel : public PanelBase {
public:
    void Init(const GameSetting& setting, const PlayGameData& vip, const PlayGameData& proficient,
              PlayGameDesType type);
    void OnOpenIng() override;

private:
    void Show();
    void ShowBtnStatus();
    void OnBtnClick(bool left);

    // Not owned; null until Init(), and drawing and paging do nothing while it is null.
    const GameSetting* gameSetting = nullptr;
    PlayGameData vipData;
    PlayGameData strengthData;
    PlayGameDesType curDesType = PlayGameDesType::None;
    int curShowVip = 0;
    std::string curShowPro;
    // The levels in paging order, from the game's setting: neighbours in these lists are one arrow
    // press apart. Proficiency levels are texts, VIP levels numbers.
    std::vector<std::string> proList;
    std::vector<int> vipList;

    Node trans_vip = Bind("trans_vip");
    Text txt_vipLevel = Bind("txt_vipLevel");
    Text txt_vipNeedMoney = Bind("txt_vipNeedMoney");
    Text txt_vipAddMoney = Bind("txt_vipAddMoney");
    Text txt_vipAddLight = Bind("txt_vipAddLight");
    Node trans_proficient = Bind("trans_proficient");
    Text txt_proficientLevel = Bind("txt_proficientLevel");
    Text txt_proficientNeedStrength = Bind("txt_proficientNeedStrength");
    Text txt_proficientAdd = Bind("txt_proficientAdd");
    Text txt_proficientAddLight = Bind("txt_proficientAddLight");
    Button btn_left = Bind("btn_left");
    Button btn_right = Bind("btn_right");
    Button btn_emptyClose = Bind("btn_emptyClose");
};
