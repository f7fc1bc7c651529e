/*
 * Plays the gold finger features, which are treasures, the daily shop, the lottery and gift codes,
 * mostly by tapping through the panels as a player would, and checks the account's records and
 * item counts afterwards. The fixture starts a role, Open brings up the panel, and Hold puts an
 * item at an exact count so that costs and prizes can be read from the difference. Some tests
 * write straight into the account record to reach states that play would take long to produce. The
 * reel is also stepped on its own, without a role or panel.
 */
#include <gmock/gmock.h>

#include <limits>
#include <numeric>

#include "config/DataTable.h"
#include "engine/core/WallClock.h"
#include "flow/saves/ArchiveMgr.h"
#include "home/state/HouseManage.h"
#include "playtest/Player.h"
#include "playtest/Process.h"
#include "playtest/Script.h"
#include "playtest/Setups.h"
#include "records/RoleDataModel.h"
#include "rewards/goldfinger/GoldFingerOffer.h"
#include "rewards/goldfinger/GoldFingerPanel.h"
#include "rewards/items/ItemManager.h"
#include "rewards/lottery/LotteryDraw.h"
#include "rewards/lottery/LotteryReel.h"
#include "rewards/treasures/TreasureRules.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/SettingIdConstant.h"

namespace {

constexpr int points = 10082;
constexpr int ticket = 10083;
constexpr int mask = 30001;  // Three stars; raises the first skill's cap by 3, then by 2 a star.
constexpr int maskShard = 31001;

class GoldFinger : public testing::Test {
protected:
    GoldFinger() { Setups::StartRole(); }

    static void Open() {
        PanelMgr::Instance().OpenPanel<GoldFingerPanel>(PanelParentType::None);
        Player::Wait(0.5F);
    }
    static RoleData::PublicData& Account() { return RoleDataModel::Instance().GetPublicData(); }
    static std::uint64_t Held(int item) { return ItemManager::Instance().FindItemCount(item, true); }
    // Sets the count rather than adding to it: what is held is taken away first, and a count of 0
    // stops there.
    static void Hold(int item, std::uint64_t count) {
        ItemManager::Instance().LoseItem(item, Held(item), true);
        if (count > 0) ItemManager::Instance().GetItem(item, count, true);
    }

    // The slot on the pay line of a reel.
    static Node OnPayLine(const char* window) {
        // The slot nearest to height 0 wins: of slots at -190, 10 and 210 it is the one at 10. The
        // minimum of an empty range is undefined, so the window must already have its slots.
        return std::ranges::min(Scene::Find(window).Children(), {},
                                [](Node slot) { return std::abs(slot.Position().y); });
    }
};

TEST(LotteryReel, StopsOnItsSlotAtAnyFrameLength) {
    for (const float frame : {1 / 60.0F, 0.1F, 0.5F}) {
        LotteryReel reel(19, -200);
        // The reel has slots 0 to 18, so both ends are tried. Asking for 7 twice shows that a reel
        // already resting on its slot still spins for more than six seconds.
        for (const int chosen : {0, 18, 7, 7}) {
            reel.Spin(chosen, 4);
            float elapsed = 0;
            // The limit of 60 ends the loop for a reel that does not stop, and the check on
            // elapsed then reports it.
            for (; reel.IsMoving() && elapsed < 60; elapsed += frame) reel.Step(frame, true);
            EXPECT_THAT(elapsed, testing::AllOf(testing::Gt(6), testing::Lt(20)));
            EXPECT_NEAR(reel.HeightOf(chosen), 0, 0.01);
        }
    }
}

TEST_F(GoldFinger, ATreasureIsComposedAndStarredUpAndItsEffectIsFelt) {
    // The first skill's target value carries the treasure's bonus.
    const int target = RoleManager::Instance().GetFakeSkillVal(0);
    const auto bonus = [target] { return RoleManager::Instance().GetFakeSkillVal(0) - target; };
    ItemManager::Instance().GetPossiblyTreasureItem(maskShard, 20, true);
    Hold(points, 2);
    Open();
    Script::Run("tap 百变脸谱\nexpect 角色塑造上限：0+3\ntap 合成\nexpect 角色塑造上限：3+2");
    EXPECT_EQ(Held(maskShard), 0U);
    EXPECT_EQ(bonus(), 3);

    Script::Run("tap btn_upgrade\ntap btn_upgrade\nexpect 材料不足。");
    EXPECT_EQ(Held(points), 1U);
    EXPECT_EQ(bonus(), 5);

    Hold(points, 22);
    Hold(maskShard, 140);
    for (int star = 2; star <= 5; ++star) Player::Tap("btn_upgrade");
    // The counts are unsigned, so a sum of 0 means that both are 0: the four upgrades to the fifth
    // star cost exactly the 22 points and 140 shards given above.
    EXPECT_EQ(Held(points) + Held(maskShard), 0U);
    EXPECT_FALSE(Player::CanTap("btn_upgrade"));
    EXPECT_EQ(Scene::Find("trans_grid_levelstar").ChildCount(), 5);
    const LotteryDraw draw = LotteryDraw::Begin();
    for (const GFLotterySetting* row : draw.Rows()) EXPECT_NE(row->awardId, std::to_string(mask));
}

// The account's file may hold any count of points ever granted and any treasure effect, already at the end of its
// range; adding to them, and summing the effects for a new role, leaves them there.
TEST_F(GoldFinger, CountsAndEffectsAtTheEndOfTheirRangeStayThere) {
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    RoleManager& rules = RoleManager::Instance();
    RoleData::GoldFingerData& record = *Account().mutable_goldfingerdata();
    record.set_unlocked(false);
    record.set_totalskillpointcount(most);
    record.set_skillpointcount(most);
    rules.UnlockGoldFinger();
    EXPECT_EQ(record.skillpointcount(), most);
    rules.AddTotalADWatchNum();
    EXPECT_EQ(record.totalskillpointcount(), most);

    RoleData::TreasureData& treasure = *rules.AddNewTreasureBySettingId(mask, 0);
    for (auto* effects : {treasure.mutable_baseeffects(), treasure.mutable_extraeffects()}) {
        // The effects already present are raised before new ones are added, since adding to the
        // list during this loop would change what it walks over. Each type added below stands in
        // both lists, so summing it means adding the largest int to itself.
        for (RoleData::TreasureEffectData& effect : *effects) effect.set_effectval(most);
        for (const GoldFingerEffectType type :
             {GoldFingerEffectType::NewRoleMoneyNumAdd, GoldFingerEffectType::MaximumLight,
              GoldFingerEffectType::MaximumStrength}) {
            RoleData::TreasureEffectData& effect = *effects->Add();
            effect.set_effecttype(static_cast<int>(type));
            effect.set_effectval(most);
        }
    }
    rules.UpgradeTreasure(treasure);
    for (const auto* effects : {&treasure.baseeffects(), &treasure.extraeffects()}) {
        for (const RoleData::TreasureEffectData& effect : *effects) EXPECT_EQ(effect.effectval(), most);
    }
    rules.OnPublicDataLoaded();
    EXPECT_EQ(rules.GetInitMoney(), most);
    EXPECT_EQ(rules.GetInitLight(), most);
    EXPECT_EQ(rules.GetMaxEnergyLimit(), most);

    // And so do the figures that add a treasure's effect to the writer's own.
    const std::pair<GoldFingerEffectType, int> extremes[] = {{GoldFingerEffectType::TypingSpeedAdd, most},
                                                             {GoldFingerEffectType::Role, most},
                                                             {GoldFingerEffectType::SkippedSaleIncreased, most},
                                                             {GoldFingerEffectType::FurnitureDiscount, least}};
    for (const auto& [type, value] : extremes) {
        RoleData::TreasureEffectData& effect = *treasure.mutable_baseeffects()->Add();
        effect.set_effecttype(static_cast<int>(type));
        effect.set_effectval(value);
    }
    RoleDataModel::Instance().GetRoleInfo().mutable_propertydata()->set_fakeskill(0, most);
    // The effects were added straight to the record after the first load, so it is loaded again
    // before the figures are read.
    rules.OnPublicDataLoaded();
    EXPECT_EQ(HouseManage::S->GetMaxLight(), most);
    EXPECT_EQ(Role::CurSpeed(), most);
    EXPECT_EQ(rules.GetFakeSkillVal(0), most);
    EXPECT_EQ(rules.GetAllFakeSkillPlusNum(), most);
    const int skill = Role::skill[0];
    Role::S->AddSkill(0, 1);
    EXPECT_EQ(Role::skill[0], skill + 1);
    EXPECT_FLOAT_EQ(rules.SkippedSaleCountInc(), (100.0F + static_cast<float>(most)) / 100);
    // The smallest int has no positive counterpart in int, so turning this discount into a large
    // positive factor needs a wider or floating type before the sign changes.
    EXPECT_GT(rules.FurnitureDiscountInc(), 1e7F);
}

TEST_F(GoldFinger, TheShopKeepsItsLimitsUntilTheNextDay) {
    // The free item costs nothing and two boxes leave 1 of these 5 points, so a box costs 2. Six
    // would need 12, which is why the first attempt at boxes is refused.
    Hold(points, 5);
    Open();
    Script::Run(R"(
        tap 每日商店
        tap 免费
        tap 确认购买
        expect 已售完
        wait 1.5
        tap 已售完
        expect 该商品以达到今日购买上限~
        wait 1.5
        tap 题材盲盒
        tap iptfd_countToBuy
        key select-all
        type 9x9
        expect ×6
        tap 确认购买
        expect 金手指数量不够！
        tap btn_dec
        tap 确认购买
        expect 成功购买题材盲盒×2！
        tap GoldFingerPanel/trans_content/btn_close)");
    EXPECT_EQ(Held(points), 1U);
    Open();
    EXPECT_EQ(GoldFingerOffer::At(0)->TimesLeft(), 0);

    // The id is copied as text because it is compared after the clock has moved on a day and the
    // panel has been opened again, when the slot offers something else.
    const std::string goods = GoldFingerOffer::At(0)->goods->id;
    Player::Tap("GoldFingerPanel/trans_content/btn_close");
    engine::WallClock::Advance(24 * 3600);
    Open();
    EXPECT_EQ(GoldFingerOffer::At(0)->TimesLeft(), 1);
    EXPECT_NE(GoldFingerOffer::At(0)->goods->id, goods);
}

TEST_F(GoldFinger, ABoughtTreasureIsATreasure) {
    Open();
    // The first cell must exist before it can be changed by index, so the panel is opened first.
    // The purchase then follows the id in the record, without another opening.
    Account().mutable_goldfingerdata()->mutable_shopitems(0)->set_itemsettingid(mask);
    ASSERT_TRUE(GoldFingerOffer::At(0)->Buy(1));
    ASSERT_TRUE(RoleManager::Instance().FindExistedTreasureById(mask));
    EXPECT_EQ(RoleManager::Instance().FindExistedTreasureById(mask)->curlevel(), 0);
    Player::Expect("百变脸谱");
}

TEST_F(GoldFinger, TheReelsStopOnThePrizeThatIsPaid) {
    Open();
    Player::Tap("btn_starDraw");
    Setups::WatchVideo();
    Player::Until("点击开始");
    Player::Wait(0.5F);
    const LotteryDraw reel = LotteryDraw::Begin();

    int pulls = 0, percent = 0;
    for (; !Player::Sees("领取奖励"); ++pulls) {
        std::map<const GFLotterySetting*, std::uint64_t> before;
        // The counts are taken before the pull, for each row, because the prize is not known until
        // the reels rest.
        for (const GFLotterySetting* row : reel.Rows()) before[row] = Held(CommonUtil::ToInt32(row->awardId));
        Player::Tap("btn_confirmAndAcceptAward");
        Player::Tap("btn_startRolling");  // Ignored while the machine is busy.
        // Pulls with an odd index are skipped and the others run to their end, so with at least
        // two pulls both ways are checked against what is paid.
        if (pulls % 2 == 1) Script::Run("until 跳过\nwait 1.5\ntap btn_skip");
        Player::WaitUntil([] { return Player::CanTap("btn_confirmAndAcceptAward"); }, "the reels");
        Player::Wait(1);

        // The slot's place among its siblings is also its index in the rows, and likewise in the
        // multipliers, so the prize is worked out from what the player sees and then compared with
        // what was paid.
        const GFLotterySetting* row = reel.Rows().at(OnPayLine("trans_awardSlotWindow").SiblingIndex());
        const int times = LotteryDraw::multipliers.at(OnPayLine("trans_multiSlotWindow").SiblingIndex());
        const int prize = CommonUtil::ToInt32(row->awardId);
        if (row->type == "2") {
            EXPECT_TRUE(RoleManager::Instance().FindExistedTreasureById(prize));
            EXPECT_EQ(times, 1);
        } else {
            EXPECT_EQ(Held(prize), before[row] + times) << row->itemName;
        }
        // The shown figure adds up over the pulls: multipliers of 1 and then 3 would show 100% and
        // then 400%.
        Player::Expect(fmt::format("{}%", percent += 100 * times));
    }
    EXPECT_GE(pulls, 2);  // The day's first draw starts with two chances.

    Script::Run("tap 领取奖励\ntap GetAwardPanel/btn_emptyClose\nexpect 今日剩余次数19/20");
    // A ticket would let the draw through, as the next test shows for a used-up day, so none may
    // be held if the cooling down is to be seen.
    Hold(ticket, 0);
    Script::Run("tap btn_starDraw\nexpect 金手指抽奖机冷却中");
}

TEST_F(GoldFinger, ATicketDrawsQuicklyPastEveryLimit) {
    Open();
    Account().mutable_goldfingerdata()->set_lotterytimesremain(0);
    Hold(ticket, 0);
    Script::Run("tap btn_starDraw\nexpect 今日抽奖次数已用完\nwait 1.5");

    Hold(ticket, 1);
    Script::Run("tap 跳过动画\ntap btn_starDraw\nwait 1");
    EXPECT_GT(Scene::Find("GetAwardPanel").Require("trs_grid").ChildCount(), 0);
    EXPECT_FALSE(Scene::Find("LoadingPanel"));
    // The time of the last draw is still 0, so a draw paid with a ticket does not start the
    // cooling down.
    EXPECT_EQ(Account().timedata().lastdrawgoldfingerlotterysecondtime(), 0);
}

// The code is the account's once, and its items stay in the slot that took it.
TEST(GiftCode, IsAcceptedOnceForTheWholeAccount) {
    constexpr int cola = 10076;
    // With false the count is taken from the role's own items, while Held above passes true for
    // the account's.
    const auto held = [] { return ItemManager::Instance().FindItemCount(cola, false); };
    const auto enter = [](const char* code) {
        Script::Run("tap btn_openCellPhonePanel\ntap btn_setting\ntap btn_giftCode\nwait 0.5\ntap input_code");
        Player::Type(code);
        Player::Tap("btn_confirm");
    };
    // The first half runs in a process of its own, so what it leaves in memory cannot reach the
    // second half. The used code has to come back from the files, which is why saving is its last
    // step.
    ASSERT_TRUE(Process::RunApart([&] {
        Setups::StartRole();
        const std::uint64_t before = held();
        enter("INKYEAR");
        Player::Expect("验证码错误!");
        Script::Run("tap input_code\nkey select-all");
        Player::Type("INKYEARS");
        Script::Run("tap btn_confirm\ntap GetAwardPanel/btn_emptyClose\ntap btn_confirm\nexpect 已使用过该兑换码！");
        // The code was confirmed twice, and a gain of 2 shows that the second attempt paid
        // nothing.
        EXPECT_EQ(held(), before + 2);
        ArchiveMgr::S->AutoSave("测试");
    }));
    Setups::StartRole({.slot = 1});
    const std::uint64_t before = held();
    enter("INKYEARS");
    Player::Expect("已使用过该兑换码！");
    EXPECT_EQ(held(), before);
}

}  // namespace

// Levels that the table does not price are paid back at the price of the first of them, all at once, also when a save
// holds billions.
TEST_F(GoldFinger, LevelsPastTheTableArePaidBackAtOnce) {
    RoleManager& rules = RoleManager::Instance();
    RoleData::SingleGoldFingerData& ability = *Account().mutable_goldfingerdata()->mutable_singlegoldfingerdatalist(0);
    const GoldFingerSetting& row = *DataTable::FindGoldFingerSettingById(ability.settingid());
    const std::vector<int> costs = CommonUtil::SplitCfgOneDepth(row.upgradeCost);
    // The sum starts from a 64-bit zero, which makes the whole addition 64-bit; a plain 0 would
    // add in int.
    const std::int64_t priced = std::accumulate(costs.begin(), costs.end(), std::int64_t{0});
    const std::int64_t beyond = DataTable::GetGoldFingerUpgradeCostByIdAndCurLevel(ability.settingid(), costs.size());
    const auto held = [] { return ItemManager::Instance().FindItemCount(SettingIdConstant::item_goldFinger, true); };
    for (const int level : {static_cast<int>(costs.size()) + 2, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(level);
        const std::uint64_t before = held();
        Account().mutable_goldfingerdata()->set_skillpointcount(0);
        ability.set_curlevel(level);
        rules.ReturnGoldFingerSkillPointBack();
        EXPECT_EQ(ability.curlevel(), 0);
        // With costs of 1, 2 and 3 and a price of 4 beyond them, level 5 would pay back 6 + 2 * 4
        // = 14. std::ssize gives a signed 64-bit count here, so the product also holds for the
        // largest int level.
        EXPECT_EQ(held() - before, static_cast<std::uint64_t>(priced + (level - std::ssize(costs)) * beyond));
    }
}
