#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/panels/PanelBase.h"
#include "writing/card/ReaderComments.h"

struct TheUpdateingBookItem;
class StrategySingleView;

// The serial's card on the main screen's book page: what the book is, how it is received, the strategies in force and
// the ways into its details, rankings, live text and readers' comments. It is part of the scene.
class UploadingShow : public PanelBase {
public:
    static inline Ref<UploadingShow> S;
    static constexpr const char* kCommentsTemplate = "Windows/UploadingInfoShow";
    static constexpr const char* kCommentsWindow = "UploadingInfoShow(Clone)";
    // The two looks of a comment line, used at random.
    static constexpr const char* kCommentLineTemplates[] = {"Windows/CommentLineLeft", "Windows/CommentLineRight"};
    static constexpr const char* kPlotHoleEffect = "Effects/PlotHoleBurst";
    // How far the readers' comment strip rises while the live text is open.
    static constexpr int redbagAndCommentPosYDown = 321;
    static constexpr int redbagAndCommentPosYUp = 425;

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

    // The heat, always with one decimal and its degree sign.
    void ShowHeat(double hot);
    void RefreshPay();
    // Also raises RefreshMoonCardRank.
    void RefreshMoonCard();
    // What changes once the book is on the shelf: the ranking button and the favourites block.
    void ShowMoonCardRankBtn(bool show);
    void InitShouCangShow();

    // Opens the live novel text; `withTips` says why not when it cannot.
    void ShowThemeNovelContent(bool withTips);
    // Opens the readers' comments window.
    void CheckConments();
    // The burst over the plot-hole badge.
    void Kanimi();

    // The widgets that the writing loop, the clock and the main screen write.
    Image TypeImage = Bind("TypeImage");  // Also where spent inspiration flies to.
    Image ThemeImage = Bind("ThemeImage");
    Text BookRank = Bind("BookRank");
    Text BookUsers = Bind("BookUsers");
    Text BookScore = Bind("BookScore");
    Text Hot = Bind("Hot");
    Text Process = Bind("Process");
    Text txt_chapterNum = Bind("txt_chapterNum");
    Text txt_shouCang = Bind("txt_shouCang");
    Image img_processBar = Bind("img_processBar");  // The chapter's progress.
    Image img_userBar = Bind("img_userBar");        // Readers against the site's ceiling.
    Image obj_zhuangtai = Bind("obj_zhuangtai");    // The contract stamp.
    Image obj_zhuangtai2 = Bind("obj_zhuangtai2");  // The shelf stamp.
    Node rankTrans = Bind("rankTrans");
    // Badges for print sales, box office and plot holes, each with a child "Text".
    Node Sales = Bind("Sales");
    Node Piaofang = Bind("Piaofang");
    Node Keng = Bind("Keng");

    // What the open comments window shows; emptied when it closes.
    std::vector<Node> CommentsList;
    std::vector<std::string> ComText;

private:
    void WriteFigures(TheUpdateingBookItem& book);
    void ShowRankPlace(bool moonCard);
    void MoveCommentStrip(bool up);
    void OpenBookPanel();
    void OpenRanking(bool moonCard);
    // The message that says why the live text cannot open, or the hours and the speed it opens with.
    struct NovelProgress {
        int used = 0;
        int total = 0;
        int speed = 0;
        bool working = false;
    };
    std::optional<std::string> WhyNoNovel() const;
    std::optional<NovelProgress> Progress() const;

    Node obj_upLoadShow = Bind("TheUploading");
    Text Bookname = Bind("Bookname");
    Text txt_bookName = Bind("txt_bookName");
    Text txt_typeAndFit = Bind("txt_typeAndFit");
    Button btn_openBookContent = Bind("btn_openBookContent");
    Button btn_moonCardRank = Bind("btn_moonCardRank");
    Button btn_newBookRank = Bind("btn_newBookRank");
    Text tmp_newBookRank = Bind("tmp_newBookRank");
    Text tmp_moonCardRank = Bind("tmp_moonCardRank");
    Text txt_pay = Bind("txt_pay");
    Text txt_moonCard = Bind("txt_moonCard");
    Node trans_beforeSign2 = Bind("trans_beforeSign2");
    Node trans_afterSign2 = Bind("trans_afterSign2");
    Button btn_showThemeNovelContent = Bind("btn_showThemeNovelContent");
    Button btn_comments = Bind("btn_comments");
    Node trans_grid_strategies = Bind("trans_grid_strategies");
    std::vector<Ref<StrategySingleView>> curStrategySingles;

    ReaderComments::Lists A;
    Node trans_commentsAndRedbags;
    Vec2 commentStripHome;
};
