/*
 * Decides in Update whether game time may flow, and runs the question dialog with the flows built
 * on it. An open question is a child of this component's node, which TimeIsBlocked counts, so the
 * dialog holds time by being there. CreatEvent keeps one question at a time. Cancel closes the
 * dialog by itself, while a confirm action has to close or replace it. The bankruptcy question
 * stays open until AfterMoneyHelp.
 */
#include "flow/clock/OldEvent.h"

#include <algorithm>
#include <functional>

#include "flow/clock/Main.h"
#include "flow/mainscreen/MainPanel.h"
#include "flow/menus/Menumanerge.h"
#include "platform/ads/ADController.h"
#include "records/RoleDataModel.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/audio/AuditionManage.h"
#include "shell/display/UIUtil.h"
#include "shell/events/EventCenter.h"
#include "shell/notices/MessageText.h"
#include "shell/notices/Tongzhi.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/Arithmetic.h"
#include "writing/drafting/TheCreating.h"
#include "writing/hub/CloseCreat.h"
#include "writing/hub/CreatBook.h"
#include "writing/serial/TheUpdatingBook.h"

namespace Old {
namespace {

constexpr const char* questionTemplate = "Windows/EventAsk";

void PlayHit() {
    AuditionManage::Instance().PlayEffect(AudioEffectType::hit);
}

// Beside its lasting first child, the layer holds windows; one kept hidden between openings does not count.
bool HoldsShownWindow(Node layer) {
    const std::vector<Node> children = layer.Children();
    // The size test comes first, because begin() + 1 would lie past the end of an empty layer.
    return children.size() > 1 && std::any_of(children.begin() + 1, children.end(), std::mem_fn(&Node::IsActive));
}

}  // namespace

REGISTER_COMPONENT(Event);

void Event::Awake() {
    S = this;
    windows = Scene::Find("Event2");
    events = Scene::Find("Events");
    notices = Scene::Find("Tongzhis");
}

void Event::Update() {
    Main::TimeFlow = !TimeIsBlocked();
}

// Time waits until a role is loaded; after that a single blocker is enough, be it the menu, the
// manual stop, a question, a window, an event, a notice or a blocking panel.
bool Event::TimeIsBlocked() const {
    if (Role::Name.empty() || !RoleDataModel::Instance().InitOk) return true;
    if (Menumanerge::Open_Menu || Main::S->curTimeFlow == GameTimeFlow::Stop) return true;
    if (node.ChildCount() > 0 || HoldsShownWindow(windows)) return true;
    if (events.ChildCount() > 0 || notices.ChildCount() > 0) return true;
    return PanelMgr::Instance().GetBlockTimeFlowCount() > 0;
}

void Event::CreatEvent(const std::string& tex, const std::string& button, Align align, Action confirm, Action cancel) {
    CloseAsk();
    Event_On = Node::Instantiate(questionTemplate, node);
    SetThePostion(Event_On);
    UIUtil::PanelScale(Event_On.Require("trans_content"));
    // Stops time for the rest of this frame too, until Update decides again.
    Main::TimeFlow = false;

    const Text message = Event_On.Require("EventText");
    message.Set(tex);
    message.SetAlign(align);
    const Button confirmButton = Event_On.Require("CloseAdd");
    confirmButton.SetText(button);
    confirmButton.OnClick(this, std::move(confirm));
    Button(Event_On.Require("Abondon")).OnClick(this, [this, cancel = std::move(cancel)] {
        PlayHit();
        // Closing comes before the action, so a cancel action could open a question of its own
        // without losing it.
        CloseAsk();
        if (cancel) cancel();
    });
}

void Event::CloseAsk() {
    std::exchange(Event_On, {}).Destroy();
}

void Event::TheCreatingUI(bool) {
    CreatEvent("你已经有一本正在创建的小说了", "弃坑", Align::Centre, [this] { Abondon(); });
}

// The second step of giving up: this question replaces the first, and nothing is dropped before
// AbondonConifrm.
void Event::Abondon() {
    PlayHit();
    CreatEvent("确定要放弃吗？", "确定", Align::Centre, [this] { AbondonConifrm(); });
}

void Event::AbondonConifrm() {
    PlayHit();
    Log::Info("弃坑");
    RoleData::BookData& book = RoleDataModel::Instance().GetBookData();
    // Flags, progress and record are reset together, since the draft's state is spread over all of
    // them.
    CreatBook::IsWriting = false;
    TheCreating::Drafting = false;
    TheCreating::Working = false;
    book.set_finishedgousi(false);
    MainPanel::curGouSiTime = 0;
    TheCreating::S->PPS = 0;
    if (MainPanel::S) MainPanel::S->btn_bookTag.SetActive(false);
    EventCenter::Call<EventDef::MainPanel>({.type = TheMessageType::ShowBookPage});
    // A sleeping writer sleeps on; any other activity turns to rest.
    if (Role::S->NowMod.type != RoleType::Sleep) Role::S->NowMod = Main::S->Getmod(RoleType::Rest);
    EventCenter::Call<EventDef::MainPanel>({.type = TheMessageType::ChangeCreateAndEndBtnTxt, .creatNew = true});
    book.clear_gousidata();
    RoleManager::Instance().ClearNovelData();
    CloseAsk();
}

void Event::FinshBook() {
    const TheUpdateingBookItem* book = TheUpdatingBook::Running();
    if (!book) return;
    if (book->End != TheUpdateingBookItem::kNoEnd) {
        return Tongzhi::S->CreatTongzhi("已经进入完结流程,请更新完成收尾内容。");
    }
    CreatEvent("确定要完结吗？", "确定", Align::Centre, [this] { FinshConfirm(); });
}

void Event::FinshConfirm() {
    PlayHit();
    CloseAsk();
    // Looked up again rather than kept from the question. The dialog closes even when no serial is
    // running.
    TheUpdateingBookItem* book = TheUpdatingBook::Running();
    if (!book) return;
    const bool inMidChapter = book->NowZiShu != TheUpdateingBookItem::kNoChapterInProgress;
    // After chapter 10 the end is 11, or 12 with a chapter in progress. The message doubles this
    // and reads 22 or 24.
    book->End = book->Chapter + (inMidChapter ? 2 : 1);
    MessageText::S->CreatMessage(fmt::format("《{}》即将在第{}章完结。", book->Name, book->End * 2));
    EventCenter::Call<EventDef::CreateNewBtnRedPoint>(false);
    RoleManager::Instance().AbandonAllLetter();
    if (Scene::Find("ShouruTJ(Clone)")) CloseCreat::CloseShouru();
}

void Event::AskLose() {
    CreatEvent(
        "很遗憾你破产了！\n——获得补助:房东给予7天免日租,并得到一些生活费；\n——选择取消:游戏失败", "获得补助",
        Align::Left, [this] { BuzhuConfirm(); }, [this] { End(); });
}

// Only requests the video. The question stays open, and so time stays stopped, until
// AfterMoneyHelp.
void Event::BuzhuConfirm() {
    PlayHit();
    ADController::S->UserOptToWatchAd(ADRewardType::MoneyHelp, "复活", "_破产房租补助", FreeADItemType::Rent);
}

void Event::AfterMoneyHelp() {
    CloseAsk();
    // Taking the action out before running it means that a second call finds nothing to run.
    if (const Action help = std::exchange(AfterMoneyHelpAction, {})) help();
}

// The game is lost: back to the title, without saving.
void Event::End() {
    AfterMoneyHelpAction = {};
    EventCenter::Call<EventDef::ClearPanelMgrDic>();
    CloseCreat::Back();
}

void Event::CloseMenu() {
    Menumanerge::S->OpenMenu();
}

void Event::SetThePostion(Node a, float top, float bottom, float left, float right) {
    UIUtil::SetThePostion(a, top, bottom, left, right);
}

// Numbers under 10000, negative ones included, are printed in full. 12345 becomes 1.2345 and shows
// one decimal, while 20000 shows none.
std::string Event::NumShow(std::int64_t num) {
    constexpr std::int64_t wan = 10000;
    if (num < wan) return std::to_string(num);
    if (num % wan == 0) return std::to_string(num / wan) + "万";
    return Arithmetic::Format(static_cast<double>(num) / wan, "#0.0") + "万";
}

}  // namespace Old
