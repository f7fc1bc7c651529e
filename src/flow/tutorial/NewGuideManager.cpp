/*
 * Runs the tutorial as a state machine that Updating moves on by one state a call: Search picks a
 * step, Running opens its overlay, and OpeningPanel watches that the lifted object stays. The
 * player's actions arrive separately as events and count only for the step on show. Progress is
 * kept in the role's record as two parallel lists, ids and statuses, so the role must be loaded
 * before they are read. Init has to run first, because in the None state nothing happens.
 */
#include "flow/tutorial/NewGuideManager.h"

#include <algorithm>
#include <ranges>

#include "config/DataTable.h"
#include "flow/saves/ArchivePanel.h"
#include "flow/tutorial/NewGuideCanvas.h"
#include "flow/tutorial/NewGuideSteps.h"
#include "records/RoleDataModel.h"
#include "rules/role/Role.h"
#include "shell/events/EventCenter.h"
#include "shell/guides/Guide.h"
#include "shell/notices/EventMake.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/CommonUtil.h"
#include "writing/drafting/TheCreating.h"

namespace {

constexpr int statusOpen = 1;
constexpr int statusDone = 2;
constexpr int firstStep = static_cast<int>(NewGuideIdType::CreateNewBook);
// MayStart refuses ids outside this range, so a step added after the last one needs this bound
// moved too.
constexpr int lastStep = static_cast<int>(NewGuideIdType::ChangeBookNet);

// What a step waits for, besides its predecessor and its hint.
enum class StartCondition { Always, Resting, DraftDone, SentToSchedule, ObjectShown };

// A step without a case here starts as soon as its predecessor and hint allow. Its object is then
// looked for only in Running, which goes back to Search when it is not there.
StartCondition ConditionOf(NewGuideIdType id) {
    using enum NewGuideIdType;
    switch (id) {
        case DaGao:
            return StartCondition::Resting;
        case Upload:
            return StartCondition::DraftDone;
        case ChooseWorkType:
            return StartCondition::SentToSchedule;
        case OpenLightChoose:
        case Sign_cellPhone:
        case CellPhone_mail:
        case Mail_letter:
        case HeTong_Sign:
        case QTE_StopPointer:
        case HitTheButton:
        case ChooseBookName:
        case UploadBookNet:
        case ChooseStrategy:
        case ChangeBookNet:
            return StartCondition::ObjectShown;
        default:
            return StartCondition::Always;
    }
}

bool Holds(StartCondition condition, const NewGuideSetting& row) {
    switch (condition) {
        case StartCondition::Always:
            return true;
        case StartCondition::Resting:
            // Without a role object the condition counts as not met, and the step goes on waiting.
            return Role::S && Role::S->NowMod.type == RoleType::Rest;
        case StartCondition::DraftDone:
            return TheCreating::S && TheCreating::S->IsComplete();
        case StartCondition::SentToSchedule:
            return NewGuideManager::ReadyToClickGoToWorkType;
        case StartCondition::ObjectShown:
            return static_cast<bool>(Scene::Find(row.highLightObjPath));
    }
    return false;
}

// Index 0 is a real hint, the first one; only -1 means none. While Guide is not there, or when the
// index lies outside its list, the hint counts as not shown and the step waits.
bool HintShown(int index) {
    if (index == -1) return true;
    if (!Guide::S || index < 0 || index >= std::ssize(Guide::S->Guides)) return false;
    return Guide::S->Guides[static_cast<std::size_t>(index)] != 0;
}

// Call only when RoleLoaded holds. It returns the role's own record, so a status set through it
// changes the role's progress directly.
RoleData::NewGuideData& Progress() {
    return *RoleDataModel::Instance().GetRoleInfo().mutable_newguidedata();
}

bool RoleLoaded() {
    return RoleDataModel::Instance().RoleInfo.has_value();
}

// The position of a step in the role's list, if it is there. A step reported in the frame after the role was let go
// (save and quit, say) finds none.
std::optional<int> PlaceOf(NewGuideIdType id) {
    if (!RoleLoaded()) return std::nullopt;
    const auto& ids = Progress().idlist();
    const auto found = std::ranges::find(ids, static_cast<int>(id));
    if (found == ids.end()) return std::nullopt;
    const int place = static_cast<int>(found - ids.begin());
    // The status list may be shorter than the id list: with five ids and four statuses, the fifth
    // step counts as not listed.
    if (place >= Progress().accomplishstatus_size()) return std::nullopt;
    return place;
}

const NewGuideSetting* RowOf(NewGuideIdType id) {
    return DataTable::FindNewGuideSetting(static_cast<int>(id));
}

}  // namespace

NewGuideManager& NewGuideManager::Instance() {
    static NewGuideManager instance;
    return instance;
}

void NewGuideManager::Init() {
    // Must come before the state is reset for the new role: an overlay left open from the previous
    // one would keep game time stopped.
    CloseCanvas();
    newGuideStatus = NewGuideStatus::Search;
    waitConditionIdList.clear();
    runningId = NewGuideIdType::None;
    EventCenter::AddListener<EventDef::AccomplishNewGuide>(this, [this](NewGuideIdType id) { AccomplishNewGuide(id); });
    EventCenter::AddListener<EventDef::AccomplishNewGuideBySteps>(
        this, [this](NewGuideIdType id) { AccomplishNewGuideByStep(id); });
}

void NewGuideManager::Updating() {
    if (!RoleDataModel::Instance().InitOk) return;
    // The close button's question would lie under the shade, where nothing could answer it: the step stands aside
    // while it is asked, and shows again once the player is back in the game.
    if (ArchivePanel::IsAskingBeforeClosing()) {
        // A tutorial that has not been started stays in None. Otherwise the state becomes Search,
        // but the return below keeps Search from running, and so from reopening the step, until
        // the question is gone.
        if (newGuideStatus != NewGuideStatus::None) StandAside();
        return;
    }
    switch (newGuideStatus) {
        case NewGuideStatus::Search:
            Search();
            break;
        case NewGuideStatus::Running:
            Running();
            break;
        case NewGuideStatus::OpeningPanel:
            WatchOpenStep();
            break;
        case NewGuideStatus::None:
            break;
    }
}

int NewGuideManager::CheckNewGuideStatus(NewGuideIdType id) const {
    const std::optional<int> place = PlaceOf(id);
    return place ? Progress().accomplishstatus(*place) : 0;
}

bool NewGuideManager::MayStart(const NewGuideSetting& row) {
    // A notice on screen holds back every step, whatever its own condition.
    if (EventMake::S && EventMake::S->IsOnScreen()) return false;
    if (!HintShown(NewGuideSteps::AfterNPCIndex(row))) return false;
    const int id = CommonUtil::ToInt32(row.id);
    if (id < firstStep || id > lastStep) return false;
    return Holds(ConditionOf(static_cast<NewGuideIdType>(id)), row);
}

// Works in two passes: the first collects open steps whose predecessor is done, in list order, and
// the second tries them from the back. If OpenLightChoose and later Sign_cellPhone are both
// waiting, Sign_cellPhone is tried first; when its object is not in the scene, OpenLightChoose is
// taken instead. When none may start, the state stays Search and the lists are read afresh next
// time.
void NewGuideManager::Search() {
    waitConditionIdList.clear();
    if (!RoleLoaded()) return;
    const RoleData::NewGuideData& progress = Progress();
    for (int i = 0; i < progress.idlist_size() && i < progress.accomplishstatus_size(); ++i) {
        if (progress.accomplishstatus(i) != statusOpen) continue;
        const auto id = static_cast<NewGuideIdType>(progress.idlist(i));
        const NewGuideSetting* row = RowOf(id);
        if (!row) continue;
        const int before = CommonUtil::ToInt32(row->lastGuideTask);
        // 0 means no predecessor. One that the role does not list has status 0, not done, and so
        // holds this step back.
        if (before != 0 && CheckNewGuideStatus(static_cast<NewGuideIdType>(before)) != statusDone) continue;
        // An id listed twice is queued once, at its first open place.
        if (std::ranges::count(waitConditionIdList, id) > 0) continue;
        waitConditionIdList.push_back(id);
    }
    for (const NewGuideIdType id : waitConditionIdList | std::views::reverse) {
        const NewGuideSetting* row = RowOf(id);
        if (!row || !MayStart(*row)) continue;
        runningId = id;
        newGuideStatus = NewGuideStatus::Running;
        return;
    }
}

void NewGuideManager::Running() {
    const NewGuideSetting* row = RowOf(runningId);
    // Looked up again because the object may have gone since Search chose the step in an earlier
    // call.
    if (!row || !Scene::Find(row->highLightObjPath)) {
        newGuideStatus = NewGuideStatus::Search;
        runningId = NewGuideIdType::None;
        return;
    }
    newGuideStatus = NewGuideStatus::OpeningPanel;
    newGuideCanvas = PanelMgr::Instance().OpenNewGuideCanvas(*row);
}

void NewGuideManager::WatchOpenStep() {
    const NewGuideSetting* row = RowOf(runningId);
    if (row && Scene::Find(row->highLightObjPath)) return;
    // The step's status is still open, so Search can offer it again when its object returns.
    StandAside();
}

void NewGuideManager::StandAside() {
    newGuideStatus = NewGuideStatus::Search;
    CloseCanvas();
}

// Both tests are needed: runningId keeps its old value after a step has ended or stood aside, and
// only the state tells that nothing is on show.
bool NewGuideManager::IsShowing(NewGuideIdType id) const {
    return newGuideStatus == NewGuideStatus::OpeningPanel && id == runningId;
}

// Ends the whole step at once, even with sub-steps left; AccomplishNewGuideByStep goes through
// them one by one.
void NewGuideManager::AccomplishNewGuide(NewGuideIdType id) {
    if (!IsShowing(id) || CheckNewGuideStatus(id) != statusOpen) return;
    Finish(id);
}

void NewGuideManager::AccomplishNewGuideByStep(NewGuideIdType id) {
    if (!IsShowing(id) || CheckNewGuideStatus(id) != statusOpen) return;
    // With focus paths "A|B|C", B and C are still queued while A is pointed at, so the first two
    // reports move on and the third finishes. A report during the short delay before A finds A
    // still queued, and only starts that delay again.
    if (newGuideCanvas && newGuideCanvas->HasSubStepsLeft()) {
        newGuideCanvas->Continue();
        return;
    }
    Finish(id);
}

void NewGuideManager::Finish(NewGuideIdType id) {
    // Written before the next Search, which needs it to let through the steps that name this one
    // as predecessor. Without a loaded role nothing is written, but the overlay still closes.
    if (const std::optional<int> place = PlaceOf(id)) Progress().set_accomplishstatus(*place, statusDone);
    CloseCanvas();
    newGuideStatus = NewGuideStatus::Search;
}

void NewGuideManager::CloseCanvas() {
    if (newGuideCanvas) newGuideCanvas->Close();
    // Close has given the canvas back to the pool, so this reference must not be used to drive it
    // any more.
    newGuideCanvas = nullptr;
}
