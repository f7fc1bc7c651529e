#pragma once

#include <string>
#include <vector>

#include "shell/panels/PanelBase.h"

struct TheUpdateingBookItem;

// The serial's card on the main screen's book page. It is part of the scene.
class UploadingShow : public PanelBase {
public:
    static inline Ref<UploadingShow> S;
    static constexpr const char* kCommentsTemplate = "Windows/UploadingInfoShow";

    void Awake() override;

    // Refreshes strategy rows, paying readers, month tickets and icons when a role is loaded.
    void Init();
    // Shows and fills the card; null stands for the running serial.
    void CreatUpload(const TheUpdateingBookItem* book = nullptr);
    // Hides the card and the novel-text button.
    void HideUpload();

    // The strategy rows: building them anew, and updating their chapters left.
    void InitCelveShow();
    void RefreshCelveShow();

    void RefreshPay();
    // Also raises RefreshMoonCardRank.
    void RefreshMoonCard();
    // What changes once the book is on the shelf: the ranking button and the favourites block.
    void ShowMoonCardRankBtn(bool show);
    void InitShouCangShow();

    // Opens the live novel text.
    void ShowThemeNovelContent(bool withTips);
    // Opens the readers' comments window.
    void CheckConments();

    // The widgets that the writing loop, the clock and the main screen write.
    Image TypeImage;  // Also where spent inspiration flies to.
    Image ThemeImage;
    Text BookRank;
    Text BookUsers;
    Text BookScore;
    Text Hot;
    Text Process;
    Text txt_chapterNum;
    Text txt_shouCang;
    Image img_processBar;  // The chapter's progress.
    Image img_userBar;     // Readers against the site's ceiling.
    Image obj_zhuangtai;   // The contract stamp.
    Image obj_zhuangtai2;  // The shelf stamp.
    Node rankTrans;
    // Badges for print sales, box office and plot holes, each with a child "Text".
    Node Sales;
    Node Piaofang;
    Node Keng;

    // What the open comments window shows; emptied when it closes.
    std::vector<Node> CommentsList;
    std::vector<std::string> ComText;
};
