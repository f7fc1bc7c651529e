#include "flow/clock/Main.h"
#include "flow/clock/OldEvent.h"
#include "flow/loading/StartNew.h"
#include "flow/saves/ArchiveMgr.h"
#include "flow/saves/ArchivePanel.h"
#include "flow/saves/SlotFolder.h"
#include "playtest/Gallery.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "rules/role/Role.h"
#include "shell/panels/PanelMgr.h"
#include "shell/startup/Game.h"
#include "shell/util/PathConstant.h"
#include "writing/serial/TheUpdatingBook.h"

namespace {

void SaveAs(int slot, const std::string& name, double fans, std::int64_t money) {
    Role::Name = name;
    Role::Fans = fans;
    Main::S->RestoreMoney(money);
    ArchiveMgr::S->SaveArchive(slot, "", true);
    Player::Wait(1);
}

}  // namespace

GALLERY_PAGE(saves) {
    Setups::StartRole();
    Role::S->Age = 24;
    Main::Moon = 12;
    Main::Day = 28;
    SaveAs(1, "江南烟雨旧书生", 9e7, 98'765'432'100);
    Role::S->Age = 21;
    SaveAs(3, "三更半夜", 30000, 1'234'567);
    SaveAs(0, "墨小白", 10, 600);
    PanelMgr::Instance().OpenPanel<ArchivePanel>(PanelParentType::None, ArichiveOpenType::OnGameSave);
    Player::Wait(0.5F);
    Gallery::Shot("in-game");

    Files::Write(PathConstant::GetFileSavePathByIndex(5, "ArchiveMsg.json"), "?");
    Player::Tap("btn_saveAndQuit");
    Player::Tap("btn_ok");
    Player::Tap("btn_manageSave");
    Gallery::Shot("title");
    Player::Tap("Content/1");
    Gallery::Shot("slot");
    Player::Tap("ArchiveOpPanel/trans_content/btn_close");
    Player::Tap("btn_back");

    Game::Instance().ableToDownload = true;
    Player::Tap("btn_downloadArchive");
    Player::Wait(3);
    Gallery::Shot("transfer");
    Player::Tap("btn_close");
    Player::Tap("btn_restoreArchive");
    Gallery::Shot("restore");
}

GALLERY_PAGE(clock) {
    Setups::StartRole();
    for (const auto& [hours, name] : {std::pair{10, "dusk"}, {5, "night"}, {7, "dawn"}}) {
        Setups::PassHours(hours);
        Player::Wait(Main::sleepTime * 0.9F);
        Gallery::Shot(name);
    }
    Old::Event::S->AskLose();
    Player::Wait(0.5F);
    Gallery::Shot("bankrupt");
}

// What a player is told of a damaged save: over the main screen, and on the title, for a writer of each gender.
GALLERY_PAGE(damagedSaves) {
    using namespace SlotFolder;
    const auto slotFile = [](const char* name) { return PathConstant::GetFileSavePathByIndex(0, name); };
    const auto closeNotices = [] {
        PanelMgr& panels = PanelMgr::Instance();
        panels.CloseAllPanel(panels.GetPanelParent(PanelParentType::CommonHint));
        panels.CloseAllPanel(panels.GetPanelParent(PanelParentType::None));
    };
    const auto quit = [] {
        ArchiveMgr::S->QuitAndSave();
        Player::Wait(0.5F);
    };
    for (const int gender : {0, 1}) {
        const std::string writer = gender == 0 ? "man-" : "woman-";
        Setups::StartRole({.gender = gender, .name = gender == 0 ? "墨小白" : Setups::longestPenName});
        Setups::StartSerial();
        Setups::WriteChapters(2);
        Setups::FinishBook();
        Setups::StartSerial();
        ArchiveMgr::S->SaveRestoredArchive();
        quit();
        const Contents sound = Read(PathConstant::GetArchiveSavePath(0));

        Files::Write(slotFile(finishedFile), "[{\"Name\":");
        StartNew::S->GoaheadGame();
        Player::Wait(1);
        Gallery::Shot(writer + "finished-list");
        Player::Tap("btn_ok");
        Player::Wait(0.5F);
        closeNotices();
        quit();
        Replace(PathConstant::GetArchiveSavePath(0), sound);

        Files::Write(slotFile(finishedFile), std::string(largestFile + 1, ' '));
        StartNew::S->GoaheadGame();
        Player::Wait(1);
        Gallery::Shot(writer + "finished-list-too-large");
        closeNotices();
        Files::Write(slotFile(houseFile), std::string(largestFile + 1, ' '));
        StartNew::S->GoaheadGame();
        Player::Wait(0.5F);
        Gallery::Shot(writer + "file-too-large");
        closeNotices();
        Replace(PathConstant::GetArchiveSavePath(0), sound);

        // Saves that are not written: one that would not load, and one on a full disk.
        StartNew::S->GoaheadGame();
        Player::Wait(0.5F);
        closeNotices();
        TheUpdatingBook::Uploading = false;
        ArchiveMgr::S->QuitAndSave();
        Player::Wait(0.5F);
        Gallery::Shot(writer + "save-refused");
        closeNotices();
        TheUpdatingBook::Uploading = true;
        Files::SetGate([](const std::string&) { return false; });
        ArchiveMgr::S->QuitAndSave();
        Files::SetGate({});
        Player::Wait(0.5F);
        Gallery::Shot(writer + "disk-full");
        closeNotices();
        quit();
        Replace(PathConstant::GetArchiveSavePath(0), sound);

        Files::Remove(slotFile(personFile));
        StartNew::S->GoaheadGame();
        Player::Wait(0.5F);
        Gallery::Shot(writer + "slot");
        closeNotices();
        Files::Remove(slotFile(personFile));
        Files::Remove(PathConstant::GetRestoredArchiveSavePath() + "/" + recordFile);
        Player::Tap("btn_restoreArchive");
        Player::Wait(3);
        Player::Tap("input_restoreNum");
        Player::Type("1");
        Player::Tap("trans_restorePanel/btn_restoreArchive");
        Player::Wait(0.5F);
        Gallery::Shot(writer + "backup");
        closeNotices();
        Replace(PathConstant::GetArchiveSavePath(0), sound);

        const std::string account = PathConstant::GetPublicDataPath();
        const std::string kept = Files::Read(account).value_or("");
        Files::Remove(account);
        StartNew::S->GoaheadGame();
        Player::Wait(0.5F);
        Gallery::Shot(writer + "account-lost");
        closeNotices();
        Files::Write(account, "");
        Player::Tap("btn_restoreArchive");
        Player::Wait(0.5F);
        Gallery::Shot(writer + "restore-account");
        closeNotices();
        Files::Write(account, kept);
    }
    // A slot that lost its summary, or holds one that cannot be read, is listed from its files, saved when they were.
    const std::string summary = PathConstant::GetFileSavePathByIndex(0, summaryFile);
    const std::string kept = Files::Read(summary).value_or("");
    Files::Write(summary, "{\"roleName\":");
    ArchiveMgr::S->RefreshTitle();
    Player::Tap("btn_manageSave");
    Player::Wait(0.5F);
    Gallery::Shot("rebuilt-summary");
    closeNotices();

    // At the start: a damaged slot names its file.
    const std::string record = PathConstant::GetFileSavePathByIndex(0, recordFile);
    const std::string keptRecord = Files::Read(record).value_or("");
    Files::Remove(record);
    Scene::Load(Scene::Name());
    Player::Wait(1);
    Gallery::Shot("damaged-at-start");
    closeNotices();
    Files::Write(record, keptRecord);
    Files::Write(summary, kept);

    // A reset of the account that the full disk stopped, and what the next start says of it.
    const std::string account = PathConstant::GetPublicDataPath();
    const std::string keptAccount = Files::Read(account).value_or("");
    Files::Write(account, "\xff");
    ArchiveMgr::S->RefreshTitle();
    StartNew::S->GoaheadGame();
    Player::Wait(0.5F);
    int allowed = 1;  // The damaged file steps aside, and neither the blank one nor the way back follows.
    Files::SetGate([&allowed](const std::string&) { return allowed-- > 0; });
    Player::Tap("btn_ok");
    Files::SetGate({});
    Player::Wait(0.2F);
    Gallery::Shot("reset-disk-full");
    Player::Wait(3);
    closeNotices();
    StartNew::S->GoaheadGame();
    Player::Wait(0.5F);
    Gallery::Shot("account-set-aside");
    closeNotices();
    Files::Write(account, keptAccount);
}
