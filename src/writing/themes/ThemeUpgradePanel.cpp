/*
 * Runs the upgrade window of one theme card, from showing its stars and cost to playing the result
 * of an upgrade. A tap goes through Refused, then a roll picks how many book types gain a star,
 * and ItemManager is asked to do the upgrade. The result comes back as an event to
 * OnAccomplishThemeUpgrade, which times the star pops and redraws the tile, cost and buttons.
 * While isUpgrading is set, upgrading and closing are refused. Init must run before opening, since
 * nearly all the drawing reads the theme it stores.
 */
#include "writing/themes/ThemeUpgradePanel.h"

#include "config/DataTable.h"
#include "flow/clock/Main.h"
#include "home/state/HouseManage.h"
#include "platform/ads/ADController.h"
#include "rewards/items/ItemManager.h"
#include "rewards/themes/FitSingleView.h"
#include "shell/audio/AuditionManage.h"
#include "shell/display/UIUtil.h"
#include "shell/events/EventCenter.h"
#include "shell/helpers/CellFactories.h"
#include "shell/panels/PanelMgr.h"
#include "shell/timers/TimerManager.h"
#include "shell/util/CommonUtil.h"
#include "writing/serial/Fitness.h"
#include "writing/themes/ThemeCard.h"
#include "writing/themes/ThemeItemView.h"

REGISTER_COMPONENT(ThemeUpgradePanel);

namespace {

constexpr float tileScale = 1.2F;
constexpr float starGapSeconds = 0.3F;
constexpr float settleSeconds = 0.5F;
constexpr int alignLeft = 1;
constexpr int themeStarCoupon = 10066;

constexpr const char* introduction =
    "　　小说的分数上限一部分取决于小说所使用的题材类型搭配星级（题材类型搭配评分）;\n"
    "　　你可以通过行动与完本奖励等途径来获得题材材料，用于给题材升级; \n"
    "　　不同稀有度的题材拥有的等级上限不同，同时根据其获取的难易程度，升级所消耗的材料也不同;\n"
    "　　游戏前期可以专注于某一题材进行养成，但是中后期随着网站等级的提升，需要培养多个题材来应对小说的副题材;\n"
    "　　此外，低稀有度的题材并不意味着始终比高稀有度的题材差，前者拥有更高的等级上限，意味着拥有更高的星级潜质;\n";

// A card without theme data counts as level 0.
int Level(const RoleData::ItemData& card) {
    return card.has_themedata() ? card.themedata().curlevel() : 0;
}

// Extra stars from the house, 0 while there is no HouseManage. They are added for display and for
// the site lookup, and the card's own star list stays as it is.
int Bonus(const FitSetting& theme) {
    return HouseManage::S ? HouseManage::S->GetExtraFitStar(theme) : 0;
}

}  // namespace

void ThemeUpgradePanel::Init(const FitSetting& theme, const RoleData::ItemData& card) {
    fitSetting = &theme;
    itemData = card;
}

// Looks the card up again by its unique id, so levels and stars are current after an upgrade. If
// the card is no longer stored, the last copy stays in use. The result refers to the itemData
// member, so a later call can change what an earlier reference shows.
const RoleData::ItemData& ThemeUpgradePanel::Card() {
    if (const RoleData::ItemData* stored = ItemManager::Instance().FindItemByOnlyId(itemData.onlyid())) {
        itemData = *stored;
    }
    return itemData;
}

void ThemeUpgradePanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    // Leftover rows must go before ShowStarRows appends new ones, and the upgrade lock must start
    // open.
    Clear();
    EventCenter::AddListener<EventDef::RefreshNetRecommendOnUpgradePanel>(
        WhileOpen(), [this](int stars) { RefreshBooknetRecommend(stars); });
    EventCenter::AddListener<EventDef::RefreshThemeLevelOnUpgradePanel>(
        WhileOpen(), [this](int level) { RefreshThemeLevelText(level); });
    EventCenter::AddListener<EventDef::AccomplishThemeUpgradeToUpgradePanel>(
        WhileOpen(), [this](const FitUpgradeMessage& message) { OnAccomplishThemeUpgrade(message); });
    // This is how a super upgrade that had to wait for a video gets going: OnSuperUpgrade only
    // asks for the video, and this event performs the upgrade.
    EventCenter::AddListener<EventDef::ThemeSuperUpgrade>(WhileOpen(), [this] { SuperUpgradeTheme(); });

    ShowTile();
    ShowStarRows();
    ShowButtons();
    AddBtnListener(
        btn_emptyClose, [this] { OnClose(); }, false);
    AddBtnListener(btn_close, [this] { OnClose(); });
    AddBtnListener(btn_intro, [this] { Introduce(); });
    AddBtnListener(
        btn_LockedSuperUpgrade,
        [] {
            AuditionManage::Instance().PlayEffect(AudioEffectType::hit);
            PanelMgr::Instance().OpenFloatWindow("当前等级不够");
        },
        false);
    AddBtnListener(btn_upgrade, [this] { OnUpgrade(); });
    AddBtnListener(btn_superUpgrade, [this] { OnSuperUpgrade(); });
    ShowCosts();
}

// Builds a new tile instead of updating the old one. While it is being created, ThemeItemView
// raises its level event, which reaches RefreshThemeLevelText and fills txt_lv. That works only if
// the event arrives before tileShowing is dropped again, so the flag has to enclose the creation.
void ThemeUpgradePanel::ShowTile() {
    if (themeItemView) PanelMgr::Instance().CloseSingle(themeItemView.Get());
    // Only this tile's level is the window's: tiles refreshed elsewhere raise the same event.
    tileShowing = true;
    themeItemView = UIUtil::CreateThemeItemView(trans_themeItemParent, Card(), false);
    tileShowing = false;
    if (!themeItemView) return;
    // Clear sets the scale back to 1 before the tile is given up.
    themeItemView->node.SetScale(tileScale);
    themeItemView->node.SetPosition({});
    txt_themeName.Set(themeItemView->Name());
    txt_rarity.Set(ItemManager::Instance().GetThemeRarity(ThemeCard::RarityOf(*fitSetting)));
}

// Adds one row for each star entry, in the card's order. OnAccomplishThemeUpgrade matches rows to
// upgraded types by this position, so the order must not change. Entries beyond the list of book
// types get an empty name.
void ThemeUpgradePanel::ShowStarRows() {
    const RoleData::ItemData& card = Card();
    const auto& types = DataTable::WriteTypeList();
    const int bonus = Bonus(*fitSetting);
    for (int i = 0; i < card.themedata().starlevel_size(); ++i) {
        const std::string name = i < std::ssize(types) ? types[static_cast<std::size_t>(i)].chineseName : "";
        fitSingleViewList.emplace_back(
            PanelMgr::Instance().OpenSingle<FitSingleView>(trans_grid, name, card.themedata().starlevel(i) + bonus));
    }
    RefreshBooknetRecommend(ThemeCard::HighestStars(card));
}

// Takes stars without the house bonus and adds it here: a best of 4 with a bonus of 1 looks up the
// site for 5. Passing a value that already includes the bonus would count it twice.
void ThemeUpgradePanel::RefreshBooknetRecommend(int stars) {
    const int level = DataTable::FindRecommendNetLevelByStarCount(stars + Bonus(*fitSetting));
    txt_recommendedNet.Set("当前等级推荐网站：" + DataTable::FindNetNameByLevel(level));
}

void ThemeUpgradePanel::RefreshThemeLevelText(int level) {
    if (!tileShowing) return;
    txt_lv.Set(fmt::format("LV.{}", level));
}

// Decides which of the three upgrade buttons show, and sets needToWatchAd, which OnSuperUpgrade
// reads later. It therefore has to run again after each change of level.
void ThemeUpgradePanel::ShowButtons() {
    const int level = Level(Card());
    const bool atTop = level >= ThemeCard::TopLevel(*fitSetting);
    btn_upgrade.SetActive(!atTop);
    // Cleared before the top-level return, so no video mark or hint from the previous level
    // remains.
    obj_watchAd.SetActive(false);
    txt_freeAdNum.Set("");
    if (atTop) {
        btn_superUpgrade.SetActive(false);
        btn_LockedSuperUpgrade.SetActive(false);
        return;
    }
    const ThemeRarity rarity = ThemeCard::RarityOf(*fitSetting);
    needToWatchAd = ThemeCard::SuperNeedsAd(rarity, level);
    obj_watchAd.SetActive(needToWatchAd);
    txt_freeAdNum.Set(ThemeCard::SuperHint(rarity));
    // Coupons matter only when a video is wanted; then their count replaces the rarity hint.
    if (const std::uint64_t coupons = ItemManager::Instance().FindItemCount(themeStarCoupon, true);
        needToWatchAd && coupons > 0) {
        txt_freeAdNum.Set(fmt::format("免广告次数：{}", coupons));
    }
    const int unlockLevel = ThemeCard::SuperUnlockLevel(rarity);
    // A common card at level 0 shows the locked button with "LV1解锁"; from level 1 on the real one
    // takes its place.
    const bool locked = level < unlockLevel;
    btn_LockedSuperUpgrade.SetActive(locked);
    btn_superUpgrade.SetActive(!locked);
    if (locked) txt_lockedSuperUpRequiredLevel.Set(fmt::format("LV{}解锁", unlockLevel));
}

// Both upgrades cost the same; they differ in the roll and the video.
void ThemeUpgradePanel::ShowCosts() {
    const std::string cost = UIUtil::ShowBigCount(ItemManager::Instance().ThemeUpgradeConsume(Card(), *fitSetting));
    txt_consume.Set(cost);
    tmp_superConsume.Set(cost);
}

// Gathers the current state for ThemeCard::Refusal and shows the reason, if any. Both upgrade
// buttons ask it before anything is rolled or a video is requested.
bool ThemeUpgradePanel::Refused() {
    const RoleData::ItemData& card = Card();
    const std::optional<std::string> refusal = ThemeCard::Refusal({
        .animating = isUpgrading,
        .level = Level(card),
        .topLevel = ThemeCard::TopLevel(*fitSetting),
        .reachableLevel = ItemManager::Instance().FindThemeCanReachLevel(card, *fitSetting),
        .money = Main::Money(),
        .cost = ItemManager::Instance().ThemeUpgradeConsume(card, *fitSetting),
    });
    if (refusal) PanelMgr::Instance().OpenFloatWindow(*refusal);
    return refusal.has_value();
}

void ThemeUpgradePanel::OnUpgrade() {
    if (Refused()) return;
    // A roll of 40, for example, falls between 15 and 54 and gives six types a star.
    ItemManager::Instance().UpgradeTheme(*fitSetting, Card(), ThemeCard::TypesForRoll(Random::Range(1, 101)));
}

void ThemeUpgradePanel::OnSuperUpgrade() {
    if (Refused()) return;
    // needToWatchAd is the value from the last ShowButtons. Without an ADController a tap that
    // needs a video does nothing.
    if (!needToWatchAd) return SuperUpgradeTheme();
    if (ADController::S) {
        ADController::S->UserOptToWatchAd(ADRewardType::SuperUpgradeTheme, "强化", "_题材超级升级",
                                          FreeADItemType::ThemeStar);
    }
}

void ThemeUpgradePanel::SuperUpgradeTheme() {
    ItemManager::Instance().UpgradeTheme(*fitSetting, Card(), ThemeCard::TypesForSuperRoll(Random::Range(1, 101)));
}

void ThemeUpgradePanel::OnAccomplishThemeUpgrade(const FitUpgradeMessage& message) {
    // The event is not addressed to one window, so results for other cards are dropped.
    if (message.onlyId != itemData.onlyid()) return;
    isUpgrading = true;
    // Lets go of the timers of an earlier upgrade, so its late pops and its unlock cannot fall
    // into this one.
    upgradeTimers.RenewLifetime();
    float delay = 0;
    // Upgraded rows 0, 3 and 5 pop at 0.3, 0.6 and 0.9 seconds, in row order whatever the order of
    // the message's list. Rows that gained nothing take no time.
    for (int i = 0; i < std::ssize(fitSingleViewList); ++i) {
        Ref<FitSingleView> row = fitSingleViewList[static_cast<std::size_t>(i)];
        if (row) row->Upgrade(false, 0);
        if (std::ranges::find(message.upgradeIndexList, i) == message.upgradeIndexList.end()) continue;
        delay += starGapSeconds;
        // The row is captured as a Ref and tested again, because it may be closed before its turn.
        TimerManager::Instance().AddTimerTask(&upgradeTimers, delay, [row, i] {
            if (row) row->Upgrade(true, i + 1);
        });
    }
    // Half a second after the last pop the window unlocks, at 1.4 seconds in the example of three
    // rows.
    TimerManager::Instance().AddTimerTask(&upgradeTimers, delay + settleSeconds, [this] { isUpgrading = false; });

    // The rows stay as they are: ShowStarRows appends, so calling it here would list every type
    // twice.
    ShowTile();
    ShowCosts();
    ShowButtons();
    RefreshBooknetRecommend(ThemeCard::HighestStars(Card()));
    Fitness::RefreshSerialFit();
}

void ThemeUpgradePanel::Introduce() {
    PanelMgr::Instance().OpenTipsHint("题材玩法", introduction, true, alignLeft);
}

void ThemeUpgradePanel::OnClose() {
    if (isUpgrading) return PanelMgr::Instance().OpenFloatWindow("题材正在升级中，请稍后再试！");
    Close();
}

void ThemeUpgradePanel::Clear() {
    // The timer that would lift the lock is let go on the next line, so the lock is lifted by
    // hand. Otherwise a window cleared in the middle of an upgrade would open again unable to
    // close.
    isUpgrading = false;
    upgradeTimers.RenewLifetime();
    if (themeItemView) {
        themeItemView->node.SetScale(1);
        PanelMgr::Instance().CloseSingle(themeItemView.Get());
    }
    themeItemView = nullptr;
    for (const Ref<FitSingleView>& row : fitSingleViewList) {
        if (row) PanelMgr::Instance().CloseSingle(row.Get());
    }
    fitSingleViewList.clear();
}
