#pragma once

#include <string>

#include "career/finished/HighestScoerPanel.h"
#include "shell/panels/PanelBase.h"

// The page on which the phone opens.
enum class CellPhoneOpenType {
    None = 0,          // The home screen.
    MoonCardRank = 1,  // A site's month-ticket ranking.
    NewBookRank = 2,   // A site's new-book ranking.
    TapTap = 3,        // The games.
};

// The writer's phone: apps, the mailbox and the sites with their rankings. Game time stands still while it is open.
//
// The home screen is always underneath; a folder, a site's page, the mailbox and the games lie over it and are
// shown and hidden on their own, and the high scores over the home screen or a site's page. Nothing of a page outlives
// the phone's closing.
class CellPhonePanel : public PanelBase {
public:
    // Where the pictures of the sites and of their recruitment pages lie.
    static constexpr const char* kSiteIconPath = "CellPhone/";
    static constexpr const char* kNoBookToast = "请上传一本小说~！";

    // The two rankings take the site's id, as text.
    void Init(CellPhoneOpenType type, const std::string& param = "");
    void OnOpenIng() override;
    void Clear() override;

    // The folder of the sites of one level, and its closing.
    void OpenFolder(int level);
    void CloseFolder();
    // The mail app's badge: on while a letter waits, with the count of those.
    void InitMailRedPoint();
    // The game's pages at the store.
    static void JumpToUpgrade();
    static void JumpToCommunity();

    // A site's page: its rankings, its carousel and its recruitment. Id 0 stands for no book and opens nothing.
    void OpenNet(int netId);
    void CloseNet();
    void OnMoonCardBtnClick();
    void OnNewBookRankBtnClick();
    void OnRecruitBtnClick();
    void ShowMonthMoonCardRank(int netId, bool thisMonth);
    void ShowNewBookRank(int netId, bool thisMonth);
    void ShowLunBo(int netId);
    void ShowMonthTagMove(Node target);
    void ClearNet();

    int CurOpenNetId() const { return curOpenNetId; }

private:
    void BindButtons();
    void BuildFolders();
    void ShowMailbox();
    void HideMailbox();
    void OpenGames();
    void DispatchOpenType();

    // The site page's parts.
    enum class SiteTab { MoonCard, NewBook, Recruit };
    void SelectTab(SiteTab tab);
    void ShowMonth(bool moonCardList, bool thisMonth);
    void ShowRecruit();

    CellPhoneOpenType openType = CellPhoneOpenType::None;
    std::string openParam;
    int curOpenNetId = 0;
    int curShowFolderNetLevel = 0;
    Color redBtnColor{187, 74, 74};
    Color greyBtnColor{119, 94, 94};
    float maxTagwidth = node.Number("maxTagwidth", 100);
    float curTagWidth = node.Number("curTagWidth", 57);

    // The home screen.
    Button btn_emptyClose = Bind("btn_emptyClose");
    Button btn_close = Bind("btn_close");
    Text txt_time = Bind("txt_time");
    Text txt_date = Bind("txt_date");
    Button btn_games = Bind("btn_games");
    Button btn_archive = Bind("btn_archive");
    Button btn_mail = Bind("btn_mail");
    Node obj_mailRedPoint = Bind("obj_mailRedPoint");
    Text txt_mailCount = Bind("txt_mailCount");
    Button btn_setting = Bind("btn_setting");
    Button btn_wiki = Bind("btn_wiki");
    Button btn_goldFinger = Bind("btn_goldFinger");
    Button btn_summary = Bind("btn_summary");
    Button btn_update = Bind("btn_update");
    Button btn_community = Bind("btn_community");
    Button btn_joinQQ = Bind("btn_joinQQ");
    Button btn_highScores = Bind("btn_highScores");
    Ref<HighestScoer> highScores = BindComponent<HighestScoer>("HighestScoer");
    Node trans_siteShelf = Bind("trans_siteShelf");
    Node trans_folders = Bind("trans_folders");
    Button btn_homeBar = Bind("btn_homeBar");

    // The open folder.
    Node trans_folderOverlay = Bind("trans_folderOverlay");
    Node Folder = Bind("Folder");
    Text txt_folderTitle = Bind("txt_folderTitle");
    Node trans_folderGrid = Bind("trans_folderGrid");
    Button btn_folderClose = Bind("btn_folderClose");

    // The mailbox.
    Node trans_mail = Bind("trans_mail");
    Button btn_mailBack = Bind("btn_mailBack");
    Node txt_noLetter = Bind("txt_noLetter");
    Node trans_letters = Bind("trans_letters");

    // The games.
    Node trans_games = Bind("trans_games");

    // A site's page.
    Node trans_site = Bind("trans_site");
    Text txt_netName = Bind("txt_netName");
    Button btn_netBack = Bind("btn_netBack");
    Button btn_siteHighScores = Bind("btn_siteHighScores");
    Ref<HighestScoerPanel> siteHighScores = BindComponent<HighestScoerPanel>("HighestScoerPanel");
    Button btn_moonCardTab = Bind("btn_moonCardTab");
    Button btn_newBookTab = Bind("btn_newBookTab");
    Button btn_recruitTab = Bind("btn_recruitTab");
    Text txt_moonCardTab = Bind("txt_moonCardTab");
    Text txt_newBookTab = Bind("txt_newBookTab");
    Text txt_recruitTab = Bind("txt_recruitTab");
    Node img_tabFrame = Bind("img_tabFrame");
    Node trans_rankArea = Bind("trans_rankArea");
    Scroll scroll_rank = Bind("scroll_rank");
    Node trans_rankGrid = Bind("trans_rankGrid");
    Node trans_roleRank = Bind("trans_roleRank");
    Node trans_moonCardMonths = Bind("trans_moonCardMonths");
    Node trans_newBookMonths = Bind("trans_newBookMonths");
    Button btn_moonCardThisMonth = Bind("btn_moonCardThisMonth");
    Button btn_moonCardLastMonth = Bind("btn_moonCardLastMonth");
    Button btn_newBookThisMonth = Bind("btn_newBookThisMonth");
    Button btn_newBookLastMonth = Bind("btn_newBookLastMonth");
    Node img_monthTag = Bind("img_monthTag");
    Node trans_thisMonthAnchor = Bind("trans_thisMonthAnchor");
    Node trans_lastMonthAnchor = Bind("trans_lastMonthAnchor");
    Node trans_lunBoGrid = Bind("trans_grid");
    Node trans_recruitArea = Bind("trans_recruitArea");
    Scroll scroll_recruit = Bind("scroll_recruit");
    Node trans_recruitGrid = Bind("trans_recruitGrid");
    Node txt_noRecruit = Bind("txt_noRecruit");
};
