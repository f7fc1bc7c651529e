/*
 * Pictures the shared dialogs one after another, and then three ways in which the start of the
 * game can fail. Most dialogs go through Shoot, which clears them away after the picture so that
 * the next one stands alone. The start failures are brought about through the file gate, a swapped
 * package folder and a settings flag, each in place before the start reaches the step that should
 * fail.
 */
#include "config/DataTable.h"
#include "engine/core/TemporaryFolder.h"
#include "platform/services/Settings.h"
#include "playtest/Gallery.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "rewards/awards/AwardData.h"
#include "shell/dialogs/BigTipsPanel.h"
#include "shell/dialogs/GetAwardPanel.h"
#include "shell/dialogs/OpNoticePanel.h"
#include "shell/dialogs/PushTipPanel.h"
#include "shell/dialogs/TipsPanel.h"
#include "shell/events/EventCenter.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/PathConstant.h"

namespace {

void Shoot(const std::string& name) {
    Player::Wait(0.5F);
    Gallery::Shot(name);
    // Only the panels under these two parents are closed. A dialog opened anywhere else has to go
    // away by other means.
    PanelMgr::Instance().CloseAllPanel(PanelMgr::Instance().GetPanelParent(PanelParentType::None));
    PanelMgr::Instance().CloseAllPanel(PanelMgr::Instance().GetPanelParent(PanelParentType::TopPanel));
    Player::Wait(0.1F);
}

}  // namespace

// The dialogs that every screen shares, at their longest texts.
GALLERY_PAGE(dialogs) {
    Setups::StartRole();
    Setups::DismissNotices();
    PanelMgr& panels = PanelMgr::Instance();

    panels.OpenCommonHint("确定要搬进市中心的公寓吗？每月房租九千八百元，押一付三，合同签满一年才能退租。", "搬家");
    Shoot("question");
    panels.OpenForceHint("今天的稿子还没写完，真的要去参加同学聚会吗？", {}, {}, "去聚会", "接着写");
    Shoot("force");
    panels.OpenToggleHintPanel(PanelParentType::None, "升级题材会清空这本书的读者印象，确定继续吗？", {}, {},
                               ToggleParam::OnUpgradeBookMention, "不再提示");
    Shoot("toggle");
    std::string rules;
    // Twelve numbered lines make the notice a long one.
    for (int line = 1; line <= 12; ++line) rules += "第" + std::to_string(line) + "条：每天零点刷新一次任务进度。\n";
    panels.OpenTipsHint("规则说明", rules, true, 1);
    Shoot("notice");
    panels.OpenPanel<BigTipsPanel>(PanelParentType::None, "关于月票",
                                   "读者每个月会把月票投给最喜欢的作品，月末按票数排名发放奖励。");
    Shoot("bigtips");
    panels.OpenPanel<OpNoticePanel>(PanelParentType::None, "是否删除存档:墨白?", "", 0);
    Shoot("slot");

    // The table must not be empty, as front() needs a first row. Ids are kept as text, and
    // std::stoi throws if one is not a number.
    const ItemSetting& item = DataTable::ItemList().front();
    panels.OpenTips({.awardType = AwardType::Item, .awardId = std::stoi(item.id)}, {0, 0});
    Shoot("tooltip");
    panels.OpenTips({.tipsType = TipsType::Customize, .customizeContent = "先写大纲再动笔，卡文的日子会少很多。"},
                    {0, 0});
    Shoot("tooltip-text");

    std::vector<AwardData> prizes;
    for (const ItemSetting& each : DataTable::ItemList()) {
        // Four prizes are enough for the picture; a shorter table simply gives fewer.
        if (prizes.size() == 4) break;
        prizes.emplace_back(AwardType::Item, std::stoi(each.id), 99999);
    }
    panels.OpenPanel<GetAwardPanel>(PanelParentType::TopPanel, AwardType::Item, prizes);
    Shoot("rewards");

    panels.OpenFloatWindow("灵感不足，先去休息一会儿吧！");
    // The toast does not go through Shoot: it is pictured after 0.3 seconds and then given 3
    // seconds to pass before the loading panel opens.
    Player::Wait(0.3F);
    Gallery::Shot("toast");
    Player::Wait(3);

    panels.OpenLoadingPanel();
    Shoot("loading");
    EventCenter::Call<EventDef::CloseLoadingPanel>();
}

GALLERY_PAGE(startFailure) {
    // The gate turns down every path that ends in itemSetting.json and lets the others through. It
    // has to be in place before the scene loads, and it is lifted once the message shows, since
    // this same page writes that file below.
    Files::SetGate([](const std::string& path) { return !path.ends_with("itemSetting.json"); });
    Scene::Load("Start");
    Player::Until("无法写入游戏数据", 2);
    Files::SetGate({});
    Gallery::Shot("write");

    // A table that the package itself holds broken.
    Scene::Load("Start");
    // One frame of no length runs on the real package before the folder is swapped.
    Frame::Step(0);
    const std::string assets = Files::AssetDir();
    const engine::TemporaryFolder package;
    Files::SetAssetDir(package.Path());
    // The version list names the table and the table's text breaks off in mid-JSON. The file is
    // thus found but cannot be parsed, which is a different failure from a missing one.
    Files::Write(PathConstant::GetVersionStreamPath(), "res/DataTable/itemSetting.json:1\n");
    Files::Write(PathConstant::GetFileInStreamPath("res/DataTable/itemSetting.json"), "[{\"id\": ");
    Player::Until("游戏数据表已损坏", 2);
    // The real folder is put back before the next scene load, and before the temporary one goes
    // out of scope.
    Files::SetAssetDir(assets);
    Gallery::Shot("tables");

    // This failure comes last, because the flag stays on for the rest of the page.
    Settings::Current().fail.adStart = true;
    Scene::Load("Start");
    Player::Until("广告SDK初始化失败", 2);
    Gallery::Shot("ads");
}
