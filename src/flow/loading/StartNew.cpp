#include "flow/loading/StartNew.h"

#include "career/finished/FinshBook.h"
#include "flow/clock/OldEvent.h"
#include "flow/comic/CommicPanel.h"
#include "flow/saves/AccountFile.h"
#include "flow/saves/ArchiveMgr.h"
#include "flow/saves/ArchivePanel.h"
#include "flow/saves/SavedGame.h"
#include "flow/saves/StateJson.h"
#include "records/RoleDataModel.h"
#include "rules/creation/RoleCreat.h"
#include "shell/audio/AuditionManage.h"
#include "shell/events/EventCenter.h"
#include "shell/notices/Tongzhi.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/PathConstant.h"
#include "writing/hub/CloseCreat.h"

REGISTER_COMPONENT(StartNew);

namespace {

// No game can start on a damaged or lost account file, and only the player may give it up.
bool CheckAccount() {
    return !AccountFile::Refuse("重置后才能继续游戏，各存档不受影响。");
}

// The slot is left as it is; the backup may bring it back.
void WarnOfDamage(int archiveNum, const std::string& reason) {
    PanelMgr::Instance().OpenTipsHint(
        "警告", fmt::format("第{}个存档已损坏，无法读取。\n{}{}", archiveNum + 1, Text::Escape(reason),
                            ArchiveMgr::BackupHint(archiveNum, "可以")));
}

// None, with the reason shown, when the slot cannot be played.
std::optional<SlotVerdict> ReadSlot(int archiveNum) {
    try {
        std::optional<SlotVerdict> verdict = JudgeSlotFolder(PathConstant::GetArchiveSavePath(archiveNum), true);
        if (!verdict) Tongzhi::S->CreatTongzhi("没有存档");
        if (verdict && !verdict->unreadable.empty()) {
            Log::Error("无法读取存档{}：{}", archiveNum, verdict->unreadable);
            PanelMgr::Instance().OpenTipsHint(
                "警告", fmt::format("第{}个存档无法读取，游戏没有改动它。\n{}\n请检查存档文件夹的权限。",
                                    archiveNum + 1, Text::Escape(verdict->unreadable)));
            return std::nullopt;
        }
        if (verdict) verdict->Require(SlotVerdict::Road::Continue);
        return verdict;
    } catch (const SaveError& error) {
        Log::Error("无法读取存档{}：{}", archiveNum, error.what());
        WarnOfDamage(archiveNum, error.what());
        return std::nullopt;
    }
}

// Neither the record nor the mark: an earlier version moved the slot from the first-generation layout without the
// mark, and it has no record until its first save; or the record was lost. It starts afresh only on the player's word.
bool LacksRecord(int archiveNum) {
    const std::string folder = PathConstant::GetArchiveSavePath(archiveNum);
    return !SlotFolder::IsMoved(folder) && !Files::Exists(folder + "/" + SlotFolder::recordFile);
}

std::string FreshRecordQuestion(int archiveNum) {
    return fmt::format(
        "第{}个存档没有角色记录（{}）。\n旧版本迁移过来、还没保存过的存档会这样。\n"
        "继续游戏的话，道具、任务、成就、完结作品的记录、房产、性别和难度等将重新开始；"
        "笔名、资产、粉丝、日期、房屋和在写的书不变。{}",
        archiveNum + 1, SlotFolder::recordFile, ArchiveMgr::BackupHint(archiveNum, "也可以取消，"));
}

std::string FinishedListQuestion(int archiveNum) {
    const std::string path = PathConstant::GetFileSavePathByIndex(archiveNum, SlotFolder::finishedFile);
    const std::int64_t size = Files::Size(path);
    const bool tooLarge = size > SlotFolder::largestFile;
    const char* state = !Files::Exists(path) ? "不见了" : tooLarge ? "过大，无法读取" : "已损坏";
    const char* kept = size == 0 ? "" : tooLarge ? "，\n原来的文件会另存一份" : "，\n损坏的文件会另存一份";
    return fmt::format("第{}个存档的已完结作品清单{}。\n继续游戏的话，清单将从空开始记录{}。{}", archiveNum + 1, state,
                       kept, ArchiveMgr::BackupHint(archiveNum, "也可以取消，"));
}

// Before the next save writes the list anew, a damaged one is copied where no save reaches. False, with the reason
// shown, when that failed.
bool KeepDamagedList(int archiveNum) {
    const std::string folder = PathConstant::GetArchiveSavePath(archiveNum);
    if (Files::Size(folder + "/" + SlotFolder::finishedFile) == 0) return true;
    try {
        Log::Info("已完结作品清单已另存为{}", SlotFolder::KeepAside(folder, SlotFolder::finishedFile));
        return true;
    } catch (const SaveError& error) {
        WarnOfDamage(archiveNum, fmt::format("另存损坏的{}失败：{}", SlotFolder::finishedFile, error.what()));
        return false;
    }
}

}  // namespace

void StartNew::Awake() {
    S = this;
}

void StartNew::GoaheadGame() {
    if (const std::optional<int> newest = ArchiveMgr::S->NewestSlot()) EnterArchive(*newest);
}

void StartNew::CheckSaves() {
    const std::optional<int> slot = ArchiveMgr::S->FirstFreeSlot();
    if (!slot) return ManageSave();
    AuditionManage::Instance().PlayEffect(AudioEffectType::hit);
    BeginNewGame(*slot);
}

void StartNew::ManageSave() {
    AuditionManage::Instance().PlayEffect(AudioEffectType::hit);
    PanelMgr::Instance().OpenPanel<ArchivePanel>(PanelParentType::None, ArichiveOpenType::OnGameStart);
}

void StartNew::BeginNewGame(int archiveNum) {
    if (CheckAccount()) PanelMgr::Instance().OpenPanel<CommicPanel>(PanelParentType::None, archiveNum);
}

void StartNew::CreatNew(int archiveNum) {
    ArchiveMgr::S->OpenArchiveNum = archiveNum;
    const Node layer = PanelMgr::Instance().GetPanelParent(PanelParentType::None);
    Old::Event::SetThePostion(Node::Instantiate(RoleCreat::templatePath, layer));
}

bool StartNew::EnterArchive(int archiveNum) {
    if (!ArchiveMgr::IsSlot(archiveNum)) return false;
    const std::optional<SlotVerdict> verdict = ReadSlot(archiveNum);
    if (!verdict || !CheckAccount()) return false;
    if (LacksRecord(archiveNum)) {
        Log::Error("第{}个存档没有{}", archiveNum + 1, SlotFolder::recordFile);
        const auto goOn = [archiveNum] {
            if (!S) return;
            if (const std::optional<SlotVerdict> again = ReadSlot(archiveNum)) S->EnterWithList(archiveNum, *again);
        };
        PanelMgr::Instance().OpenCommonHint(FreshRecordQuestion(archiveNum), "提示", goOn, {}, "继续游戏");
        return false;
    }
    return EnterWithList(archiveNum, *verdict);
}

bool StartNew::EnterWithList(int archiveNum, const SlotVerdict& verdict) {
    if (const std::string& fault = verdict.finishedListFault; !fault.empty()) {
        Log::Error("第{}个存档的{}", archiveNum + 1, fault);
        const auto goOn = [archiveNum] {
            if (S && KeepDamagedList(archiveNum)) S->Enter(archiveNum);
        };
        PanelMgr::Instance().OpenCommonHint(FinishedListQuestion(archiveNum), "提示", goOn, {}, "继续游戏");
        return false;
    }
    Enter(archiveNum);
    return true;
}

void StartNew::Enter(int archiveNum) {
    ArchiveMgr::S->OpenArchiveNum = archiveNum;
    if (ArchivePanel::Instance) ArchivePanel::Instance->Closed();
    CloseCreat::Continue();
    EventCenter::Call<EventDef::InitRole>(archiveNum);
    Log::Info("载入存档{}", archiveNum);
}

void StartNew::LoadSaves() {
    Scene::Find("Events").DestroyChildren();
    if (const std::optional<SlotVerdict> verdict = ReadSlot(ArchiveMgr::S->OpenArchiveNum)) verdict->game->Restore();
    FinshBook::S->LoadFinshList(PathConstant::GetArchiveSavePath(ArchiveMgr::S->OpenArchiveNum));
}
