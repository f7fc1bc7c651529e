#include "flow/loading/StartNew.h"

#include "career/finished/FinshBook.h"
#include "flow/clock/OldEvent.h"
#include "flow/comic/CommicPanel.h"
#include "flow/saves/ArchiveMgr.h"
#include "flow/saves/ArchivePanel.h"
#include "flow/saves/SavedGame.h"
#include "records/RecordFile.h"
#include "records/RoleDataModel.h"
#include "rules/creation/RoleCreat.h"
#include "shell/audio/AuditionManage.h"
#include "shell/events/EventCenter.h"
#include "shell/notices/Tongzhi.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/CGameTime.h"
#include "shell/util/PathConstant.h"
#include "writing/hub/CloseCreat.h"

REGISTER_COMPONENT(StartNew);

namespace {

void SetDamagedAccountAside() {
    const std::string path = PathConstant::GetPublicDataPath();
    const bool moved = Files::Rename(path, fmt::format("{}.damaged-{}", path, CGameTime::GetTimeStamp()));
    PanelMgr::Instance().OpenFloatWindow(moved ? "公共数据已重置，可以进入游戏了" : "公共数据重置失败！");
}

// No game can start on a damaged account file, and only the player may give it up.
bool CheckAccount() {
    RoleData::PublicData account;
    if (RecordFile::Read(PathConstant::GetPublicDataPath(), account) != RecordFile::ReadResult::Failed) return true;
    PanelMgr::Instance().OpenCommonHint(
        "公共数据（成就、金手指等）已损坏，无法读取。\n重置后才能继续游戏，各存档不受影响。", "警告",
        SetDamagedAccountAside, {}, "重置");
    return false;
}

// None, with the reason shown, when the slot cannot be played.
std::optional<SavedGame> ReadSlot(int archiveNum) {
    try {
        std::optional<SavedGame> game =
            SavedGame::Parse(SlotFolder::Read(PathConstant::GetArchiveSavePath(archiveNum)));
        if (!game) Tongzhi::S->CreatTongzhi("没有存档");
        return game;
    } catch (const SaveError& error) {
        Log::Error("无法读取存档{}：{}", archiveNum, error.what());
        PanelMgr::Instance().OpenTipsHint(
            "警告", fmt::format("第{}个存档已损坏，无法读取。\n{}", archiveNum + 1, Text::Escape(error.what())));
        return std::nullopt;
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
    if (!ArchiveMgr::IsSlot(archiveNum) || !ReadSlot(archiveNum) || !CheckAccount()) return false;
    ArchiveMgr::S->OpenArchiveNum = archiveNum;
    if (ArchivePanel::Instance) ArchivePanel::Instance->Closed();
    CloseCreat::Continue();
    EventCenter::Call<EventDef::InitRole>(archiveNum);
    Log::Info("载入存档{}", archiveNum);
    return true;
}

void StartNew::LoadSaves() {
    Scene::Find("Events").DestroyChildren();
    if (const std::optional<SavedGame> game = ReadSlot(ArchiveMgr::S->OpenArchiveNum)) game->Restore();
    FinshBook::S->LoadFinshList(PathConstant::GetArchiveSavePath(ArchiveMgr::S->OpenArchiveNum));
}
