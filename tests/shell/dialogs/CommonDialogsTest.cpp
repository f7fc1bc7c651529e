/*
 * Opens the shared dialogs through the panel manager and works them by simulated taps, then checks
 * the texts on screen, the children left in the layer and the count of time blocks. Several tests
 * open the same dialog twice, because closed dialogs are handed out again and must not carry over
 * text, icons, rows or transparency. Frames have to be run between steps for effects, fades and
 * taps to take place.
 */
#include <ranges>

#include "flow/clock/Main.h"
#include "records/RoleDataModel.h"
#include "rewards/awards/AwardData.h"
#include "shell/ShellTest.h"
#include "shell/audio/AuditionManage.h"
#include "shell/dialogs/GetAwardPanel.h"
#include "shell/dialogs/OpNoticePanel.h"
#include "shell/dialogs/PushTipPanel.h"
#include "shell/dialogs/TipHintPanel.h"
#include "shell/dialogs/TipsPanel.h"
#include "shell/events/EventCenter.h"
#include "shell/events/EventMgr.h"

namespace {

using CommonDialogs = ShellTest;

TEST_F(CommonDialogs, AQuestionRunsOnlyTheChosenAnswer) {
    std::string answers;
    const auto ask = [&] {
        panels.OpenCommonHint(
            "搬家吗？", "提示", [&] { answers += "y"; }, [&] { answers += "n"; });
    };
    ask();
    EXPECT_EQ(panels.GetBlockTimeFlowCount(), 1);
    Tap("确定");
    ask();
    Tap("取消");
    // The third question is dismissed by a tap beside it. That runs neither callback, so the
    // answers stay at "yn", yet it still has to release its time block.
    ask();
    TapAt(corner);
    EXPECT_EQ(answers, "yn");
    EXPECT_EQ(panels.GetBlockTimeFlowCount(), 0);

    panels.OpenForceHint("非答不可", {}, {}, "好", "不好");
    // A forced question ignores the tap outside. Had it closed, the next tap would not find its
    // button.
    TapAt(corner);
    Tap("不好");
    EXPECT_EQ(layer.ChildCount(), 0);
}

TEST_F(CommonDialogs, AnAnswerMayPutTheSameDialogToANewUse) {
    // The callback runs while the first question is still being answered, and the second question
    // takes over the same dialog. Whatever the first answer does after its callback must not close
    // the new question or release its block.
    panels.OpenCommonHint("第一问", "提示", [&] {
        panels.CloseAllPanel(layer);
        panels.OpenCommonHint("第二问", "提示");
    });
    Tap("确定");
    EXPECT_TRUE(Shows("第二问"));
    EXPECT_EQ(panels.GetBlockTimeFlowCount(), 1);
}

TEST_F(CommonDialogs, TheSwitchChangesItsSettingWhateverTheAnswer) {
    const RoleData::PublicData& account = RoleDataModel::Instance().publicData.emplace();
    // This dialog is opened and cancelled first so that the one with the switch can be a reused
    // object, whose switch must then be made visible.
    panels.OpenForceHint("同一个池子");
    Tap("取消");
    panels.OpenToggleHintPanel(layer, "继续写吗？", {}, {}, ToggleParam::OnUpgradeBookMention, "不再提示");
    Tap("不再提示");
    EXPECT_TRUE(layer.Require("obj_toggle").IsActive());
    // Cancelling still saves the switch. The second setting is checked to show that the parameter
    // picks one flag and leaves the other alone.
    Tap("取消");
    EXPECT_TRUE(account.publicsetting().dontmentiononbookupgrade());
    EXPECT_FALSE(account.publicsetting().dontmentiononselfcustnovelmode());
}

TEST_F(CommonDialogs, ANoticeClosesOnlyByItsButtonAfterItsCallback) {
    int openDuringCallback = 0;
    // The callback counts the layer's children while it runs. Finding 1 proves that the notice is
    // still open at that moment and closes afterwards.
    panels.OpenTipsHint("说明", "很长的说明", true, 1, [&] { openDuringCallback = layer.ChildCount(); });
    TapAt(corner);
    EXPECT_TRUE(Shows("很长的说明"));
    // The long text is shown by another element, so the plain text field has to be off or the
    // content would appear twice.
    EXPECT_FALSE(layer.Require("txt_content").IsActive());
    Tap("知道了");
    EXPECT_EQ(openDuringCallback, 1);
    EXPECT_EQ(panels.GetBlockTimeFlowCount(), 0);
}

TEST_F(CommonDialogs, ATooltipStaysOnScreenAndForgetsItsLastItem) {
    const ItemSetting& item = DataTable::ItemList().front();
    // The position is close to the lower right corner. The box would reach past the screen, so it
    // is pushed back until its edges lie at 270 and -480.
    TipsPanel* tip = panels.OpenTips({.awardType = AwardType::Item, .awardId = std::stoi(item.id)}, {265, -460});
    Run(0.4F);
    EXPECT_TRUE(Shows(item.name + ":"));
    EXPECT_NEAR(tip->trans_content.WorldRect().right, 270, 0.5);
    EXPECT_NEAR(tip->trans_content.WorldRect().bottom, -480, 0.5);
    TapAt({0, 0});

    // Getting the same pointer back proves the reuse. Without that, the checks for the old name
    // and icon would pass on a fresh object and show nothing.
    ASSERT_EQ(panels.OpenTips({.tipsType = TipsType::Customize, .customizeContent = "铺垫"}, {}), tip);
    Run(0.4F);
    EXPECT_FALSE(Shows(item.name));
    EXPECT_NE(Image(tip->node.Require("img_icon")).Sprite(), "ICON/item/" + item.uiName);
}

TEST_F(CommonDialogs, AReusedNoticeOrRewardShowsOnlyWhatItWasGivenThisTime) {
    TipHintPanel* notice = panels.OpenPanel<TipHintPanel>(layer, "旧标题", "很长的旧规则", true, 1, Action());
    Tap("知道了");
    ASSERT_EQ(panels.OpenPanel<TipHintPanel>(layer, "新标题", "短说明", false, 0, Action()), notice);
    Run(0.3F);
    EXPECT_FALSE(Shows("旧标题") || Shows("很长的旧规则"));
    // The first use needed the scrolling area for its long text. The short text must switch it off
    // again.
    EXPECT_FALSE(notice->node.Require("scroll").IsActive());
    Tap("知道了");

    std::vector<AwardData> prizes;
    for (const ItemSetting& item : DataTable::ItemList() | std::views::take(3)) {
        prizes.emplace_back(AwardType::Item, std::stoi(item.id), 5);
    }
    GetAwardPanel* rewards = panels.OpenPanel<GetAwardPanel>(layer, AwardType::Item, prizes);
    const Node grid = rewards->node.Require("trs_grid");
    EXPECT_EQ(grid.ChildCount(), 3);
    Tap("btn_emptyClose");
    // The second opening passes one prize where the first passed three, so the two surplus cells
    // have to leave the grid.
    ASSERT_EQ(panels.OpenPanel<GetAwardPanel>(layer, AwardType::Item, std::vector{prizes.back()}), rewards);
    EXPECT_EQ(grid.ChildCount(), 1);
    EXPECT_EQ(panels.GetBlockTimeFlowCount(), 1);
}

TEST_F(CommonDialogs, AToastFadesSilentlyAndIsOpaqueAgainWhenReused) {
    // The second pass gets a toast that has already faded out, so its alpha has to be restored on
    // opening.
    for (int use = 0; use < 2; ++use) {
        panels.OpenFloatWindow("灵感不足");
        const Node toast = layer.Child(0);
        // Stops one frame of 0.02 seconds short of the display time, the last moment at which the
        // toast must still be fully opaque.
        Run(toast.Number("showTime") - 0.02F);
        EXPECT_EQ(toast.Alpha(), 1);
        EXPECT_EQ(panels.GetBlockTimeFlowCount(), 0);
        Run(0.3F);
        EXPECT_LT(toast.Alpha(), 1);
        Run(0.3F);
        EXPECT_EQ(layer.ChildCount(), 0);
    }
    EXPECT_EQ(AuditionManage::Instance().audioSource_this.Clip(), "");
}

TEST_F(CommonDialogs, OneEventLiftsTheLoadingOverlayHoweverOftenItWasOpened) {
    panels.OpenLoadingPanel();
    // Both openings share one overlay. If they stacked, the single event below would leave a child
    // behind.
    panels.OpenLoadingPanel();
    EventCenter::Call<EventDef::CloseLoadingPanel>();
    EXPECT_EQ(panels.GetPanelParent(PanelParentType::TopPanel).ChildCount(), 0);
}

TEST_F(CommonDialogs, APointingTipYieldsToTheNextAndToItsOwnTargetOnly) {
    panels.OpenForceHint("");
    Run(0.4F);
    const Button target = layer.Require("btn_ok");
    // Without its listeners the button no longer closes the question, so the later click affects
    // the tips and the target stays in place.
    target.RemoveAllListeners();

    PushTipPanel* first = panels.OpenPushTips("点这里", PushTipDirection::Left, target);
    // The open question blocks time, so even ten seconds of frames do not use up the tip's life.
    Run(10);
    ASSERT_TRUE(first->IsOpen()) << "it counts only flowing game time";
    EXPECT_LT(first->trans_content.WorldRect().right, target.WorldRect().left);

    const PushTipPanel* second = panels.OpenPushTips("再点这里", PushTipDirection::Up, target);
    Run(0.6F);
    EXPECT_FALSE(first->IsOpen());
    // The first tip has closed and is reused for another target. The click on the old target must
    // therefore close the second tip and leave this one open.
    ASSERT_EQ(panels.OpenPushTips("别处", PushTipDirection::Right, layer.Require("txt_content")), first);
    target.Click();
    Run(0.6F);
    EXPECT_FALSE(second->IsOpen());
    EXPECT_TRUE(first->IsOpen());

    // Sets the flag by hand while the question is still open. Now the tip's time runs, and 5.6
    // seconds are enough to end it.
    Main::TimeFlow = true;
    Run(5.6F);
    EXPECT_FALSE(first->IsOpen());
}

TEST_F(CommonDialogs, TheSlotQuestionRaisesItsNamedEventOnlyWhenConfirmed) {
    std::vector<int> deleted;
    EventMgr::Instance().AddOneEvent("Delete", Lifetime::Forever(), [&](int slot) { deleted.push_back(slot); });
    panels.OpenPanel<OpNoticePanel>(layer, "是否删除存档:墨白?", "Delete", 1);
    // The first question carries slot 1 and is refused, so a list holding just 2 proves that
    // refusing raises no event.
    Tap("BackBtn");
    panels.OpenPanel<OpNoticePanel>(layer, "是否删除存档:墨白?", "Delete", 2);
    Tap("SurBtn");
    EXPECT_EQ(deleted, std::vector{2});
    EXPECT_EQ(layer.ChildCount(), 0);
}

}  // namespace
