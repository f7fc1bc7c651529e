/*
 * Checks signing a contract, closing the site window, the settings and the pen name form, calling
 * the hub's functions directly or tapping through the screens.
 */
#include "writing/hub/CloseCreat.h"

#include "career/letters/Hetong.h"
#include "engine/device/Desktop.h"
#include "rules/manager/RoleManager.h"
#include "shell/audio/AuditionManage.h"
#include "writing/hub/PenNameForm.h"
#include "writing/hub/Setting.h"
#include "writing/serial/Milestones.h"
#include "writing/serial/SerialTest.h"
#include "writing/sites/BookNet.h"

class Hub : public SerialTest {};

TEST_F(Hub, AContractPaysTenChaptersOnce) {
    RoleManager::Instance().AddLetter(*DataTable::FindLetterSetting(Milestones::kContract), "豆芽小站", siteId);
    // Sign works on the letter held here, so it has to be set first.
    Hetong::S->Letter = Books().letterdata(0);
    const int64_t money = Main::Money();

    CloseCreat::Sign();
    // The second signing must neither pay again nor change the stage. The single payment is 1000.
    CloseCreat::Sign();
    EXPECT_EQ(Main::Money() - money, 1000);
    EXPECT_EQ(Book().Sign1, SignStage::kSigned);
    EXPECT_EQ(RoleManager::Instance().AvailableLetterCount(), 0);
}

TEST_F(Hub, ClosingTheSiteWindowLeavesALockedLevel) {
    // Shows a level above the highest one unlocked, and closing the window brings it back to that
    // limit.
    BookNet::S->Num = 4;
    CloseCreat::CloseNet();
    EXPECT_EQ(BookNet::S->Num, BookNet::S->maxNetIndex);
}

TEST_F(Hub, TheSettingsKeepTheirVolumeAndCanQuitTheGame) {
    engine::SoundSource& music = AuditionManage::Instance().audioSource_bgm;
    music.SetVolume(0.35F);
    Setting::S->OpenSetting();
    Player::Wait(0.5F);
    // The slider's full range maps to a volume of 0.7, so 0.35 stands at 0.5. Opening the settings
    // must not alter the volume.
    EXPECT_FLOAT_EQ(Slider(Scene::Find("BgmCon")).Value(), 0.5F);
    EXPECT_FLOAT_EQ(music.Volume(), 0.35F);

    Slider(Scene::Find("BgmCon")).SetValue(1);
    EXPECT_FLOAT_EQ(music.Volume(), 0.7F);

    Player::Tap("退出游戏");
    Player::Tap("确定");
    EXPECT_TRUE(engine::Desktop::QuitRequested());
}

TEST(PenNameForm, WantsAShortNameAndAgreement) {
    Setups::Launch();
    const Node form = Node::Instantiate(PenNameForm::kTemplate, Scene::Find("Canvas/Panel"));
    Input(form.Require("Pname")).Set("一二三四五六七八");
    Player::Tap("btn_create");
    Player::Expect("您的名字太长");

    Player::Wait(4);
    // Seven characters pass where eight were too many, so the form gets as far as the agreement.
    Input(form.Require("Pname")).Set("一二三四五六七");
    // The box starts ticked, and this tap takes the agreement away.
    Player::Tap("AgreeCheckbox");
    Player::Tap("btn_create");
    Player::Expect("需要同意用户和隐私协议");
}
