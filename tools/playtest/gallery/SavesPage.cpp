#include <filesystem>

#include "flow/clock/Main.h"
#include "flow/clock/OldEvent.h"
#include "flow/loading/StartNew.h"
#include "flow/saves/ArchiveMgr.h"
#include "flow/saves/ArchivePanel.h"
#include "flow/saves/SlotFolder.h"
#include "playtest/Gallery.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "records/RoleDataModel.h"
#include "rules/role/Role.h"
#include "shell/panels/PanelMgr.h"
#include "shell/startup/Game.h"
#include "shell/util/PathConstant.h"
#include "shell/util/Utf8.h"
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
    Player::CloseWindow();
    Gallery::Shot("closing-the-window");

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
    // The transfer answers on the local stand-in, a folder of the data directory.
    const auto transfer = [](const std::string& way) {
        Game::Instance().ableToDownload = true;
        Player::Tap("MainMenu/btn_downloadArchive");
        Player::Wait(3);
        for (const std::string field : {"Name", "Num"}) {
            Player::Tap("input_" + way + field);
            Player::Type(field == "Name" ? "moxiaobai" : "1");
        }
        Player::Tap((way == "upload" ? "trans_uploadPanel/btn_" : "trans_downLoadPanel/btn_") + way + "Archive");
        Player::Wait(0.5F);
    };
    const std::string served = Files::DataDir() + "/LocalServer/Archives/moxiaobai";
    const auto restoreInto = [](const char* shown) {
        Player::Tap("btn_restoreArchive");
        Player::Wait(3);
        Player::Tap("input_restoreNum");
        Player::Type(shown);
        Player::Tap("trans_restorePanel/btn_restoreArchive");
        Player::Wait(0.5F);
    };
    for (const int gender : {0, 1}) {
        const std::string writer = gender == 0 ? "man-" : "woman-";
        // Another writer's game in the third slot.
        Setups::StartRole({.gender = 1 - gender, .name = gender == 0 ? "江南烟雨旧书生" : "墨大白", .slot = 2});
        quit();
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

        // As an earlier version left a slot that it moved from the first-generation layout.
        Files::Remove(slotFile(recordFile));
        StartNew::S->GoaheadGame();
        Player::Wait(0.5F);
        Gallery::Shot(writer + "fresh-record");
        closeNotices();
        Replace(PathConstant::GetArchiveSavePath(0), sound);

        // Files that still read but are not those the save wrote, the account among them: the longest question.
        const std::string soundAccount = Files::Read(PathConstant::GetPublicDataPath()).value_or("");
        Files::Write(slotFile(personFile), Utf8::ReplaceAll(sound.at(personFile), "\"Houre\"", "\"Houra\""));
        Files::Write(slotFile(recordFile), sound.at(recordFile) + "\x80\x7D\x01");
        Files::Write(PathConstant::GetPublicDataPath(), "\x48\x01" + soundAccount);
        StartNew::S->GoaheadGame();
        Player::Wait(0.5F);
        Gallery::Shot(writer + "changed-outside");
        closeNotices();
        Files::Write(PathConstant::GetPublicDataPath(), soundAccount);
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
        // The backup holds another writer's game than the third slot.
        Files::Remove(PathConstant::GetFileSavePathByIndex(2, personFile));
        StartNew::S->EnterArchive(2);
        Player::Wait(0.5F);
        Gallery::Shot(writer + "slot-other-writer");
        closeNotices();
        // Nothing tells whose game the slot held.
        Files::Write(slotFile(summaryFile), "?");
        Files::Write(slotFile(personFile), "?");
        ArchiveMgr::S->RefreshTitle();
        StartNew::S->EnterArchive(0);
        Player::Wait(0.5F);
        Gallery::Shot(writer + "slot-writer-unknown");
        closeNotices();
        Replace(PathConstant::GetArchiveSavePath(0), sound);
        ArchiveMgr::S->RefreshTitle();

        // Restoring over the damaged slot sets its files aside, and says where; on a full disk it restores nothing.
        Files::Remove(slotFile(personFile));
        Files::SetGate([](const std::string& path) { return path.find(".replaced-") == std::string::npos; });
        restoreInto("1");
        Files::SetGate({});
        Gallery::Shot(writer + "aside-failed");
        closeNotices();
        restoreInto("1");
        Player::Until("恢复成功");
        Gallery::Shot(writer + "restored");
        closeNotices();
        // A backup whose finished-book list is damaged is asked about.
        const std::string backupList = PathConstant::GetRestoredArchiveSavePath() + "/" + finishedFile;
        const std::string list = Files::Read(backupList).value_or("");
        Files::Write(backupList, "[{\"Name\":");
        restoreInto("3");
        Gallery::Shot(writer + "backup-list");
        closeNotices();
        Files::Write(backupList, std::string(largestFile + 1, ' '));
        restoreInto("3");
        Gallery::Shot(writer + "backup-list-too-large");
        closeNotices();
        Files::Write(backupList, list);

        Files::Remove(slotFile(personFile));
        const std::string backupRecord = PathConstant::GetRestoredArchiveSavePath() + "/" + recordFile;
        const std::string record = Files::Read(backupRecord).value_or("");
        Files::Remove(backupRecord);
        restoreInto("1");
        Gallery::Shot(writer + "backup");
        Files::Write(backupRecord, record);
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

        Files::Write(slotFile(personFile), sound.at(personFile).substr(0, 100));
        transfer("upload");
        Gallery::Shot(writer + "upload-refused");
        closeNotices();
        Replace(PathConstant::GetArchiveSavePath(0), sound);
        // A slot not saved since its move has no record yet.
        Files::Remove(slotFile(recordFile));
        Files::Write(slotFile(movedMark), "");
        transfer("upload");
        Gallery::Shot(writer + "upload-moved");
        closeNotices();
        Replace(PathConstant::GetArchiveSavePath(0), sound);
        transfer("upload");
        closeNotices();
        transfer("download");
        closeNotices();
        transfer("download");
        Gallery::Shot(writer + "download-kept-aside");
        closeNotices();
        Files::Write(served + "/PublicData", "\xff");
        transfer("download");
        Gallery::Shot(writer + "download-account-damaged");
        closeNotices();
        Files::Remove(served + "/archives_0/" + houseFile);
        transfer("download");
        Gallery::Shot(writer + "download-missing-file");
        closeNotices();
        transfer("upload");
        closeNotices();
        Files::SetGate([](const std::string&) { return false; });
        transfer("download");
        Files::SetGate({});
        Gallery::Shot(writer + "download-disk-full");
        closeNotices();
    }
    // A summary that cannot be read, at the start, beside a record that is damaged too.
    const Contents sound = Read(PathConstant::GetArchiveSavePath(0));
    Files::Write(slotFile(summaryFile), "?");
    Files::Write(slotFile(recordFile), "");
    RoleDataModel::Clear();
    Scene::Load(Scene::Name());
    Player::Wait(0.5F);
    Gallery::Shot("start");
    closeNotices();
    Replace(PathConstant::GetArchiveSavePath(0), sound);
    ArchiveMgr::S->RefreshTitle();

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

    // A slot that cannot be read is never free; the start and the list say so. The gallery may run as root, who reads
    // anything, so here the folder is a link to itself, which nobody can enter.
    const std::string third = PathConstant::GetArchiveSavePath(2);
    Files::Remove(third);
    std::filesystem::create_symlink(third, third);
    Scene::Load(Scene::Name());
    Player::Wait(1);
    Gallery::Shot("unreadable-at-start");
    closeNotices();
    Player::Tap("btn_manageSave");
    Player::Wait(0.5F);
    Gallery::Shot("unreadable-slot");
    closeNotices();
    Files::Remove(third);
    Files::MakeFolder(third);
    ArchiveMgr::S->RefreshTitle();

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
