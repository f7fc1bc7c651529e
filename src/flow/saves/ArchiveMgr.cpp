#include "flow/saves/ArchiveMgr.h"

#include "app/Version.h"
#include "career/finished/FinshBook.h"
#include "engine/device/Desktop.h"
#include "flow/clock/Main.h"
#include "flow/saves/ArchiveOpPanel.h"
#include "flow/saves/ArchivePanel.h"
#include "flow/saves/SavedGame.h"
#include "flow/saves/StateJson.h"
#include "flow/title/MainMenuPanel.h"
#include "home/state/LevelUp.h"
#include "records/RecordFile.h"
#include "records/RoleDataModel.h"
#include "rules/role/Role.h"
#include "shell/events/EventCenter.h"
#include "shell/events/EventMgr.h"
#include "shell/helpers/RuleHelpers.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/CGameTime.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/PathConstant.h"
#include "shell/util/Utf8.h"
#include "writing/hub/CloseCreat.h"

REGISTER_COMPONENT(ArchiveMgr);

namespace {

using PathConstant::GetArchiveSavePath;

constexpr int backupNum = -1;
constexpr int firstGenerationSlot = 1;
constexpr float restoreSeconds = 3;

void Warn(const std::string& text) {
    PanelMgr::Instance().OpenTipsHint("警告", text);
}

void ReportFailure(const std::string& what, const std::exception& error) {
    constexpr int alignLeft = 1;
    Log::Error("{}{}", what, error.what());
    PanelMgr::Instance().OpenTipsHint(
        "警告", what + Text::Escape(error.what()) + "\n请反馈给游戏制作组人员以获取帮助！", true, alignLeft);
}

ArchiveMsg MakeSummary(int archiveNum) {
    return {.roleName = Role::Name,
            .saveTime = std::to_string(CGameTime::GetTimeStamp()),
            .isAutomatic = archiveNum,
            .archiveNum = archiveNum,
            .roleMoney = Main::Money(),
            .playTime = fmt::format("{}年{}月{}日", Main::Year(), Main::Moon, Main::Day),
            .title = CommonUtil::GetRoleTitleNameByFansNum(Role::Fans),
            .version = AppVersion()};
}

// Writes the running game and the account. The folder changes last, in one step.
void WriteGame(const std::string& folder, int archiveNum) {
    RoleDataModel& model = RoleDataModel::Instance();
    if (!model.RoleInfo) throw SaveError("角色对象为空！");
    model.GetRecordData().mutable_versionrecorddata()->set_lastupgradedversioncode(AppVersion());
    model.SaveJiaJuData(LevelUp::S->JiajuCurUpIdList, LevelUp::S->JiajuCurUpMaxJinduList);

    SlotFolder::Contents files = SavedGame::Capture().ToFiles();
    files[SlotFolder::summaryFile] = StateJson::Write(MakeSummary(archiveNum));
    files[SlotFolder::recordFile] = model.GetRoleInfo().SerializeAsString();
    files[SlotFolder::finishedFile] = StateJson::Write(FinshBook::S->F_books);
    SavedGame::Parse(files);  // A save that would not load must not replace one that does.
    SlotFolder::Stage(files);
    SlotFolder::Require(RecordFile::Write(PathConstant::GetPublicDataPath(), model.GetPublicData()));
    SlotFolder::Commit(folder);
}

}  // namespace

void ArchiveMgr::Awake() {
    S = this;
}

void ArchiveMgr::Start() {
    EventMgr::Instance().AddOneEvent(deleteEvent, this, [this](int archiveNum) {
        DeltArchive(archiveNum);
        if (ArchiveOpPanel::Instance) ArchiveOpPanel::Instance->Closed();
        RefreshTitle();
    });
    for (int i = 0; i < slotCount; ++i) Files::MakeFolder(GetArchiveSavePath(i));
    UpdateArchiveMsg();
    CheckOldArchive();
    RefreshTitle();
    WarnOfDamage();
}

void ArchiveMgr::UpdateArchiveMsg() {
    for (int i = 0; i < slotCount; ++i) {
        const std::string path = GetArchiveSavePath(i) + "/" + SlotFolder::summaryFile;
        archiveMsgs[i].reset();
        damaged[i] = false;
        try {
            if (Files::Exists(path)) archiveMsgs[i] = StateJson::ReadSummary(SlotFolder::ReadFile(path));
        } catch (const SaveError& error) {
            Log::Error("无法读取{}：{}", path, error.what());
            damaged[i] = true;
        }
    }
}

void ArchiveMgr::RefreshTitle() {
    UpdateArchiveMsg();
    if (ArchivePanel::Instance && ArchivePanel::Instance->IsOpen()) ArchivePanel::Instance->UpdateArchive();
    if (MainMenuPanel::S) MainMenuPanel::S->InitBtnPos();
}

void ArchiveMgr::WarnOfDamage() const {
    std::vector<std::string> numbers;
    for (int i = 0; i < slotCount; ++i) {
        if (damaged[i]) numbers.push_back(std::to_string(i + 1));
    }
    if (!numbers.empty())
        Warn(fmt::format("第{}个存档已损坏，无法读取。\n其他存档不受影响。", Utf8::Join(numbers, "、")));
}

std::optional<int> ArchiveMgr::NewestSlot() const {
    const auto savedAt = [this](int i) { return CommonUtil::ToInt64(archiveMsgs[i]->saveTime); };
    std::optional<int> newest;
    for (int i = 0; i < slotCount; ++i) {
        if (archiveMsgs[i] && (!newest || savedAt(i) > savedAt(*newest))) newest = i;
    }
    return newest;
}

std::optional<int> ArchiveMgr::FirstFreeSlot() const {
    for (int i = 0; i < slotCount; ++i) {
        if (IsFree(i)) return i;
    }
    return std::nullopt;
}

// The first versions kept one save directly in the data folder. It moves into a slot, if one is free.
void ArchiveMgr::CheckOldArchive() {
    const std::string oldPerson = PathConstant::GetFileInPersistentPath(SlotFolder::personFile);
    const std::optional<int> slot = IsFree(firstGenerationSlot) ? firstGenerationSlot : FirstFreeSlot();
    if (!slot || !Files::Exists(oldPerson)) return;
    try {
        SlotFolder::Contents files = SlotFolder::Read(Files::DataDir());
        const RoleSaves person = StateJson::ReadPerson(files[SlotFolder::personFile]);
        ArchiveMsg summary = MakeSummary(*slot);
        summary.roleName = person.Name;
        summary.roleMoney = person.Money;
        files[SlotFolder::summaryFile] = StateJson::Write(summary);
        SlotFolder::Replace(GetArchiveSavePath(*slot), files);
        SlotFolder::Empty(Files::DataDir());
    } catch (const SaveError& error) {
        Log::Error("旧存档迁移失败：{}", error.what());
    }
}

bool ArchiveMgr::SaveArchive(int archiveNum, const std::string& savePlace, bool isAuto) {
    const std::string failed = savePlace + (isAuto ? "自动存档失败，原因：" : "手动存档失败，原因：");
    const bool hasRole = RoleDataModel::Instance().RoleInfo.has_value();
    if (!hasRole || !IsSlot(archiveNum)) {
        Warn("游戏" + failed + (hasRole ? "存档索引不为0-5！" : "角色对象为空！"));
        return false;
    }
    try {
        WriteGame(GetArchiveSavePath(archiveNum), archiveNum);
    } catch (const std::exception& error) {
        ReportFailure("游戏版本" + AppVersion() + failed, error);
        return false;
    }
    UpdateArchiveMsg();
    return true;
}

void ArchiveMgr::AutoSave(const std::string& savePlace) {
    SaveArchive(OpenArchiveNum, savePlace, true);
}

void ArchiveMgr::QuitAndSave() {
    if (!SaveArchive(OpenArchiveNum, "保存并退出后", false)) return;
    EventCenter::Call<EventDef::ClearPanelMgrDic>();
    CloseCreat::Back();
    Log::Info("退出");
}

void ArchiveMgr::DeltArchive(int archiveNum) {
    if (!IsSlot(archiveNum)) return Log::Error("不能删除的存档");
    try {
        SlotFolder::Empty(GetArchiveSavePath(archiveNum));
    } catch (const SaveError& error) {
        ReportFailure("删除存档失败，原因：", error);
    }
    UpdateArchiveMsg();
}

void ArchiveMgr::SaveRestoredArchive() {
    try {
        WriteGame(PathConstant::GetRestoredArchiveSavePath(), backupNum);
        Log::Info("备用存档已更新。");
    } catch (const std::exception& error) {
        ReportFailure("存档自动备份失败，原因：", error);
    }
}

bool ArchiveMgr::RestoreArchive(int shownNumber) {
    const auto refuse = [](const char* reason) {
        PanelMgr::Instance().OpenFloatWindow(reason);
        return false;
    };
    if (shownNumber < 1 || shownNumber > slotCount) return refuse("被恢复的存档编号应该为1~6之间！");
    try {
        const SlotFolder::Contents backup = SlotFolder::Read(PathConstant::GetRestoredArchiveSavePath());
        if (!backup.contains(SlotFolder::summaryFile) || !SavedGame::Parse(backup)) {
            return refuse("目前还没有备用存档，恢复功能不可用！");
        }
        StateJson::ReadSummary(backup.at(SlotFolder::summaryFile));
        SlotFolder::Replace(GetArchiveSavePath(shownNumber - 1), backup);
    } catch (const SaveError& error) {
        ReportFailure("存档恢复失败，原因：", error);
        return false;
    }
    RefreshTitle();
    StartRoutine(DoRestoreArchive(shownNumber));
    return true;
}

Routine ArchiveMgr::DoRestoreArchive(int shownNumber) {
    PanelMgr::Instance().OpenTipsHint("提示", fmt::format("正在恢复第{}个存档，请稍后...", shownNumber));
    co_await Seconds(restoreSeconds);
    PanelMgr::Instance().CloseAllPanel(PanelMgr::Instance().GetPanelParent(PanelParentType::None));
    PanelMgr::Instance().OpenTipsHint(
        "提示", fmt::format("第{}个存档恢复成功，点击按钮退出游戏后重启即可查看恢复的存档！", shownNumber), false, 0,
        engine::Desktop::Quit);
}
