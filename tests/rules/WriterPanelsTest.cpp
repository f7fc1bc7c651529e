#include <limits>

#include "rewards/items/ItemManager.h"
#include "rules/RulesTest.h"
#include "rules/profile/RoleMessage.h"
#include "rules/rename/RenamePanel.h"
#include "rules/titles/TitlePanel.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/SettingIdConstant.h"

namespace {

using namespace Player;
using WriterPanelsTest = RulesTest;

void AskToBeCalled(const std::string& name) {
    PanelMgr::Instance().OpenPanel<RenamePanel>(PanelParentType::None);
    Wait(0.5F);
    Tap("nameInputField");
    Type("a");
    Expect("名字不可用：包含非中文");
    Key("backspace");
    Type(name);
    Expect("恭喜，名字可用！");
    Tap("就叫这个");
    Tap("确认更改");
}

TEST_F(WriterPanelsTest, ACouponPaysForANewName) {
    ItemManager::Instance().GetItem(SettingIdConstant::item_freeAD_rename, 1, true);
    AskToBeCalled("青灯客");
    Wait(0.5F);
    EXPECT_EQ(Role::Name, "青灯客");
    EXPECT_EQ(ItemManager::Instance().FindItemCount(SettingIdConstant::item_freeAD_rename, true), 0U);
    ExpectAbsent("更改笔名");
}

TEST_F(WriterPanelsTest, AVideoPaysForTheNameThatWasConfirmed) {
    AskToBeCalled("青灯客");
    Input(Scene::Find("nameInputField")).Set("");
    WaitUntil([] { return Role::Name == "青灯客"; }, "the new name", 10);
    ExpectAbsent("更改笔名");
}

TEST_F(WriterPanelsTest, ATitlesRewardIsClaimedOnce) {
    rules.AddFans(1234.7);
    Setups::DismissNotices();
    Main::SetMoney(0);
    PanelMgr::Instance().OpenPanel<TitlePanel>(PanelParentType::None);
    Wait(0.5F);
    Expect("粉丝要求：1234/3000");

    Tap("btn_left");
    ExpectAbsent("可领奖");
    EXPECT_FALSE(CanTap("btn_getTaskAward"));
    Tap("btn_right");
    Tap("可领奖");
    Player::Until("已领取", 5);
    EXPECT_EQ(Main::Money(), 600);
    EXPECT_FALSE(Button(Scene::Find("btn_getTaskAward")).IsInteractable());
}

// The line gives both counts in full digits, whatever their size, and the whole fans only.
TEST_F(WriterPanelsTest, TheFansLineCountsToTheNextTitleInFullDigits) {
    Setups::DismissNotices();
    for (const auto& [fans, line] : {std::pair{25'000.0, "粉丝要求：25000/100000"},
                                     {449'999.9, "粉丝要求：449999/450000"},
                                     {13'000'000.0, "粉丝要求：13000000/24000000"}}) {
        Role::Fans = fans;
        PanelMgr::Instance().OpenPanel<TitlePanel>(PanelParentType::None);
        Wait(0.5F);
        EXPECT_EQ(Text(Scene::Find("txt_fansNeed")).Get(), line) << fans;
        Tap("btn_emptyClose");
        Wait(0.5F);
    }
}

TEST_F(WriterPanelsTest, TheWealthRankingPlacesThePlayerByMoney) {
    struct Case {
        std::int64_t money;
        const char* place;
        const char* shown;
    };
    for (const auto& [money, place, shown] : {Case{600, "place11", "600"}, Case{100'000'000, "place4", "1.000亿"},
                                              Case{std::numeric_limits<std::int64_t>::max(), "place1", "非常多"}}) {
        Main::SetMoney(money);
        Scene::Find("RoleMessage").Get<RoleMessage>()->CreatWin();
        EXPECT_EQ(Text(Scene::Find(place).Find("txt_name")).Get(), Role::Name);
        EXPECT_EQ(Text(Scene::Find(place).Find("txt_money")).Get(), shown);
        Tap("RoleMessage(Clone)/trans_content/btn_close");
    }
}

TEST_F(WriterPanelsTest, TheProfileCountsFansPastTheLimitOfSmallNumbers) {
    Role::Fans = 12'345'678'901.0;
    Scene::Find("RoleMessage").Get<RoleMessage>()->CreatWin();
    Expect("123.4亿");
}

}  // namespace
