/*
 * Keeps the one current model and gives access to the tasks, the book in progress and the finished
 * books inside its records. Instance makes the model on demand and Clear sets it aside, so leaving
 * a game and starting another needs no explicit setup. Finders that hand out a changeable finished
 * book also note the frame, and FinishBookChangedSince compares that note with the frame of an
 * earlier copy.
 */
#include "records/RoleDataModel.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/scene/Frame.h"
#include "records/RecordList.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CGameTime.h"
#include "shell/util/RandomManager.h"

namespace {

std::unique_ptr<RoleDataModel> current;
// Holds the model of the last Clear, so that references into it outlive the change of game.
std::unique_ptr<RoleDataModel> retired;

// The tasks that have both an id and a status; the two lists differ only in a damaged save.
int TaskCount(const RoleData::TaskData& tasks) {
    return std::min(tasks.taskidlist_size(), tasks.taskstatuslist_size());
}

}  // namespace

RoleDataModel& RoleDataModel::Instance() {
    if (!current) current = std::make_unique<RoleDataModel>();
    return *current;
}

void RoleDataModel::Clear() {
    // Through Instance rather than `current`, which is null before the first use and after a
    // Clear.
    Instance().InitOk = false;
    current->life.EndLifetime();
    // Destroys the model retired by the Clear before this one and leaves `current` null. The next
    // Instance call then makes the new model.
    retired = std::move(current);
}

// Starting with all books marked keeps a copy from an earlier frame, perhaps of another role, from
// passing as up to date.
RoleDataModel::RoleDataModel() : allFinishBooksChanged(engine::Frame::Count()) {}

std::uint64_t RoleDataModel::IdSource::Next() {
    ++counter;
    const auto seconds = static_cast<std::uint64_t>(CGameTime::GetTimeStamp());
    const auto salt = static_cast<std::uint64_t>(RandomManager::Next(0, 1000));
    // Seconds 12, counter 34 and salt 567 give 1200034567. The counter wraps after 65535, so its
    // part stays below 100,000,000 and cannot run into the seconds.
    last = seconds * 100'000'000 + std::uint64_t{counter} * 1000 + salt;
    return last;
}

int RoleDataModel::GetGenderType() const {
    // Tests for the record first, because GetRoleInfo would throw without one.
    return RoleInfo ? RoleInfo->propertydata().gendertype() : 0;
}

void RoleDataModel::SetIdentify(bool val) {
    GetRoleInfo().set_identified(val);
}

bool RoleDataModel::GetIdentifyInfo() {
    return GetRoleInfo().identified();
}

void RoleDataModel::SetClickedBookType(bool /*clicked*/) {
    GetAchievementData().set_clickedbooktype(true);
}

bool RoleDataModel::GetIfClickedBookType() {
    return GetAchievementData().clickedbooktype();
}

RoleData::TaskData& RoleDataModel::GetAllTaskData(bool isPublic) {
    return isPublic ? *GetPublicData().mutable_allpublictaskdata() : *GetRoleInfo().mutable_alltaskdata();
}

RoleDataModel::IntList& RoleDataModel::GetAllTaskIdList(bool isPublic) {
    return *GetAllTaskData(isPublic).mutable_taskidlist();
}

RoleDataModel::IntList& RoleDataModel::GetTaskStatusList(bool isPublic) {
    return *GetAllTaskData(isPublic).mutable_taskstatuslist();
}

TaskStatusType RoleDataModel::FindTaskStatusById(int id, bool isPublic) {
    const RoleData::TaskData& tasks = GetAllTaskData(isPublic);
    for (int i = 0; i < TaskCount(tasks); ++i) {
        if (tasks.taskidlist(i) == id) return static_cast<TaskStatusType>(tasks.taskstatuslist(i));
    }
    engine::Log::Error("试图寻找一个不存在任务id{}", id);
    return TaskStatusType::None;
}

void RoleDataModel::ChangeTaskStatus(int taskId, TaskStatusType status, bool isPublic) {
    RoleData::TaskData& tasks = GetAllTaskData(isPublic);
    for (int i = 0; i < TaskCount(tasks); ++i) {
        // No early return: every entry with this id gets the status. An unlisted id changes
        // nothing and, unlike in the finder, is not logged.
        if (tasks.taskidlist(i) == taskId) tasks.set_taskstatuslist(i, static_cast<int>(status));
    }
}

google::protobuf::RepeatedField<float>& RoleDataModel::GetTheCreatNum() {
    return *GetBookData().mutable_thecreatnum();
}

void RoleDataModel::SetTheCreatNum(std::span<const double> val) {
    auto& stored = GetTheCreatNum();
    // The new numbers replace the old list, which may have had another length. Each is narrowed to
    // float, so it can read back slightly different.
    stored.Clear();
    for (const double value : val) stored.Add(static_cast<float>(value));
}

void RoleDataModel::AddChuBanNum() {
    GetBookData().set_chubannum(Arithmetic::Add(GetBookData().chubannum(), 1));
}

void RoleDataModel::ClearChuBanNum() {
    GetBookData().set_chubannum(0);
}

void RoleDataModel::ClearMentionState() {
    GetBookData().set_kanguopushed(false);
    GetBookData().set_finishshourutjchecked(false);
}

void RoleDataModel::ClearFirstPaySignal() {
    GetBookData().set_havegetfirstpay(false);
}

RoleData::FinishBookData* RoleDataModel::GetFinishBookDataByBookOnlyId(std::uint64_t bookOnlyId) {
    RoleData::FinishBookData* book =
        FindRecord(*GetBookData().mutable_finishbookdatalist(), &RoleData::FinishBookData::bookonlyid, bookOnlyId);
    // Marked even if the caller only reads, since the pointer allows changes. Code that just looks
    // should use FindFinishBookData, which spares the save a needless copy.
    if (book) finishBookChanged[bookOnlyId] = engine::Frame::Count();
    return book;
}

const RoleData::FinishBookData* RoleDataModel::FindFinishBookData(std::uint64_t bookOnlyId) const {
    // Without a role there are no finished books, so this finder may be called at any time.
    if (!RoleInfo) return nullptr;
    for (const RoleData::FinishBookData& book : RoleInfo->bookdata().finishbookdatalist()) {
        if (book.bookonlyid() == bookOnlyId) return &book;
    }
    return nullptr;
}

google::protobuf::RepeatedPtrField<RoleData::FinishBookData>& RoleDataModel::ChangeFinishBooks() {
    // The caller can change, add or remove any book through the list, so no single mark would do.
    allFinishBooksChanged = engine::Frame::Count();
    return *GetBookData().mutable_finishbookdatalist();
}

bool RoleDataModel::FinishBookChangedSince(const RoleData::FinishBookData& book, std::int64_t frame) const {
    if (allFinishBooksChanged >= frame) return true;
    const auto mark = finishBookChanged.find(book.bookonlyid());
    // A mark in the same frame counts as a change: for a copy taken in frame 100, a mark of 100
    // answers true and one of 99 false.
    return mark != finishBookChanged.end() && mark->second >= frame;
}
