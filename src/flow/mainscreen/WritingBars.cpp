/*
 * Turns planning and writing messages into bar fills and moves the bars between one message and
 * the next. OnHandle stores the writing amounts in MainPanel's shared counters and raises or
 * clears startGouSi and startPreWrite. Advance then works on whichever phase is flagged, letting
 * each solid bar crawl toward its preview, which stands one hour ahead. Every share is computed
 * from those counters, so they must be current before a bar is filled. The stop messages drop the
 * previews and snap the solid bars back to the counted amounts.
 */
#include "flow/mainscreen/WritingBars.h"

#include <fmt/format.h>

#include "flow/mainscreen/MainPanel.h"
#include "home/state/HouseManage.h"
#include "records/RoleDataModel.h"
#include "shell/audio/AuditionManage.h"
#include "shell/events/EventCenter.h"
#include "shell/guides/Guide.h"
#include "shell/notices/EventMake.h"
#include "shell/panels/PanelMgr.h"
#include "writing/card/UploadingShow.h"
#include "writing/drafting/DagaoEffectPanel.h"
#include "writing/drafting/TheCreating.h"
#include "writing/serial/TheUpdatingBook.h"

REGISTER_COMPONENT(WritingBars);

namespace {

// Once this much is planned, the editor mentions the speed button.
constexpr float speedHintShare = 0.25F;
constexpr const char* thinkingClip = "gousi";

// An empty whole gives 0 instead of a division by zero. Callers that want a zero total to read as
// complete set the bar to 1 themselves.
float Share(int part, int whole) {
    return whole == 0 ? 0 : static_cast<float>(part) / static_cast<float>(whole);
}

float PlannedShare(int hoursAhead = 0) {
    return Share(MainPanel::curGouSiTime + hoursAhead, MainPanel::curGouSiTotalTime);
}

// How far into the first (0) or second (1) half the writing is; below 0 before it and above 1 after it.
float WrittenShare(int halfIndex, int hoursAhead = 0) {
    // With 4000 in total and 3000 written, half is 2000: the first half gives 1.5 and the second
    // 0.5. One hour ahead at a speed of 200, the second gives 1200 / 2000 = 0.6.
    const int half = MainPanel::totalZiShu / 2;
    return Share(MainPanel::nowZiShu + hoursAhead * MainPanel::writeSpeed - halfIndex * half, half);
}

// Grows a bar unless it has overtaken its preview, and tells whether it grew.
bool Crawl(Image bar, Image preview, float step) {
    // The test comes before the step, so a bar level with its preview still grows and may end up
    // to one step beyond it. After that it waits until the preview moves on.
    if (bar.Fill() > preview.Fill()) return false;
    bar.SetFill(bar.Fill() + step);
    return true;
}

// The writer leans back from the desk. The clip ends on the flash of an idea, so it starts as late as the planning
// allows.
void StartThinking(int hoursLeft) {
    AuditionManage::Instance().SetMuteByGouse(true);
    if (!HouseManage::S) return;
    const Figure writer = HouseManage::S->ske_sitRole;
    // This runs again with each planning hour, so a clip that is already playing is left alone
    // rather than started over.
    if (writer && writer.Clip() != thinkingClip) {
        writer.Play(thinkingClip, true);
        // One hour left is matched to one unit of the clip: a clip of length 10 with 4 hours left
        // starts at 6.
        writer.Seek(writer.Duration(thinkingClip) - static_cast<float>(hoursLeft));
    }
    HouseManage::S->SeatWriter(false);
}

}  // namespace

void WritingBars::Clear() {
    for (const Image& bar : {img_gouSiProcess, img_preGouSiProcess, img_writeProcess1, img_preWriteProcess1,
                             img_writeProcess2, img_preWriteProcess2}) {
        bar.SetFill(0);
    }
}

void WritingBars::OnHandle(const MainPanelMessage& message) {
    // Sets the three writing counters together, so that the shares computed next do not mix old
    // and new amounts.
    const auto takeAmounts = [&message](int speed) {
        MainPanel::totalZiShu = message.totalZiShu;
        MainPanel::nowZiShu = message.nowZiShu;
        MainPanel::writeSpeed = speed;
    };
    switch (message.type) {
        case TheMessageType::GouSi:
            return OnGouSi();
        case TheMessageType::PreGouSi:
            return OnPreGouSi();
        case TheMessageType::StopPreGouSi:
            return OnStopPreGouSi();
        case TheMessageType::Writing:
            takeAmounts(message.writeSpeed);
            return ShowWritten();
        case TheMessageType::PreWrite:
            takeAmounts(message.writeSpeed);
            // Only the flag is raised here; the previews are filled by the next Advance.
            startPreWrite = true;
            return;
        case TheMessageType::StopPreWrite:
            // Passes the present speed back in, so a stop message changes the amounts but keeps
            // the speed.
            takeAmounts(MainPanel::writeSpeed);
            return OnStopPreWrite();
        default:
            return;
    }
}

void WritingBars::OnGouSi() {
    // Stops at the total, so a surplus message cannot push the share above 1.
    if (MainPanel::curGouSiTime < MainPanel::curGouSiTotalTime) ++MainPanel::curGouSiTime;
    img_gouSiProcess.SetFill(PlannedShare());
}

// Snaps the solid bar to the hours counted and puts the preview one hour ahead. With 3 of 8 hours
// planned they stand at 0.375 and 0.5.
void WritingBars::OnPreGouSi() {
    img_gouSiProcess.SetFill(PlannedShare());
    img_preGouSiProcess.SetFill(PlannedShare(1));
    startGouSi = true;
    txt_writeStatus.Set("构思中");

    const int hoursLeft = MainPanel::curGouSiTotalTime - MainPanel::curGouSiTime;
    if (hoursLeft > 0) StartThinking(hoursLeft);
}

void WritingBars::OnStopPreGouSi() {
    const bool draftDone =
        TheCreating::Drafting && TheCreating::S && TheCreating::S->PPS == TheCreating::S->daGaoWriteTotalTime;
    txt_writeStatus.Set(draftDone ? "待上传" : "");
    startGouSi = false;
    img_preGouSiProcess.SetFill(0);
    // No planning time at all counts as planning finished, where PlannedShare would return 0.
    img_gouSiProcess.SetFill(MainPanel::curGouSiTotalTime == 0 ? 1 : PlannedShare());
}

void WritingBars::OnStopPreWrite() {
    startPreWrite = false;
    img_preWriteProcess1.SetFill(0);
    img_preWriteProcess2.SetFill(0);
    ShowWritten();
}

void WritingBars::ShowWritten() {
    img_writeProcess1.SetFill(WrittenShare(0));
    img_writeProcess2.SetFill(WrittenShare(1));
}

void WritingBars::Advance(float hours, bool onRolePage) {
    // The label's own text serves as the state here, so this string must match the one set in
    // OnStopPreGouSi. It is cleared once the draft is no longer in progress.
    if (!TheCreating::Drafting && txt_writeStatus.Get() == "待上传") txt_writeStatus.Set("");
    if (startGouSi) OnGouSiProcess(hours, onRolePage);
    if (startPreWrite) OnPreWriteProcess(hours);
}

void WritingBars::OnGouSiProcess(float hours, bool onRolePage) {
    if (MainPanel::curGouSiTotalTime == 0) return img_gouSiProcess.SetFill(1);
    img_preGouSiProcess.SetFill(PlannedShare(1));
    // The step is one hour's share scaled by the time passed. With 8 hours in total and a quarter
    // hour gone, it is 0.125 * 0.25 = 0.03125.
    Crawl(img_gouSiProcess, img_preGouSiProcess, (PlannedShare(1) - PlannedShare()) * hours);

    // The preview reaches 1 when the hour under way is the last, so the words stop during that
    // hour and not after it.
    if (!TheCreating::Drafting || img_preGouSiProcess.Fill() >= 1) {
        EventCenter::Call<EventDef::StopDaGaoTxtMove>();
    } else if (!IdeaWordsAreOpen()) {
        dagaoEffectPanel = PanelMgr::Instance().OpenPanel<DagaoEffectPanel>(PanelParentType::None);
        // The panel is opened whichever page is in view, so on the role page it has to be hidden
        // straight away.
        ShowIdeaWords(!onRolePage);
    }

    if (img_gouSiProcess.Fill() >= speedHintShare && EventMake::S && !EventMake::S->IsBusy()) {
        Guide::S->GuideCharge(GuideId::MentionToSpeedUp);
    }
}

void WritingBars::OnPreWriteProcess(float hours) {
    RoleDataModel& model = RoleDataModel::Instance();
    if (!model.RoleInfo) return;
    // Until the planning is finished there is no writing to foresee. The previews are emptied and
    // the solid bars left as they are.
    if (MainPanel::totalZiShu == 0 || !model.GetBookData().finishedgousi()) {
        img_preWriteProcess1.SetFill(0);
        img_preWriteProcess2.SetFill(0);
        return;
    }

    // Both halves are the same length, so this one step serves both bars.
    const float step = (WrittenShare(0, 1) - WrittenShare(0)) * hours;
    img_preWriteProcess1.SetFill(WrittenShare(0, 1));
    if (Crawl(img_writeProcess1, img_preWriteProcess1, step)) txt_writeStatus.Set("第一更");
    // Below 0 the second half has not begun. At exactly 0 it has, and its status text then
    // replaces the one set for the first half.
    if (WrittenShare(1) < 0) return;

    img_preWriteProcess2.SetFill(WrittenShare(1, 1));
    if (!Crawl(img_writeProcess2, img_preWriteProcess2, step)) return;
    txt_writeStatus.Set("第二更");
    const TheUpdateingBookItem* book = TheUpdatingBook::Running();
    // Two numbered chapters go to each step of Chapter: a Chapter of 3 gives 2 * 3 + 1 = 7.
    if (book && UploadingShow::S) UploadingShow::S->txt_chapterNum.Set(fmt::format("第{}章", 2 * book->Chapter + 1));
}

bool WritingBars::IdeaWordsAreOpen() const {
    return dagaoEffectPanel && dagaoEffectPanel->IsOpen();
}

void WritingBars::ShowIdeaWords(bool show) {
    if (IdeaWordsAreOpen()) dagaoEffectPanel->node.SetActive(show);
}

void WritingBars::CloseIdeaWords() {
    if (IdeaWordsAreOpen()) dagaoEffectPanel->Close();
}
