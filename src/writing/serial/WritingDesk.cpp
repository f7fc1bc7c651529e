/*
 * Gives the drafting and serial code one place from which to drive the main screen, the writer's
 * mode and the editor's notices. Work-bar calls pass through Send, which packs the message type
 * and the numbers into a MainPanel event. The thinking hours are kept in MainPanel's static
 * counters, and the book record holds the flag that the thinking is done. ResumeThinking has to
 * set the total before HasThoughtEnough can compare against it.
 */
#include "writing/serial/WritingDesk.h"

#include "flow/clock/Main.h"
#include "flow/mainscreen/MainPanel.h"
#include "records/RoleDataModel.h"
#include "rules/role/Role.h"
#include "shell/events/EventCenter.h"
#include "shell/notices/EventMake.h"
#include "shell/panels/PanelMgr.h"

namespace WritingDesk {
namespace {

void Send(TheMessageType type, Progress progress = {}) {
    EventCenter::Call<EventDef::MainPanel>(
        {.type = type, .totalZiShu = progress.total, .nowZiShu = progress.done, .writeSpeed = progress.perHour});
}

}  // namespace

RoleData::BookData& Books() {
    return RoleDataModel::Instance().GetBookData();
}

bool WriterIs(RoleType mode) {
    return Role::S->NowMod.type == mode;
}

void SetWriterMode(RoleType mode) {
    Role::S->NowMod = Main::S->Getmod(mode);
}

bool RefuseIfAsleep() {
    if (!WriterIs(RoleType::Sleep)) return false;
    PanelMgr::Instance().OpenFloatWindow("你在教我做事？睡觉呢，白天再叫我写作！");
    return true;
}

void ShowProgress(Progress progress) {
    Send(TheMessageType::Writing, progress);
}

void StartPreview(Progress progress) {
    Send(TheMessageType::PreGouSi);
    ShowProgress(progress);
    Send(TheMessageType::PreWrite, progress);
}

void StopPreview(Progress progress) {
    Send(TheMessageType::StopPreGouSi);
    Send(TheMessageType::StopPreWrite, progress);
}

void ResumeThinking(int totalHours) {
    MainPanel::curGouSiTotalTime = totalHours;
    // Thinking that was already finished gets a full count, so HasThoughtEnough is true at once
    // and the hours are not spent again.
    if (Books().finishedgousi()) MainPanel::curGouSiTime = totalHours;
}

// Only sends the event; the hour is not added to the count here.
void ThinkOneHour() {
    Send(TheMessageType::GouSi);
}

bool HasThoughtEnough() {
    return MainPanel::curGouSiTime >= MainPanel::curGouSiTotalTime;
}

// The total is left as it was until ResumeThinking sets the next one. The empty progress sends
// zeros to the writing bar.
void ClearDesk() {
    Books().set_finishedgousi(false);
    MainPanel::curGouSiTime = 0;
    StopPreview({});
}

void ShowBookPage() {
    Send(TheMessageType::ShowBookPage);
}

void ShowBookTab(bool show) {
    if (MainPanel::S) MainPanel::S->btn_bookTag.SetActive(show);
}

void OfferNewBook(bool offer) {
    EventCenter::Call<EventDef::MainPanel>({.type = TheMessageType::ChangeCreateAndEndBtnTxt, .creatNew = offer});
}

void EditorSays(const std::vector<std::string>& pages, Action then) {
    EventMake::S->CreatTongzhi(pages, {}, EventIndex::none, false, std::move(then), NPCType::bianji);
}

void EditorInvites(const std::vector<std::string>& pages, int eventIndex) {
    EventMake::S->CreatTongzhi(pages, {}, eventIndex, false, {}, NPCType::bianji);
}

}  // namespace WritingDesk
