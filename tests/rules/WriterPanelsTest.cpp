/*
 * Checks the panels about the writer: renaming, titles and their rewards, and the profile with its
 * wealth ranking. The tests set fans, money or items directly, open a panel, and read its texts or
 * the role's data. Panels need a moment to open, so most steps wait before reading, and loops
 * close the panel before the next case so that lookups find the new one.
 */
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

// Tries a refused letter first to show that the check follows the typing, then goes as far as the
// confirmation. How the name is paid for depends on what the role owns, so callers prepare that
// beforehand and wait for the result themselves.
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
    // The coupon must be owned before the confirmation, which then uses it instead of a video.
    // Afterwards the count is 0 and the panel is gone.
    ItemManager::Instance().GetItem(SettingIdConstant::item_freeAD_rename, 1, true);
    AskToBeCalled("青灯客");
    Wait(0.5F);
    EXPECT_EQ(Role::Name, "青灯客");
    EXPECT_EQ(ItemManager::Instance().FindItemCount(SettingIdConstant::item_freeAD_rename, true), 0U);
    ExpectAbsent("更改笔名");
}

TEST_F(WriterPanelsTest, AVideoPaysForTheNameThatWasConfirmed) {
    AskToBeCalled("青灯客");
    // The field is emptied while the video still runs. The new name must be the one confirmed, not
    // whatever the field holds when the video ends.
    Input(Scene::Find("nameInputField")).Set("");
    WaitUntil([] { return Role::Name == "青灯客"; }, "the new name", 10);
    ExpectAbsent("更改笔名");
}

TEST_F(WriterPanelsTest, ATitlesRewardIsClaimedOnce) {
    rules.AddFans(1234.7);
    // Notices raised by the new fans have to go first, or they could stand in the way of the taps
    // below.
    Setups::DismissNotices();
    Main::SetMoney(0);
    PanelMgr::Instance().OpenPanel<TitlePanel>(PanelParentType::None);
    Wait(0.5F);
    Expect("粉丝要求：1234/3000");

    // The title before the current one has nothing to claim, so its button must not react. Going
    // right returns to the title whose reward is open.
    Tap("btn_left");
    ExpectAbsent("可领奖");
    EXPECT_FALSE(CanTap("btn_getTaskAward"));
    Tap("btn_right");
    Tap("可领奖");
    Player::Until("已领取", 5);
    // The money started at 0, so 600 is one reward. The button going dead is what keeps it from
    // being claimed again.
    EXPECT_EQ(Main::Money(), 600);
    EXPECT_FALSE(Button(Scene::Find("btn_getTaskAward")).IsInteractable());
}

// The line gives both counts in full digits, whatever their size, and the whole fans only.
TEST_F(WriterPanelsTest, TheFansLineCountsToTheNextTitleInFullDigits) {
    Setups::DismissNotices();
    // 449999.9 must show as 449999: rounded up, it would read 450000/450000 and look like a title
    // already reached.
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
    // From 10,000 upwards the sum is shown in units of 万, so 100,000,000 reads 10000万. The largest
    // case has sixteen digits and must keep them all before the point, with one decimal after it.
    for (const auto& [money, place, shown] : {Case{600, "place11", "600"}, Case{100'000'000, "place4", "10000万"},
                                              Case{1'234'567'890'123'456, "place1", "123456789012.3万"}}) {
        Main::SetMoney(money);
        Scene::Find("RoleMessage").Get<RoleMessage>()->CreatWin();
        EXPECT_EQ(Text(Scene::Find(place).Find("txt_name")).Get(), Role::Name);
        EXPECT_EQ(Text(Scene::Find(place).Find("txt_money")).Get(), shown) << money;
        // Closing the window keeps the next round from finding this one's texts under the same
        // names.
        Tap("RoleMessage(Clone)/trans_content/btn_close");
    }
}

TEST_F(WriterPanelsTest, TheProfileAndTheRankingCountInTenThousands) {
    struct Case {
        double fans;
        const char* fansShown;
        std::int64_t money;
        const char* place;
        const char* moneyShown;
    };
    // A whole number of ten thousands has no decimal; fans past the 32-bit range still count.
    for (const auto& [fans, fansShown, money, place, moneyShown] :
         {Case{9'999, "9999", 9'999, "place11", "9999"}, Case{12'000, "1.2万", 15'550'000, "place7", "1555万"},
          Case{880'000'000, "88000万", 880'000'001, "place1", "88000.0万"},
          Case{12'345'678'901.0, "1234567.9万", 4'800'001, "place8", "480.0万"}}) {
        Role::Fans = fans;
        Main::SetMoney(money);
        Scene::Find("RoleMessage").Get<RoleMessage>()->CreatWin();
        EXPECT_THAT(Text(Scene::Find("txt_profile")).Get(),
                    testing::HasSubstr(fmt::format("收获了<color=#D22F2F>{}</color>个忠实的读者", fansShown)))
            << fans;
        EXPECT_EQ(Text(Scene::Find(place).Find("txt_money")).Get(), moneyShown) << money;
        // A player with more than 880,000,000 takes the first place and pushes the rival with that
        // sum down to the second. Otherwise the second place keeps its own 46000万.
        EXPECT_EQ(Text(Scene::Find("place2").Find("txt_money")).Get(), money > 880'000'000 ? "88000万" : "46000万");
        Tap("RoleMessage(Clone)/trans_content/btn_close");
    }
}

}  // namespace
