#pragma once

#include "records/PublicData.pb.h"
#include "shell/panels/PanelBase.h"

enum class ArchivePanelOperationType { none = 1, Restore = 2, DownloadAndUpload = 3 };

// Moves a save slot to or from the server, or restores one from the monthly backup, three times a day at most.
class DownloadArchivePanel : public PanelBase {
public:
    static constexpr const char* restoreTimesKey = "RestoreArchiveTimes";  // The preference: restores left today.

    void Init(ArchivePanelOperationType type) { opType = type; }
    void OnOpenIng() override;
    void Update() override;

private:
    // A button that rests for a few seconds after the opening and after each use.
    struct RestingButton {
        void Rest();
        void Tick(float seconds);

        Button button;
        std::string name;
        float wait = 0;
    };

    void OnArchiveUpload();
    void DownLoadArchive();
    void PrepareRestore();
    void OnArchiveRestored();
    void RestoreOn(const std::string& day, int shownNumber);

    Text txt_title = Bind("txt_title");
    Node trans_uploadPanel = Bind("trans_uploadPanel");
    Node trans_downLoadPanel = Bind("trans_downLoadPanel");
    Node trans_restorePanel = Bind("trans_restorePanel");
    Input input_uploadName = Bind("input_uploadName");
    Input input_uploadNum = Bind("input_uploadNum");
    Input input_downloadName = Bind("input_downloadName");
    Input input_downloadNum = Bind("input_downloadNum");
    Input input_restoreNum = Bind("input_restoreNum");
    RestingButton upload{Bind("btn_uploadArchive"), "上传存档"};
    RestingButton download{Bind("btn_downloadArchive"), "下载存档"};
    RestingButton restore{Bind("btn_restoreArchive"), "恢复存档"};
    std::array<Button, 2> closeButtons{Bind("btn_emptyClose"), Bind("btn_close")};

    ArchivePanelOperationType opType = ArchivePanelOperationType::none;
    bool uploading = false;  // An upload runs on when the dialog closes; a download does not.
    bool downloading = false;
    std::optional<RoleData::PublicData> publicData;  // It holds the day of the last restore.
};
