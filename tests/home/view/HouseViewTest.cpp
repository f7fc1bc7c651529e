#include "home/HomeSteps.h"
#include "platform/online/VersionManage.h"
#include "platform/services/Links.h"
#include "support/LoopbackServer.h"

using namespace HomeSteps;

namespace {

TEST(HouseView, AMoveAndADeliveryInOneHourLeaveOneHouse) {
    Setups::StartRole();
    LevelUp::S->StartMove(1);
    LevelUp::S->QueueDelivery("Bed", 10007, 1);
    Setups::PassHours(1);
    Player::Wait(0.5F);
    const Node popups = Scene::Find("Events");
    Player::Tap(popups.Child(1).Require("btn_Finish"));
    EXPECT_FALSE(Main::TimeFlow);
    Player::Tap("太好了");
    Setups::DismissNotices();
    Player::Step();
    EXPECT_EQ(Scene::Find("HouseLive").ChildCount(), 1);
    EXPECT_TRUE(Main::TimeFlow);
}

TEST(HouseView, TheWriterAndThePetKeepTheirHours) {
    Setups::StartRole();
    HouseManage::S->PatControl = 1;
    Main::S->SetTime(14);
    LiveIn(3);
    const Figure pet = Scene::Find("HouseLive").Require("Pet").Child(0);
    EXPECT_EQ(pet.Clip(), "dog_sleep");
    Setups::PassHours(6);
    EXPECT_EQ(pet.Clip(), "dog_wink");

    Setups::PassHours(4);
    EXPECT_FALSE(pet.IsActive());
    EXPECT_TRUE(Scene::Find("bed_sleep"));
    EXPECT_FALSE(HouseManage::S->ske_sitRole.IsActiveInScene());
    Setups::PassHours(9);
    EXPECT_TRUE(pet.IsActive());
    EXPECT_FALSE(Scene::Find("bed_sleep"));
    EXPECT_TRUE(HouseManage::S->ske_sitRole.IsActiveInScene());
}

TEST(HouseView, APosterIsRequestedOnceARunAndTheBoardNeedsAnAddress) {
    LoopbackServer server([](const LoopbackServer::Request&) { return LoopbackServer::Reply{200, "<html>"}; });
    Setups::Launch();
    Prefs::SetString(VersionManage::smallPostKey, server.Url() + "/poster.png");
    Setups::StartRole();
    Player::Until("海报图片加载失败：服务器发来的不是图片");
    LiveIn(1);
    Player::Wait(1);
    EXPECT_EQ(server.Requests().size(), 1U);
    EXPECT_EQ(Image(Scene::Find("btn_post")).Sprite(), "Post/adpost");
    EXPECT_FALSE(Scene::Find("btn_propaganda"));
}

TEST(HouseView, APosterIsCachedOnlyUnderAPlainFileName) {
    EXPECT_EQ(Links::FileName("http://host/posters/spring.png"), "spring.png");
    for (const char* ending : {"", ".", "..", "..\\save"}) {
        EXPECT_EQ(Links::FileName(std::string("http://host/posters/") + ending), std::nullopt) << ending;
    }
}

}  // namespace
