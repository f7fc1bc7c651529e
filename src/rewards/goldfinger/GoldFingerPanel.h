#pragma once

#include "shell/panels/PanelBase.h"

// The gold-finger screen: the account's treasures, their daily shop, and the way into the lottery. The server's date
// renews the shop and the draws. Game time stands still while it is open.
class GoldFingerPanel : public PanelBase {
public:
    void OnOpenIng() override;
    void Clear() override;
    void Update() override;

private:
    void AddListener();

    // The two tabs.
    void ShowTab(bool shop);
    void GenerateAllTreasures();
    void OnNewTreasureAdded(int treasureId);
    void OnTreasureRefreshed(int treasureId);
    void GenerateAllShopItems();
    void OnShopRefreshed(const std::string& key);
    void OnGoldfingerNumRefreshed();

    // The server's clock.
    void OnTryConnetNet();
    void OnServerTime(std::int64_t milliseconds);

    // The lottery.
    void GenerateAllRewards();
    void OnDrawLottery();
    void OnOpenGFLotteryPanel(bool paidByCoupon);
    Routine DoLotteryWithoutAnim();

    Button btn_emptyClose = Bind("btn_emptyClose");
    Button btn_close = Bind("btn_close");
    Button btn_starDraw = Bind("btn_starDraw");
    Button btn_showReward = Bind("btn_showReward");
    Toggle btn_skipAnim = Bind("btn_skipAnim");
    Button btn_func_0 = Bind("btn_func_0");
    Button btn_func_1 = Bind("btn_func_1");
    Text txt_remainGoldFingerSkillPoint = Bind("txt_remainGoldFingerSkillPoint");
    Text tmp_goldfingerCurNum = Bind("tmp_goldfingerCurNum");
    Text tmp_countDown = Bind("tmp_countDown");
    Node tmp_countDownTitle = Bind("tmp_countDownTitle");
    Text tmp_remainTimwes = Bind("tmp_remainTimwes");
    Button trans_rewardShowPublicly = Bind("trans_rewardShowPublicly");
    std::array<Node, 3> prizeGrids{Bind("transGrid_foodOrDrink"), Bind("transGrid_prop"), Bind("transGrid_freeAd")};
    Node trans_treasures = Bind("trans_treasures");
    Node trans_shop = Bind("trans_shop");
    Node trans_grid_treasures = Bind("trans_grid_treasures");
    Node trans_grid_shops = Bind("trans_grid_shops");
    Node obj_noTreasures = Bind("obj_noTreasures");

    bool timeFound = false;
    float cdTimer = 0;                       // Seconds of cooldown left; negative for none.
    std::int64_t drawLotterySecondTime = 0;  // The server's time at its latest answer.
};
