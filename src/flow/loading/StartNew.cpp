#include "flow/loading/StartNew.h"

#include "career/finished/FinshBook.h"
#include "flow/clock/OldEvent.h"
#include "flow/comic/CommicPanel.h"
#include "flow/saves/AccountFile.h"
#include "flow/saves/ArchiveMgr.h"
#include "flow/saves/ArchivePanel.h"
#include "flow/saves/SavedGame.h"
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

void ResetAccount() {
    PanelMgr::Instance().OpenFloatWindow(AccountFile::Reset() ? "公共数据已重置，可以进入游戏了"
                                                              : "公共数据重置失败！");
}

// No game can start on a damaged or lost account file, and only the player may give it up.
bool CheckAccount() {
    const AccountFile::State account = AccountFile::Check();
    if (account == AccountFile::State::Whole) return true;
    PanelMgr::Instance().OpenCommonHint(AccountFile::Fault(account) + "\n重置后才能继续游戏，各存档不受影响。", "警告",
                                        ResetAccount, {}, "重置");
    return false;
}

void WarnOfDamage(int archiveNum, const std::string& reason) {
    PanelMgr::Instance().OpenTipsHint(
        "警告", fmt::format("第{}个存档已损坏，无法读取。\n{}", archiveNum + 1, Text::Escape(reason)));
}

// None, with the reason shown, when the slot cannot be played.
std::optional<SavedGame> ReadSlot(int archiveNum) {
    const std::string folder = PathConstant::GetArchiveSavePath(archiveNum);
    try {
        std::optional<SavedGame> game = SavedGame::ParseSlot(SlotFolder::Read(folder), SlotFolder::IsMoved(folder));
        if (!game) Tongzhi::S->CreatTongzhi("没有存档");
        return game;
    } catch (const SaveError& error) {
        Log::Error("无法读取存档{}：{}", archiveNum, error.what());
        WarnOfDamage(archiveNum, error.what());
        return std::nullopt;
    }
}

// A finished-book list that cannot be read starts empty, and the next save writes it so. The player hears of it, and
// a damaged file is first copied where no save reaches: false when that failed, so that the slot is not played. A slot
// moved from the first-generation layout may simply have none.
bool SetAsideFinishedList(int archiveNum, std::string& notice) {
    const std::string folder = PathConstant::GetArchiveSavePath(archiveNum);
    const SlotFolder::Contents files = SlotFolder::Read(folder);
    const std::string fault = SavedGame::FinishedListFault(files);
    const auto file = files.find(SlotFolder::finishedFile);
    const bool missing = file == files.end();
    if (fault.empty() || (missing && SlotFolder::IsMoved(folder))) return true;
    Log::Error("第{}个存档的{}", archiveNum + 1, fault);
    std::string kept;
    if (!missing && !file->second.empty()) {
        try {
            kept = "\n损坏的清单已另存为：\n" + Text::Escape(SlotFolder::KeepAside(folder, SlotFolder::finishedFile));
        } catch (const SaveError& error) {
            WarnOfDamage(archiveNum, fault + "\n另存损坏的清单失败：" + error.what());
            return false;
        }
    }
    notice = fmt::format("第{}个存档的已完结作品清单{}，\n将从空清单开始记录。{}", archiveNum + 1,
                         missing ? "不见了" : "已损坏", kept);
    return true;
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
    if (!ArchiveMgr::IsSlot(archiveNum) || !ReadSlot(archiveNum) || !CheckAccount()) return false;
    std::string listNotice;
    if (!SetAsideFinishedList(archiveNum, listNotice)) return false;
    ArchiveMgr::S->OpenArchiveNum = archiveNum;
    if (ArchivePanel::Instance) ArchivePanel::Instance->Closed();
    CloseCreat::Continue();
    EventCenter::Call<EventDef::InitRole>(archiveNum);
    if (!listNotice.empty()) PanelMgr::Instance().OpenTipsHint("提示", listNotice);
    Log::Info("载入存档{}", archiveNum);
    return true;
}

void StartNew::LoadSaves() {
    Scene::Find("Events").DestroyChildren();
    if (const std::optional<SavedGame> game = ReadSlot(ArchiveMgr::S->OpenArchiveNum)) game->Restore();
    FinshBook::S->LoadFinshList(PathConstant::GetArchiveSavePath(ArchiveMgr::S->OpenArchiveNum));
}
