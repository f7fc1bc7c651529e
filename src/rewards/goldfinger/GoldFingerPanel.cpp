/*
 * Runs the gold-finger panel: a tab of owned treasures, a tab of the daily shop, and the lottery
 * with its prizes, daily count and cooldown. Opening fills the grids from the account's record and
 * then asks for the server time. The answer arrives in OnServerTime, which resets what belongs to
 * a past day and sets the cooldown that Update counts down. A draw starts in OnDrawLottery, but is
 * charged in OnOpenGFLotteryPanel when the event for it arrives.
 */
#include "rewards/goldfinger/GoldFingerPanel.h"

#include "config/DataTable.h"
#include "flow/saves/ArchiveMgr.h"
#include "platform/ads/ADController.h"
#include "records/RoleDataModel.h"
#include "rewards/goldfinger/GoldFingerShopSingleView.h"
#include "rewards/items/ItemManager.h"
#include "rewards/lottery/GFLotteryPanel.h"
#include "rewards/lottery/LotteryDraw.h"
#include "rewards/treasures/TreasureRules.h"
#include "rewards/treasures/TreasureSingleView.h"
#include "rules/manager/RoleManager.h"
#include "shell/events/EventCenter.h"
#include "shell/guides/Guide.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CGameTime.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/SettingIdConstant.h"

REGISTER_COMPONENT(GoldFingerPanel);

using CommonUtil::ToInt32;

namespace {

RoleData::PublicData& Account() {
    return RoleDataModel::Instance().GetPublicData();
}

// One ticket is enough, whether it is among the public items or the others.
bool HoldsLotteryTicket() {
    const auto held = [](bool isPublic) {
        return ItemManager::Instance().FindItemCount(SettingIdConstant::item_freeAd_goldFinger, isPublic) > 0;
    };
    return held(false) || held(true);
}

}  // namespace

void GoldFingerPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    BlockTimeFlow();
    // Both are reset before the time is requested below, so the countdown of an earlier opening is
    // not carried on and a draw without a ticket waits for a new answer.
    timeFound = false;
    cdTimer = 0;
    btn_skipAnim.SetOn(Account().publicsetting().skipgoldfingerlotteryanim(), false);
    trans_rewardShowPublicly.SetActive(false);
    txt_remainGoldFingerSkillPoint.Set(fmt::format("剩余可分配点数：{}", Account().goldfingerdata().skillpointcount()));
    GenerateAllTreasures();
    GenerateAllShopItems();
    GenerateAllRewards();
    AddListener();
    ShowTab(false);
    Guide::S->GuideCharge(GuideId::FirstOpenGoldFingerPanel);
    OnTryConnetNet();
    OnGoldfingerNumRefreshed();
}

// The treasures and prizes are added to their grids without clearing them first, so this must run
// before the panel is filled again, or their cells would show twice.
void GoldFingerPanel::Clear() {
    PanelMgr::Instance().CloseAllSingle(trans_grid_treasures);
    PanelMgr::Instance().CloseAllSingle(trans_grid_shops);
    for (const Node& grid : prizeGrids) AwardData::ClearAwardView(grid);
}

void GoldFingerPanel::AddListener() {
    using enum EventDef;
    // The event listeners share this lifetime, because OnOpenIng registers them again at each
    // opening.
    const Lifetime open = WhileOpen();
    EventCenter::AddListener<GoldFingerPanel_ShowGoldFingerNum>(open, [this] { OnGoldfingerNumRefreshed(); });
    EventCenter::AddListener<OnGFLotteryPanelOpened>(open, [this](bool byCoupon) { OnOpenGFLotteryPanel(byCoupon); });
    EventCenter::AddListener<GoldFingerPanel_OnNewTreasureAdded>(
        open, [this](const RoleData::TreasureData& data) { OnNewTreasureAdded(data.settingid()); });
    EventCenter::AddListener<GoldFingerPanel_OnTreasureRefreshed>(
        open, [this](const RoleData::TreasureData& data) { OnTreasureRefreshed(data.settingid()); });
    EventCenter::AddListener<GoldFingerPanel_OnShopRefresh>(open,
                                                            [this](const std::string& key) { OnShopRefreshed(key); });
    EventCenter::AddListener<GoldFingerPanel_Close>(open, [this] { Close(); });

    AddBtnListener(
        btn_emptyClose, [this] { Close(); }, false);
    AddBtnListener(btn_close, [this] { Close(); });
    AddBtnListener(btn_showReward, [this] { trans_rewardShowPublicly.SetActive(true); });
    AddBtnListener(
        trans_rewardShowPublicly, [this] { trans_rewardShowPublicly.SetActive(false); }, false);
    AddBtnListener(btn_starDraw, [this] { OnDrawLottery(); });
    AddBtnListener(btn_func_0, [this] { ShowTab(false); });
    AddBtnListener(btn_func_1, [this] { ShowTab(true); });
    // The choice goes straight into the account's settings, where OnOpenGFLotteryPanel reads it at
    // the next draw.
    AddBtnListener(btn_skipAnim,
                   [this] { Account().mutable_publicsetting()->set_skipgoldfingerlotteryanim(btn_skipAnim.IsOn()); });
}

void GoldFingerPanel::ShowTab(bool shop) {
    btn_func_0.SetSelected(!shop);
    btn_func_1.SetSelected(shop);
    trans_treasures.SetActive(!shop);
    trans_shop.SetActive(shop);
}

// Treasures that the table lacks are left out. The rest go from the lowest rarity up, and the
// stable sort keeps the account's order among equals: rarities 3, 1, 3 become 1, 3, 3 with the two
// 3s in their old order.
void GoldFingerPanel::GenerateAllTreasures() {
    std::vector<const TreasureSetting*> known;
    for (const RoleData::TreasureData& treasure : Account().treasuremodel().treasures()) {
        if (const TreasureSetting* row = DataTable::FindTreasureSetting(treasure.settingid())) known.push_back(row);
    }
    std::ranges::stable_sort(known, {}, [](const TreasureSetting* row) { return ToInt32(row->rarity); });
    // The notice is shown first and hidden again by OnNewTreasureAdded, so it stays only when no
    // treasure is added.
    obj_noTreasures.SetActive(true);
    for (const TreasureSetting* row : known) OnNewTreasureAdded(ToInt32(row->id));
}

// Also handles a treasure gained while the panel is open, which is added without sorting the grid
// again.
void GoldFingerPanel::OnNewTreasureAdded(int treasureId) {
    const TreasureSetting* row = DataTable::FindTreasureSetting(treasureId);
    if (!row) return;
    PanelMgr::Instance().OpenSingle<TreasureSingleView>(trans_grid_treasures, *row);
    obj_noTreasures.SetActive(false);
}

void GoldFingerPanel::OnTreasureRefreshed(int treasureId) {
    for (const Node& cell : trans_grid_treasures.Children()) {
        auto* view = cell.Get<TreasureSingleView>();
        if (view->GetSettingId() == treasureId) view->Refresh();
    }
}

void GoldFingerPanel::GenerateAllShopItems() {
    PanelMgr::Instance().CloseAllSingle(trans_grid_shops);
    for (int index = 0; index < Account().goldfingerdata().shopitems_size(); ++index) {
        // An offer keeps its place in the account's list, not in the grid. If place 2 is left out,
        // the next cell still holds index 3, and a purchase reaches the right row.
        const auto offer = GoldFingerOffer::At(index);
        if (offer) PanelMgr::Instance().OpenSingle<GoldFingerShopSingleView>(trans_grid_shops, *offer);
    }
}

void GoldFingerPanel::OnShopRefreshed(const std::string& key) {
    for (const Node& cell : trans_grid_shops.Children()) {
        auto* view = cell.Get<GoldFingerShopSingleView>();
        if (view->GetSettingAndItemId() == key) view->ShowByData();
    }
}

void GoldFingerPanel::OnGoldfingerNumRefreshed() {
    tmp_goldfingerCurNum.Set(std::to_string(TreasureRules::PointsHeld()));
}

// Until an answer comes, timeFound stays as it was; after opening that is false, and Update shows
// the offline text.
void GoldFingerPanel::OnTryConnetNet() {
    RoleManager::Instance().SearchTimeStamp(WhileOpen(), [this](std::int64_t time) { OnServerTime(time); });
}

void GoldFingerPanel::OnServerTime(std::int64_t milliseconds) {
    timeFound = true;
    drawLotterySecondTime = milliseconds / 1000;
    const std::string today = CGameTime::GetDateTimeByTimeStamp(drawLotterySecondTime).DateText();
    RoleData::PublicTimeData& times = *Account().mutable_timedata();
    // The days are compared as text, so any other date resets the lottery, not just a later one.
    // This must come before the cooldown is worked out: a last draw of 0 makes it far below zero,
    // which means no wait.
    if (today != times.lastresetgoldfingerlotterydaytime()) {
        times.set_lastresetgoldfingerlotterydaytime(today);
        times.set_lastdrawgoldfingerlotterysecondtime(0);
        Account().mutable_goldfingerdata()->set_lotterytimesremain(LotteryDraw::drawsPerDay);
    }
    // The shop keeps its own date, apart from the lottery's. The cells must be rebuilt after the
    // refill, because the old ones hold offers for goods that may be gone.
    if (today != times.lastresetgoldfingershopdaytime()) {
        times.set_lastresetgoldfingershopdaytime(today);
        RoleDataModel::Instance().RefreshGoldFingerShopItems();
        GenerateAllShopItems();
    }
    const auto lastDraw = static_cast<double>(times.lastdrawgoldfingerlotterysecondtime());
    // The subtraction is done in double because a float holds present-day timestamps only in steps
    // of 128 seconds; the small remainder fits a float. If the cooldown were 300 seconds, a draw
    // 100 seconds ago would leave 200.
    cdTimer = static_cast<float>(lastDraw - static_cast<double>(drawLotterySecondTime) + LotteryDraw::cooldownSeconds);
    EventCenter::Call<EventDef::OnGFLotteryColdDownAndRemainTimesRefreshed>(cdTimer);
}

void GoldFingerPanel::Update() {
    // The timer stops once it is below 0, which hides the countdown.
    if (timeFound && cdTimer >= 0) cdTimer -= Frame::Delta();
    const int seconds = Arithmetic::Truncate(cdTimer);
    // This text doubles as the offline notice, so it is also shown while the time is unknown.
    tmp_countDown.SetActive(!timeFound || seconds >= 0);
    tmp_countDownTitle.SetActive(timeFound && seconds >= 0);
    tmp_remainTimwes.SetActive(timeFound);
    // 125 seconds are shown as 02:05.
    tmp_countDown.Set(timeFound ? fmt::format("{:02}:{:02}", seconds % 3600 / 60, seconds % 60) : "当前未联网");
    tmp_remainTimwes.Set(
        fmt::format("今日剩余次数{}/{}", Account().goldfingerdata().lotterytimesremain(), LotteryDraw::drawsPerDay));
}

void GoldFingerPanel::GenerateAllRewards() {
    for (const GFLotterySetting& row : DataTable::GFLotteryList()) {
        // The grid is the type's distance from FoodOrDrink, so two types further on is grid 2. A
        // type before FoodOrDrink wraps round to a huge unsigned number, and the size check below
        // drops it as well.
        const auto grid = static_cast<size_t>(ToInt32(row.type)) - static_cast<size_t>(GFLotteryType::FoodOrDrink);
        if (ToInt32(row.weight) == 0 || grid >= prizeGrids.size()) continue;
        // With a count of 1, the cell shows no number.
        const AwardData prize(static_cast<AwardType>(ToInt32(row.awardType)), ToInt32(row.awardId), 1);
        AwardData::ShowAwardView({prize}, prizeGrids[grid], 0.7F);
    }
}

void GoldFingerPanel::OnDrawLottery() {
    PanelMgr& panels = PanelMgr::Instance();
    // A ticket skips all three checks: the daily count, the cooldown and the server time. Nothing
    // is deducted in this method.
    if (!HoldsLotteryTicket()) {
        if (Account().goldfingerdata().lotterytimesremain() <= 0)
            return panels.OpenFloatWindow("今日抽奖次数已用完，请明日再来！");
        if (cdTimer > 0) return panels.OpenFloatWindow("金手指抽奖机冷却中");
        if (!timeFound) return panels.OpenFloatWindow("未获取服务器时间，请检查网络");
    }
    ADController::S->UserOptToWatchAd(ADRewardType::OpenGFLotteryPanel, "金手指", "_抽奖机", FreeADItemType::GFLottery);
}

void GoldFingerPanel::OnOpenGFLotteryPanel(bool paidByCoupon) {
    // A draw paid by coupon uses up neither the daily count nor the cooldown.
    if (!paidByCoupon) {
        RoleData::GoldFingerData& draws = *Account().mutable_goldfingerdata();
        // The count stops at 0: 5 becomes 4, while 0 is raised to 1 and lowered to 0 again.
        draws.set_lotterytimesremain(std::max(draws.lotterytimesremain(), 1) - 1);
        // This is the server time last received, not the moment of the draw.
        Account().mutable_timedata()->set_lastdrawgoldfingerlotterysecondtime(drawLotterySecondTime);
    }
    if (Account().publicsetting().skipgoldfingerlotteryanim()) {
        PanelMgr::Instance().OpenLoadingPanel();
        RoutineHandle::Start(this, DoLotteryWithoutAnim());
    } else {
        PanelMgr::Instance().OpenPanel<GFLotteryPanel>(PanelParentType::None);
    }
    // The save comes after the charge, so it holds the lowered count and the new draw time.
    ArchiveMgr::S->AutoSave("金手指抽奖存档");
    // Asking for the time again makes OnServerTime work out the cooldown from the draw just noted;
    // until then cdTimer still has its old value.
    OnTryConnetNet();
}

// Plays the whole lottery behind the loading panel that the caller opened, one stop per frame, so
// a long run of draws does not hold up a single frame. The loading panel is closed before the
// prizes are shown.
Routine GoldFingerPanel::DoLotteryWithoutAnim() {
    LotteryDraw draw = LotteryDraw::Begin();
    while (draw.HasChanceLeft()) {
        draw.Give(draw.PickStop());
        draw.RollForLoss();
        co_await NextFrame();
    }
    EventCenter::Call<EventDef::CloseLoadingPanel>();
    draw.ShowPrizes();
}
