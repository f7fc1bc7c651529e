#include "flow/loading/StartNew.h"

#include "career/finished/FinshBook.h"
#include "flow/clock/OldEvent.h"
#include "flow/comic/CommicPanel.h"
#include "flow/saves/AccountFile.h"
#include "flow/saves/ArchiveMgr.h"
#include "flow/saves/ArchivePanel.h"
#include "flow/saves/SaveDigests.h"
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

// No game can start on a damaged, changed or lost account file, and only the player may give it up.
bool CheckAccount() {
    return !AccountFile::Refuse("重置后才能继续游戏，各存档不受影响。");
}

// The slot is left as it is; the backup may bring it back.
void WarnOfDamage(int archiveNum, const std::string& reason) {
    PanelMgr::Instance().OpenTipsHint(
        "警告", fmt::format("第{}个存档已损坏，无法读取。\n{}{}", archiveNum + 1, Text::Escape(reason),
                            ArchiveMgr::BackupHint(archiveNum, "可以")));
}

// Reads the slot and the account file once, and judges them. None, with the reason shown, when the slot cannot be
// played, or the account is missing or damaged.
std::shared_ptr<const StartNew::Chosen> ReadSlot(int archiveNum) {
    const std::string folder = PathConstant::GetArchiveSavePath(archiveNum);
    auto slot = std::make_shared<StartNew::Chosen>();
    slot->archiveNum = archiveNum;
    std::optional<SlotVerdict> verdict;
    try {
        verdict = JudgeSlotFolder(folder, true, &slot->files, &slot->listTooLarge);
        if (verdict && !verdict->unreadable.empty()) {
            Log::Error("无法读取存档{}：{}", archiveNum, verdict->unreadable);
            PanelMgr::Instance().OpenTipsHint(
                "警告", fmt::format("第{}个存档无法读取，游戏没有改动它。\n{}\n请检查存档文件夹的权限。",
                                    archiveNum + 1, Text::Escape(SlotFolder::ForPlayer(verdict->unreadable))));
            return nullptr;
        }
        slot->moved = SlotFolder::IsMoved(folder);
        if (verdict) verdict->Require(SlotVerdict::Road::Continue);
    } catch (const SaveError& error) {
        Log::Error("无法读取存档{}：{}", archiveNum, error.what());
        WarnOfDamage(archiveNum, SlotFolder::ForPlayer(error.what()));
        return nullptr;
    }
    if (!verdict) {
        Tongzhi::S->CreatTongzhi("没有存档");
        return nullptr;
    }
    slot->verdict = std::move(*verdict);
    // No game can start on a damaged or lost account file, and only the player may give it up.
    const AccountFile::State account = AccountFile::Check(&slot->account);
    slot->accountChanged = account == AccountFile::State::Changed;
    if (!slot->accountChanged && AccountFile::Refuse(account, "重置后才能继续游戏，各存档不受影响。")) return nullptr;
    return slot;
}

// Neither the record nor the mark: an earlier version moved the slot from the first-generation layout without the
// mark, and it has no record until its first save; or the record was lost. It starts afresh only on the player's word.
bool LacksRecord(const StartNew::Chosen& slot) {
    return !slot.moved && !slot.files.contains(SlotFolder::recordFile);
}

std::string FreshRecordQuestion(int archiveNum) {
    return fmt::format(
        "第{}个存档没有角色记录（{}）。\n旧版本迁移过来、还没保存过的存档会这样。\n"
        "继续游戏的话，道具、任务、成就、完结作品的记录、房产、性别和难度等将重新开始；"
        "笔名、资产、粉丝、日期、房屋和在写的书不变。{}",
        archiveNum + 1, SlotFolder::recordFile, ArchiveMgr::BackupHint(archiveNum, "也可以取消，"));
}

std::string FinishedListQuestion(const StartNew::Chosen& slot) {
    const auto list = slot.files.find(SlotFolder::finishedFile);
    const bool tooLarge = slot.listTooLarge;
    const bool empty = !tooLarge && (list == slot.files.end() || list->second.empty());
    const char* state = tooLarge ? "过大，无法读取" : list == slot.files.end() ? "不见了" : "已损坏";
    const char* kept = empty ? "" : tooLarge ? "，\n原来的文件会另存一份" : "，\n损坏的文件会另存一份";
    return fmt::format("第{}个存档的已完结作品清单{}。\n继续游戏的话，清单将从空开始记录{}。{}", slot.archiveNum + 1,
                       state, kept, ArchiveMgr::BackupHint(slot.archiveNum, "也可以取消，"));
}

// The files of the slot, and the account, that are not those the game wrote.
std::vector<std::string> ChangedFiles(const StartNew::Chosen& slot) {
    std::vector<std::string> names = slot.verdict.changed;
    if (slot.accountChanged) names.emplace_back("PublicData（公共数据）");
    return names;
}

// The account file is the player's across slots, so the backup of a slot does not bring it back.
std::string ChangedQuestion(const StartNew::Chosen& slot) {
    const std::vector<std::string> names = ChangedFiles(slot);
    const std::string hint =
        slot.verdict.changed.empty() ? "" : ArchiveMgr::BackupHint(slot.archiveNum, "也可以取消，");
    return fmt::format(
        "第{}个存档的{}，\n其中的内容可能缺了或变了。\n继续游戏的话，将按现在的文件继续，下次存档时记下它们。{}",
        slot.archiveNum + 1, Text::Escape(SaveDigests::ChangedText(names)), hint);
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
        Log::Error("另存损坏的{}失败：{}", SlotFolder::finishedFile, error.what());
        WarnOfDamage(archiveNum, fmt::format("另存损坏的{}失败：{}", SlotFolder::finishedFile,
                                             SlotFolder::ForPlayer(error.what())));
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
    std::shared_ptr<const Chosen> slot = ReadSlot(archiveNum);
    return slot && GoOn(std::move(slot), Step::Record);
}

// Backing out of a question changes nothing; going on takes the files read at the choice, not those on the disk now.
bool StartNew::GoOn(std::shared_ptr<const Chosen> slot, Step step) {
    const int shown = slot->archiveNum + 1;
    const auto ask = [this, slot](const std::string& question, Step next, bool keepList = false) {
        const auto goOn = [slot, next, keepList] {
            if (S && (!keepList || KeepDamagedList(slot->archiveNum))) S->GoOn(slot, next);
        };
        PanelMgr::Instance().OpenCommonHint(question, "提示", Lifetime(this).Guard(goOn), {}, "继续游戏");
        return false;
    };
    if (step == Step::Record && LacksRecord(*slot)) {
        Log::Error("第{}个存档没有{}", shown, SlotFolder::recordFile);
        return ask(FreshRecordQuestion(slot->archiveNum), Step::List);
    }
    if (step <= Step::List && !slot->verdict.finishedListFault.empty()) {
        Log::Error("第{}个存档的{}", shown, slot->verdict.finishedListFault);
        return ask(FinishedListQuestion(*slot), Step::Changed, true);
    }
    if (const std::vector<std::string> changed = ChangedFiles(*slot); step <= Step::Changed && !changed.empty()) {
        Log::Error("第{}个存档的{}", shown, SaveDigests::ChangedText(changed));
        return ask(ChangedQuestion(*slot), Step::Enter);
    }
    Enter(std::move(slot));
    return true;
}

void StartNew::Enter(std::shared_ptr<const Chosen> slot) {
    const int archiveNum = slot->archiveNum;
    chosen = std::move(slot);
    ArchiveMgr::S->OpenArchiveNum = archiveNum;
    if (ArchivePanel::Instance) ArchivePanel::Instance->Closed();
    CloseCreat::Continue();
    EventCenter::Call<EventDef::InitRole>(archiveNum);
    Log::Info("载入存档{}", archiveNum);
}

void StartNew::LoadSaves() {
    Scene::Find("Events").DestroyChildren();
    const Chosen* slot = ChosenSlot(ArchiveMgr::S->OpenArchiveNum);
    if (!slot || !slot->verdict.game) return Log::Error("没有选定的存档");
    slot->verdict.game->Restore();
    FinshBook::S->LoadFinshList(slot->files);
}

const StartNew::Chosen* StartNew::ChosenSlot(int archiveNum) const {
    return chosen && chosen->archiveNum == archiveNum ? chosen.get() : nullptr;
}

void StartNew::BackToTitle(const std::string& notice) {
    Log::Error("{}", notice);
    noticeOnTitle = notice;
    CloseCreat::Back();
}

void StartNew::Start() {
    if (noticeOnTitle.empty()) return;
    PanelMgr::Instance().OpenTipsHint("警告", Text::Escape(noticeOnTitle));
    noticeOnTitle.clear();
}
