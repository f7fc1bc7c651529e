/*
 * Runs the phone's home screen and the layers over it. Init stores the page to open on; OnOpenIng
 * then hides old layers, wires the buttons, opens the stored page through DispatchOpenType and
 * builds the folders. A folder leads to its sites, whose page OpenNet fills, and the home bar
 * takes the layers away one at a time. Icons and rows are pooled views that PanelMgr adds to a
 * grid, so a grid is emptied before it is filled again.
 */
#include "flow/phone/CellPhonePanel.h"

#include "career/letters/LetterManerge.h"
#include "career/summary/GameSummaryPanel.h"
#include "config/DataTable.h"
#include "flow/clock/Main.h"
#include "flow/info/WiKiPanel.h"
#include "flow/phone/IconInFolderView.h"
#include "flow/phone/SingleNetBtnView.h"
#include "flow/saves/ArchivePanel.h"
#include "flow/settings/SetUpPanel.h"
#include "home/games/PlayGamePanel.h"
#include "platform/online/VersionManage.h"
#include "platform/services/Links.h"
#include "records/RoleDataModel.h"
#include "rewards/goldfinger/GoldFingerPanel.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/display/UIUtil.h"
#include "shell/events/EventCenter.h"
#include "shell/panels/PanelMgr.h"
#include "shell/redpoints/RedPointManager.h"
#include "shell/startup/Game.h"
#include "shell/util/CommonUtil.h"
#include "writing/hub/CloseCreat.h"

REGISTER_COMPONENT(CellPhonePanel);

namespace {

constexpr float kFolderSeconds = 0.2F;
constexpr int kProfilePage = 0;
// The list is both looked up and closed by this node name, so the spelling has to match the
// scene's exactly.
constexpr const char* kHighScoresList = "ScoerList(Clone)";

template <class T, class... Args>
void Open(Args&&... args) {
    PanelMgr::Instance().OpenPanel<T>(PanelParentType::None, std::forward<Args>(args)...);
}

// Levels count from 0 but are shown from 1, so level 0 is labelled with the numeral for 1.
// Widening before the addition keeps the largest int from overflowing.
std::string LevelName(int level) {
    return UIUtil::ChangeArabicToChinese(std::int64_t{level} + 1) + "级网站";
}

}  // namespace

void CellPhonePanel::Init(CellPhoneOpenType type, const std::string& param) {
    SetPanelStyle(PanelStyle::Common);
    openType = type;
    // Other types drop param, so openParam never keeps an id from an earlier opening.
    const bool ranking = type == CellPhoneOpenType::MoonCardRank || type == CellPhoneOpenType::NewBookRank;
    openParam = ranking ? param : "";
    // Letters change while the phone is closed too; the pooled phone keeps its badge in step.
    EventCenter::AddListener<EventDef::InitLetterRedPointInMainPanel>(this, [this] { InitMailRedPoint(); });
}

void CellPhonePanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    BlockTimeFlow();
    AddBtnListener(
        btn_emptyClose, [this] { Close(); }, false);
    AddBtnListener(btn_close, [this] { Close(); });
    txt_time.Set(std::to_string(Main::TimeShow()) + ":00");
    // The year counts from the starting age: at that age it is year 1, three years later year 4.
    // Without a role the starting age stands in, which also gives year 1.
    const int age = Role::S ? Role::S->Age : Role::startingAge;
    txt_date.Set(fmt::format("{}年{}月{}日", age - Role::startingAge + 1, Main::Moon, Main::Day));

    const bool censored = Game::Instance().censored;
    btn_update.SetActive(!censored);
    btn_community.SetActive(!censored);
    btn_joinQQ.SetActive(!censored);
    BindButtons();

    // Layers left showing by the last opening are hidden before DispatchOpenType, which may show
    // the site page and then tests whether it is active.
    trans_site.SetActive(false);
    trans_mail.SetActive(false);
    InitMailRedPoint();
    DispatchOpenType();

    BuildFolders();
    trans_folderOverlay.SetActive(false);
    btn_goldFinger.SetActive(RoleDataModel::Instance().GetPublicData().goldfingerdata().unlocked());
    const RoleData::RoleInfo& role = RoleDataModel::Instance().GetRoleInfo();
    btn_summary.SetActive(role.has_summarydata() && role.summarydata().fiveyearsummaryfinished());
}

// Empties the pages but does not hide their layers; the next OnOpenIng does that. The icons in the
// home screen's folders stay too, until BuildFolders replaces them.
void CellPhonePanel::Clear() {
    ClearNet();
    PanelMgr::Instance().CloseAllSingle(trans_folderGrid);
    PanelMgr::Instance().CloseAllPanel(trans_games);
    CloseCreat::Close(kHighScoresList);
    if (LetterManerge::S) LetterManerge::S->CloseLetterList();
}

void CellPhonePanel::BindButtons() {
    // Bound anew at each opening, so the earlier listener goes first and one press makes one
    // OpenGames call.
    btn_games.RemoveAllListeners();
    btn_games.OnClick(WhileOpen(), [this] { OpenGames(); });
    AddBtnListener(btn_archive, [] { Open<ArchivePanel>(ArichiveOpenType::OnGameSave); });
    AddBtnListener(btn_mail, [this] { ShowMailbox(); });
    AddBtnListener(btn_setting, [] { Open<SetUpPanel>(); });
    AddBtnListener(btn_wiki, [] { Open<WiKiPanel>(kProfilePage); });
    AddBtnListener(btn_goldFinger, [] { Open<GoldFingerPanel>(); });
    AddBtnListener(btn_summary, [] { Open<GameSummaryPanel>(); });
    AddBtnListener(
        btn_highScores, [this] { highScores->Creat(); }, false);
    AddBtnListener(
        btn_siteHighScores, [this] { siteHighScores->Creat(); }, false);
    AddBtnListener(btn_update, JumpToUpgrade);
    AddBtnListener(btn_community, JumpToCommunity);
    AddBtnListener(btn_joinQQ, [] {
        if (VersionManage::S) VersionManage::S->JionQQ();
    });
    AddBtnListener(
        btn_folderClose, [this] { CloseFolder(); }, false);
    AddBtnListener(btn_mailBack, [this] { HideMailbox(); });
    AddBtnListener(btn_netBack, [this] { CloseNet(); });
    // The bar at the foot of the screen leaves the page on top, and from the home screen the phone.
    AddBtnListener(
        btn_homeBar,
        [this] {
            // Only the first layer found open is closed, so the tests run from the top down. With
            // the high scores over a site's page, one press removes the scores, the next the page
            // and a third closes the phone.
            if (Scene::Find(kHighScoresList)) {
                CloseCreat::CloseScoer();
            } else if (trans_folderOverlay.IsActive()) {
                CloseFolder();
            } else if (trans_mail.IsActive()) {
                HideMailbox();
            } else if (trans_site.IsActive()) {
                CloseNet();
            } else {
                Close();
            }
        },
        false);

    AddBtnListener(btn_moonCardTab, [this] { OnMoonCardBtnClick(); });
    AddBtnListener(btn_newBookTab, [this] { OnNewBookRankBtnClick(); });
    AddBtnListener(btn_recruitTab, [this] { OnRecruitBtnClick(); });
    AddBtnListener(btn_moonCardThisMonth, [this] { ShowMonth(true, true); });
    AddBtnListener(btn_moonCardLastMonth, [this] { ShowMonth(true, false); });
    AddBtnListener(btn_newBookThisMonth, [this] { ShowMonth(false, true); });
    AddBtnListener(btn_newBookLastMonth, [this] { ShowMonth(false, false); });
}

void CellPhonePanel::DispatchOpenType() {
    switch (openType) {
        case CellPhoneOpenType::MoonCardRank:
        case CellPhoneOpenType::NewBookRank:
            OpenNet(CommonUtil::ToInt32(openParam));
            // OpenNet starts on the month-ticket tab, so the new-book tab is chosen after it. For
            // id 0 it returns with the page still hidden, and the test then keeps a ranking from
            // being filled for no site.
            if (trans_site.IsActive() && openType == CellPhoneOpenType::NewBookRank) OnNewBookRankBtnClick();
            break;
        case CellPhoneOpenType::TapTap:
            OpenGames();
            break;
        case CellPhoneOpenType::None:
            break;
    }
}

void CellPhonePanel::OpenGames() {
    PanelMgr::Instance().OpenPanel<PlayGamePanel>(trans_games, this);
}

// One folder a site level, in the order of the template's folders.
void CellPhonePanel::BuildFolders() {
    const bool censored = Game::Instance().censored;
    trans_siteShelf.SetActive(!censored);
    const std::vector<Node> folders = trans_folders.Children();
    // A folder's index is its level: the third folder takes the sites whose level reads 2 and is
    // labelled as level 3. A site whose level has no folder appears in none.
    for (int level = 0; level < static_cast<int>(folders.size()); ++level) {
        const Node folder = folders[level];
        folder.SetActive(!censored);
        if (censored) continue;
        const Node grid = folder.Require("grid");
        // Clear leaves these icons in place, so without this each opening would add them again.
        PanelMgr::Instance().CloseAllSingle(grid);
        for (const BookNetSetting& site : DataTable::BookNetList())
            if (CommonUtil::ToInt32(site.level) == level)
                PanelMgr::Instance().OpenSingle<IconInFolderView>(ObjectPoolSingle::IconInFolderView, grid,
                                                                  site.iconName);
        Text(folder.Require("txt_label")).Set(LevelName(level));
        AddBtnListener(folder.Require("btn"), [this, level] { OpenFolder(level); });
    }
}

void CellPhonePanel::OpenFolder(int level) {
    // CloseFolder reads this to find the icon to which the card shrinks back.
    curShowFolderNetLevel = level;
    PanelMgr::Instance().CloseAllSingle(trans_folderGrid);
    trans_folderOverlay.SetActive(true);
    txt_folderTitle.Set(LevelName(level));
    for (const BookNetSetting& site : DataTable::BookNetList())
        if (CommonUtil::ToInt32(site.level) == level)
            PanelMgr::Instance().OpenSingle<SingleNetBtnView>(ObjectPoolSingle::SingleNetBtnView, trans_folderGrid,
                                                              CommonUtil::ToInt32(site.id), this);

    // The card grows out of its folder's icon.
    Tween::KillAll(Folder);
    // The card starts at no size on the icon and moves to its parent's origin as it grows. KillAll
    // comes first so that a closing still under way does not pull against this. If the level has
    // no icon, the card grows from wherever it last stood.
    Folder.SetScale(0);
    if (const Node root = trans_folders.Child(level)) Folder.SetWorldPosition(root.WorldPosition());
    Tween::Move(Folder, Vec2{}, kFolderSeconds);
    Tween::Scale(Folder, 1, kFolderSeconds);
}

// The site buttons go at once, but the overlay stays until the card has shrunk, since hiding it
// sooner would cut the animation off. Without an icon for the level the card shrinks on the spot.
void CellPhonePanel::CloseFolder() {
    PanelMgr::Instance().CloseAllSingle(trans_folderGrid);
    Tween::KillAll(Folder);
    const Node root = trans_folders.Child(curShowFolderNetLevel);
    if (root) Tween::MoveWorld(Folder, root.WorldPosition(), kFolderSeconds);
    Tween::Scale(Folder, 0, kFolderSeconds).OnComplete(WhileOpen(), [this] { trans_folderOverlay.SetActive(false); });
}

void CellPhonePanel::ShowMailbox() {
    trans_mail.SetActive(true);
    txt_noLetter.SetActive(RoleDataModel::Instance().GetBookData().letterdata().empty());
    if (LetterManerge::S) LetterManerge::S->OpenLetterList(trans_letters);
}

// Only hides the layer; the letter list itself is closed in Clear.
void CellPhonePanel::HideMailbox() {
    trans_mail.SetActive(false);
}

void CellPhonePanel::InitMailRedPoint() {
    // The listener added in Init can call this while the phone is closed, so the node is tested
    // before its parts are touched.
    if (!node) return;
    RedPointManager::Instance().SetRedPointUI(obj_mailRedPoint, RedPointType::MailBtn, 0);
    txt_mailCount.Set(std::to_string(RoleManager::Instance().AvailableLetterCount()));
}

void CellPhonePanel::JumpToUpgrade() {
    Links::OpenUpdatePage();
}

void CellPhonePanel::JumpToCommunity() {
    Links::OpenCommunity();
}
