/*
 * Orders furniture in the shop and follows it until it stands in the room. An order takes its
 * price at once, then waits in LevelUp while hours pass or until a video finishes it, and on
 * arrival raises the level kept in HouseManage. SingleLevelFurnitureView::StatusOf and
 * FurnitureBuyHintPanel::FindRefusal are also asked directly, which checks the conditions without
 * going through the shop.
 */
#include "config/DataTable.h"
#include "home/HomeSteps.h"
#include "home/shop/FurnitureBuyHintPanel.h"
#include "home/shop/SingleLevelFurnitureView.h"
#include "playtest/Process.h"
#include "rules/role/Role.h"

using namespace HomeSteps;

namespace {

// The result of the lookup is used unchecked, so name and level must exist in the table. Levels
// count from 0.
const FurnitureSetting& Piece(const char* name, int level) {
    return *DataTable::FindFurnitureByNameAndLevel(name, level);
}

// Pays 1200 and leaves the shop open, so a test that wants the home screen must call LeaveShop
// itself.
void OrderTheLaptop() {
    Inspect("tab_desk", "二手笔记本");
    Confirm("trans_content/btn_buy", "确定要消耗1200元购买该家具吗？");
}

TEST(Furniture, AnOrderSurvivesARestartAndIsFinishedByAVideo) {
    // The order is placed and saved in a process of its own, so whatever Continue finds can only
    // have come from the save.
    ASSERT_TRUE(Process::RunApart([] {
        Setups::StartRole({.money = 2000});
        OrderTheLaptop();
        LeaveShop();
        Setups::PassHours(3);
        // The home screen follows the delivery hour by hour: three of its twelve.
        EXPECT_TRUE(Scene::Find("obj_jiaJuProcess").IsActiveInScene());
        EXPECT_FLOAT_EQ(Image(Scene::Find("img_jiaJuProcess")).Fill(), 0.25F);
        Player::Key("escape");
        Player::Tap("保存并退出");
    }));
    Continue();
    // Read before the delivery ends, since the new desk raises the speed by 100.
    const int speed = Role::CurSpeed();
    EXPECT_EQ(Main::Money(), 800);
    Inspect("tab_desk", "二手笔记本");
    Player::Expect("25%");
    Player::Tap("立即送达");
    Player::Until("家具送到啦", 10);
    Player::Tap("太好了");
    EXPECT_TRUE(Scene::Find("Desk_1(Clone)"));
    EXPECT_EQ(Role::CurSpeed(), speed + 100);
}

TEST(Furniture, AnAbandonedVideoLeavesTheDeliveryAsItWas) {
    Setups::StartRole({.money = 2000});
    OrderTheLaptop();
    Player::Tap("二手笔记本");
    Player::Tap("立即送达");
    Player::Tap("btn_skipVideo");
    // Skipping the video must neither finish the order nor cancel it.
    EXPECT_EQ(SingleLevelFurnitureView::StatusOf(Piece("Pad", 0)), FurnitureUnlockStatus::Updating);
}

TEST(Furniture, PiecesArriveOneAfterTheOther) {
    // The phone costs 3000, which leaves 1199, one short of the laptop's 1200. Adding 1 then makes
    // the same order go through.
    Setups::StartRole({.money = 4199});
    Inspect("tab_phone", "千元智能机");
    Confirm("btn_superBuy", "并观看广告缩短运送时间吗？");
    WatchVideo();
    Player::Tap("tab_desk/btn_tab");
    Player::Tap("二手笔记本");
    ExpectRefusal("trans_content/btn_buy", "钱不够啊！");
    Main::AddMoney(1);
    Confirm("trans_content/btn_buy", "1200元");
    Player::Tap("二手笔记本");
    Player::Expect("排队等待运送");
    Player::Tap("trans_content/btn_close");
    LeaveShop();

    Setups::PassHours(LevelUp::expressHours);
    Player::Tap("太好了");
    EXPECT_EQ(Image(Scene::Find("CellPhone(Clone)")).Sprite(), "ICON/item/phone_1_room");
    EXPECT_TRUE(LevelUp::S->IsBeingDelivered("Pad"));
    // The queued piece starts at zero when its turn comes; the hours spent on the first one do not
    // count for it.
    EXPECT_EQ(LevelUp::S->JiajuJindu, 0);
}

TEST(Furniture, OnlyTheNextLevelIsOpenAndOnlyWhenItsConditionsHold) {
    using enum FurnitureUnlockStatus;
    Setups::StartRole({.money = 1'000'000});
    EXPECT_EQ(FurnitureBuyHintPanel::FindRefusal(Piece("TV", 0)), "需要一个更大的屋子！");
    LiveIn(5);
    HouseManage::S->BedLevel = 2;
    int level = 0;
    // A bed level of 2 means that two beds are owned: level 0 is held, 1 is in use, 2 is the next
    // to buy, and 3 stays locked until 2 is there.
    for (const auto status : {Holding, Using, CanBuy, Locked}) {
        EXPECT_EQ(SingleLevelFurnitureView::StatusOf(Piece("Bed", level++)), status);
    }
    EXPECT_EQ(SingleLevelFurnitureView::StatusOf(Piece("FansLetterBox", 0)), Locked);
    Role::Fans = 3000;
    EXPECT_EQ(SingleLevelFurnitureView::StatusOf(Piece("FansLetterBox", 0)), CanBuy);
    HouseManage::S->DeskLevel = 4;
    EXPECT_EQ(FurnitureBuyHintPanel::FindRefusal(Piece("Pad", 3)), "已经达到最高等级！");
}

TEST(Furniture, ADeliveryNeverOutgrowsTheHouse) {
    Setups::StartRole();
    for (const int id : {10002, 10003}) {
        LevelUp::S->QueueDelivery("Pad", id, 1);
        LevelUp::S->JiaUp();
    }
    // The second delivery is finished as well, but the first house has no room for it: the level
    // stays at 1 and no order is left open.
    EXPECT_EQ(HouseManage::S->DeskLevel, 1);
    EXPECT_FALSE(LevelUp::S->JiajuUp);
}

}  // namespace
