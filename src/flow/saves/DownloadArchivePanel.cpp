/*
 * Runs uploads, downloads and restores of save slots from one dialog, where opType decides which
 * parts are shown. Uploads and downloads go to SaveTransfer, and a flag for each turns away a
 * second request until the first is answered. A restore goes in steps: PrepareRestore reads the
 * account file into publicData, OnArchiveRestored asks for the server's day, and RestoreOn settles
 * the day's count before ArchiveMgr is called.
 */
#include "flow/saves/DownloadArchivePanel.h"

#include "flow/saves/AccountFile.h"
#include "flow/saves/ArchiveMgr.h"
#include "flow/saves/SaveTransfer.h"
#include "flow/saves/SlotFolder.h"
#include "records/RecordFile.h"
#include "shell/panels/PanelMgr.h"
#include "shell/startup/Game.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/PathConstant.h"

REGISTER_COMPONENT(DownloadArchivePanel);

namespace {

constexpr float restSeconds = 3;
constexpr int restoresPerDay = 3;
constexpr const char* noNetwork = "未能正确找到网络，无法进行恢复存档操作！";

void Toast(const std::string& text) {
    PanelMgr::Instance().OpenFloatWindow(text);
}

// The name becomes a folder on the server.
bool CheckRoleName(const std::string& name) {
    if (Files::IsPlainName(name)) return true;
    Toast(name.empty() ? "角色名不能为空~！" : "角色名含有不能使用的字符~！");
    return false;
}

// The player counts slots from 1; anything else gives no slot.
int TypedSlot(Input field) {
    // A typed 3 gives index 2 and a typed 1 gives 0; zero and negative numbers are raised to 0 and
    // give -1, which stands for no slot.
    return std::max(CommonUtil::ToInt32(field.Get()), 0) - 1;
}

int RestoresLeft() {
    // Where no count was ever stored, the full three are left.
    return Prefs::GetInt(DownloadArchivePanel::restoreTimesKey, restoresPerDay);
}

bool RestoresAreUsedUp() {
    return RestoresLeft() <= 0 && !Game::Instance().isDebugPack;
}

}  // namespace

void DownloadArchivePanel::RestingButton::Rest() {
    wait = restSeconds;
    // A tick of no time turns the button off and writes its label at once, not at the next Update.
    Tick(0);
}

void DownloadArchivePanel::RestingButton::Tick(float seconds) {
    // The clamp ends the wait at exactly 0, which the comparisons below rely on. The label rounds
    // half to even: 2.5 shows 2s, and 0.4 shows 0s while the button is still off.
    wait = std::max(wait - seconds, 0.0F);
    button.SetInteractable(wait == 0);
    button.SetText(wait == 0 ? name : fmt::format("{}({}s)", name, Arithmetic::RoundHalfEven(wait)));
}

void DownloadArchivePanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    for (const Input field :
         {input_uploadName, input_uploadNum, input_downloadName, input_downloadNum, input_restoreNum}) {
        field.Set("");
    }
    for (const Button button : closeButtons) AddBtnListener(button, [this] { Close(); });
    AddBtnListener(upload.button, [this] { OnArchiveUpload(); });
    AddBtnListener(download.button, [this] { DownLoadArchive(); });
    AddBtnListener(restore.button, [this] { OnArchiveRestored(); });
    for (RestingButton* button : {&upload, &download, &restore}) button->Rest();
    // A download ends with the dialog, so its callback may never come to clear the flag, and a
    // reopened dialog would refuse downloads. The flag for uploads is left alone, because one from
    // an earlier opening may still be running.
    downloading = false;

    const bool restores = opType == ArchivePanelOperationType::Restore;
    const bool transfers = opType == ArchivePanelOperationType::DownloadAndUpload;
    const Game& game = Game::Instance();
    txt_title.Set(restores ? "存档恢复" : "存档转移");
    trans_restorePanel.SetActive(restores);
    trans_uploadPanel.SetActive(transfers);
    trans_downLoadPanel.SetActive(transfers && (game.isDebugPack || game.ableToDownload));
    if (restores) PrepareRestore();
}

void DownloadArchivePanel::Update() {
    for (RestingButton* button : {&upload, &download, &restore}) button->Tick(Frame::Delta());
}

void DownloadArchivePanel::OnArchiveUpload() {
    if (uploading) return Toast("存档还在上传中，请稍后再试~！");
    const std::string name = input_uploadName.Get();
    if (!CheckRoleName(name)) return;
    const int slot = TypedSlot(input_uploadNum);
    upload.Rest();
    uploading = true;
    // The upload is given the panel itself, not WhileOpen(), so that it outlasts the dialog's
    // closing and its answer still clears the flag.
    SaveTransfer::Upload(this, name, slot, [this](const SaveTransfer::Outcome& outcome) {
        uploading = false;
        PanelMgr::Instance().OpenTipsHint("提示", Text::Escape(outcome.notice));
    });
}

void DownloadArchivePanel::DownLoadArchive() {
    if (downloading) return Toast("存档还在下载中，请稍后再试~！");
    const std::string name = input_downloadName.Get();
    if (!CheckRoleName(name)) return;
    download.Rest();
    downloading = true;
    SaveTransfer::Download(WhileOpen(), name, TypedSlot(input_downloadNum),
                           [this](const SaveTransfer::Outcome& outcome) {
                               downloading = false;
                               PanelMgr::Instance().OpenTipsHint("提示", Text::Escape(outcome.notice));
                           });
}

void DownloadArchivePanel::PrepareRestore() {
    // Emptied first, so that each early return below leaves no account, and OnArchiveRestored then
    // stops before it asks the server.
    publicData.reset();
    // A restore writes the account file, so it must have read it whole; a lost one is no fresh start.
    if (AccountFile::Refuse("重置后才能恢复存档，各存档不受影响。", WhileOpen().Guard([this] { PrepareRestore(); }))) {
        return;
    }
    RoleData::PublicData account;
    if (AccountFile::Read(account) != RecordFile::ReadResult::Loaded) {
        return PanelMgr::Instance().OpenTipsHint(
            "警告", "目前还没有公共数据，无法使用恢复存档功能，请进入任意存档完成公共数据创建！");
    }
    publicData = std::move(account);
    // This answer only warns the player early. It changes no count, and RestoreOn checks again
    // when the button is used.
    SaveTransfer::AskServerDay(WhileOpen(), [this](const std::string& day) {
        if (day.empty()) return Toast(noNetwork);
        if (day == publicData->timedata().lastrestorearchivedaytime() && RestoresAreUsedUp()) {
            Toast("今日已使用过恢复存档功能，请明日再来！");
        }
    });
}

void DownloadArchivePanel::OnArchiveRestored() {
    if (!publicData) {
        // An account file that is not whole leads back through PrepareRestore, which can put its
        // question again; otherwise the player is told that there is no account yet.
        if (AccountFile::Check() != AccountFile::State::Whole) return PrepareRestore();
        return PanelMgr::Instance().OpenTipsHint(
            "警告", "目前还没有公共数据，无法使用恢复存档功能，请进入任意存档进行游戏，系统会自动创建公共数据！");
    }
    restore.Rest();
    // TypedSlot takes 1 off and this puts it back, so a typed 2 stays 2 and unusable numbers
    // become 0. The number is fixed before the server answers, so later typing does not change the
    // slot.
    const int shownNumber = TypedSlot(input_restoreNum) + 1;
    SaveTransfer::AskServerDay(WhileOpen(),
                               [this, shownNumber](const std::string& day) { RestoreOn(day, shownNumber); });
}

void DownloadArchivePanel::RestoreOn(const std::string& day, int shownNumber) {
    if (day.empty()) return Toast(noNetwork);
    // The restores left count for the day that the account file names. A new day is therefore written there before
    // the count starts afresh and before anything is restored: were it not, the next visit would find the old day and
    // start the count afresh once more. When it cannot be written, nothing is restored or counted.
    if (day != publicData->timedata().lastrestorearchivedaytime()) {
        // The day is set on a copy, which replaces publicData only after the write succeeded. A
        // failed write thus leaves the old day in memory, and the next try takes this path again.
        RoleData::PublicData account = *publicData;
        account.mutable_timedata()->set_lastrestorearchivedaytime(day);
        if (!AccountFile::Write(account)) {
            return PanelMgr::Instance().OpenTipsHint(
                "警告", "今日的恢复次数没能记入公共数据（PublicData），\n备用存档没有恢复，各存档保持原样。\n" +
                            Text::Escape(SlotFolder::TellLastFailure()));
        }
        publicData = std::move(account);
        Prefs::SetInt(restoreTimesKey, restoresPerDay);
    }
    // This has to follow the reset above, or a 0 left from an earlier day would block the new one.
    // A restore that succeeds with 3 left stores 2. A debug pack gets past this check at 0, where
    // max(0, 1) - 1 stores 0 again and not -1.
    if (RestoresAreUsedUp()) return Toast("今日已无恢复次数，请明日再来！");
    // Only a restore that took place counts, also one that waited for the player's answer.
    ArchiveMgr::S->RestoreArchive(
        shownNumber, WhileOpen().Guard([] { Prefs::SetInt(restoreTimesKey, std::max(RestoresLeft(), 1) - 1); }));
}
