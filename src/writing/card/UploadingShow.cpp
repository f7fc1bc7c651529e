/*
 * Fills the card of the running serial with its titles, figures, badges, strategies and ranking
 * places, and opens the rankings, the novel text and the comments from it. Awake wires the buttons
 * and events, Init and CreatUpload fill the card, and the Refresh and Show methods update single
 * pieces. Data is read from TheUpdatingBook, TheCreating and the role's records at the moment it
 * is needed, so the card has to be refreshed after they change. HasRole guards the records, which
 * may not be ready yet.
 */
#include "writing/card/UploadingShow.h"

#include "config/DataTable.h"
#include "flow/clock/Main.h"
#include "flow/clock/OldEvent.h"
#include "flow/mainscreen/MainPanel.h"
#include "flow/phone/CellPhonePanel.h"
#include "records/RoleDataModel.h"
#include "rewards/themes/TheSingleView.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/display/UIUtil.h"
#include "shell/events/EventCenter.h"
#include "shell/helpers/CellFactories.h"
#include "shell/panels/PanelMgr.h"
#include "shell/pools/ResourceManager.h"
#include "shell/startup/Game.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/RandomManager.h"
#include "writing/chooser/Book.h"
#include "writing/details/BookPanel.h"
#include "writing/drafting/TheCreating.h"
#include "writing/hub/CloseCreat.h"
#include "writing/readers/ThemeNovelContentPanel.h"
#include "writing/serial/TheUpdatingBook.h"
#include "writing/serial/WritingDesk.h"
#include "writing/strategy/StrategySingleView.h"

REGISTER_COMPONENT(UploadingShow);

using Arithmetic::Truncate;
using WritingDesk::Books;

namespace {

using Serial = TheUpdateingBookItem;

// Place 100 is still shown; 101 and beyond read as unranked.
constexpr int kUnrankedAbove = 100;
constexpr double kHighestScore = 10;
constexpr int kScoreFontSize = 34;
constexpr int kWaitingFontSize = 25;
constexpr int kSubscriptionProperty = 10009;
constexpr int kHeatProperty = 10010;
constexpr int kCommentDraws = 5;
constexpr int kOffTheList = 99;  // The place the rankings give a book outside their twenty.

constexpr const char* kOldBookMessage = "老存档的老书没有小说内容，请完结后新开一本书才能看到小说内容哦！";
constexpr const char* kSelfMadeMessage = "自定义角色的小说目前版本是没有内容的哦！";

std::string TypeName(int typeId) {
    const WriteTypeSetting* type = DataTable::FindWriteTypeSetting(typeId);
    return type ? type->chineseName : "";
}

std::string ThemeName(int themeId) {
    const FitSetting* theme = DataTable::FindFitSetting(themeId);
    return theme ? theme->themeName : "";
}

// Books() is read here only once this holds; for Progress the caller has tested it through
// WhyNoNovel.
bool HasRole() {
    return RoleDataModel::Instance().InitOk;
}

}  // namespace

void UploadingShow::Awake() {
    S = this;
    BeginUse();
    A = ReaderComments::Parse(ResourceManager::GetText("Com.json").value_or(""));
    trans_commentsAndRedbags = Scene::Find("FansComment");
    // The resting place is kept here, so MoveCommentStrip offsets from it and repeated events do
    // not add up.
    commentStripHome = trans_commentsAndRedbags.Position();

    AddBtnListener(btn_openBookContent, [this] { OpenBookPanel(); });
    AddBtnListener(btn_moonCardRank, [this] { OpenRanking(true); });
    AddBtnListener(btn_newBookRank, [this] { OpenRanking(false); });
    AddBtnListener(
        btn_showThemeNovelContent, [this] { ShowThemeNovelContent(true); }, false);
    btn_comments.OnClick(this, CloseCreat::Comment);

    EventCenter::AddListener<EventDef::RefreshMoonCardRank>(this, [this] { ShowRankPlace(true); });
    EventCenter::AddListener<EventDef::RefreshNewBookRank>(this, [this] { ShowRankPlace(false); });
    EventCenter::AddListener<EventDef::SetCommentRedBagPosOnNovelPanelOpenedOrNot>(
        this, [this](bool open) { MoveCommentStrip(open); });
    EventCenter::AddListener<EventDef::ShowNovelPanelCasually>(this, [this] {
        btn_showThemeNovelContent.SetActive(true);
        // The button appears either way, but the novel opens by itself only with the role's
        // setting on, and then without a notice when it cannot.
        if (HasRole() && RoleDataModel::Instance().GetPublicData().publicsetting().alwaysshownovelcontent())
            ShowThemeNovelContent(false);
    });
}

void UploadingShow::Init() {
    InitCelveShow();
    RefreshPay();
    RefreshMoonCard();
    // The running serial wins over a draft; with neither, the two pictures stay as they were.
    if (const Serial* book = TheUpdatingBook::Running()) {
        TypeImage.SetSprite(Book::TypeSprite(book->TypeId));
        ThemeImage.SetSprite(Book::FitSprite(book->ThemeId));
    } else if (TheCreating::Drafting && TheCreating::S) {
        TypeImage.SetSprite(Book::TypeSprite(TheCreating::S->TTN[TheCreating::kType]));
        ThemeImage.SetSprite(Book::FitSprite(TheCreating::S->TTN[TheCreating::kTheme]));
    }
}

void UploadingShow::CreatUpload(const Serial* shown) {
    // Every caller hands the writing loop's own record, whose shown score the card may cap.
    Serial* book = shown ? const_cast<Serial*>(shown) : TheUpdatingBook::Running();
    if (!book) return;
    obj_upLoadShow.SetActive(true);
    // All badges go off before the conditions below turn some on; one lit by an earlier call would
    // otherwise stay.
    for (const Node badge : {Sales, Piaofang, Keng}) badge.SetActive(false);

    txt_typeAndFit.Set(TypeName(book->TypeId) + "·" + ThemeName(book->ThemeId));
    Bookname.Set("《" + book->Name + "》");
    TypeImage.SetSprite(Book::TypeSprite(book->TypeId));
    ThemeImage.SetSprite(Book::FitSprite(book->ThemeId));
    WriteFigures(*book);

    if (HasRole()) {
        const RoleData::BookData& books = Books();
        // Either the book's own stage or the role's record is enough to show a badge.
        Piaofang.SetActive(book->Sign5 > SignStage::kOffered || books.moviedata().isshowing());
        Sales.SetActive(book->Sign3 > SignStage::kOffered || books.saledata().issaling());
    }
    if (book->Keng > 0) {
        Keng.SetActive(true);
        Text(Keng.Find("Text")).Set(std::to_string(book->Keng));
    }
    for (const auto& [path, property] :
         {std::pair{"TheUploading/Sub", kSubscriptionProperty}, std::pair{"TheUploading/Tap", kHeatProperty}}) {
        if (auto* icon = node.Find(path).Get<TheSingleView>())
            UIUtil::InitSingleView(icon, AwardType::Property, property);
    }
    // One counted chapter is shown as two, so a Chapter of 7 reads as 14; the strategy rows double
    // their remainder likewise.
    txt_chapterNum.Set(fmt::format("第{}章", 2 * book->Chapter));
    txt_bookName.Set(book->Name);
    if (HasRole()) txt_shouCang.Set(UIUtil::ShowBigCount(Books().lerpshoucang()));
    ShowMoonCardRankBtn(book->Sign2 == SignStage::kSigned);
    InitShouCangShow();
}

void UploadingShow::WriteFigures(Serial& book) {
    BookRank.Set(book.Rank > kUnrankedAbove ? "未入榜" : Arithmetic::ToText(book.Rank) + "位");
    if (book.Getscoer == 1) {
        // The cap is written into the record, not only into the text: 10.4 becomes 10 for later
        // readers too.
        book.GoalScoer = std::min(book.GoalScoer, kHighestScore);
        BookScore.Set(Arithmetic::Format(book.GoalScoer, "#0.0"));
        BookScore.SetFontSize(kScoreFontSize);
    } else {
        BookScore.Set("等待评分");
        BookScore.SetFontSize(kWaitingFontSize);
    }
    ShowHeat(book.Hot);
    // The reader count comes from UserGoal of TheUpdatingBook, not from the record passed in, and
    // is 0 without that object.
    const double shown = TheUpdatingBook::S ? TheUpdatingBook::S->UserGoal : 0;
    BookUsers.Set(UIUtil::ShowBigCount(Arithmetic::Truncate64(shown)));
}

void UploadingShow::ShowHeat(double hot) {
    Hot.Set(Arithmetic::Format(hot, "#0.0") + "°");
}

void UploadingShow::HideUpload() {
    obj_upLoadShow.SetActive(false);
    // CreatUpload does not bring this button back; the ShowNovelPanelCasually event does.
    btn_showThemeNovelContent.SetActive(false);
}

// Shows the button of one of the two rankings, or neither when censored is set. ShowRankPlace
// comes last because it gives up on an inactive button.
void UploadingShow::ShowMoonCardRankBtn(bool show) {
    const bool censored = Game::Instance().censored;
    btn_newBookRank.SetActive(!show && !censored);
    btn_moonCardRank.SetActive(show && !censored);
    ShowRankPlace(show);
}

// Looks at the running serial; without one the side for unsigned books is shown.
void UploadingShow::InitShouCangShow() {
    const Serial* book = TheUpdatingBook::Running();
    const bool onShelf = book && book->Sign2 == SignStage::kSigned;
    trans_afterSign2.SetActive(onShelf);
    trans_beforeSign2.SetActive(!onShelf);
}

void UploadingShow::InitCelveShow() {
    curStrategySingles.clear();
    PanelMgr::Instance().CloseAllSingle(trans_grid_strategies);
    if (!HasRole() || Books().remaincelvechapter() <= 0 || !TheUpdatingBook::S) return;
    for (const StrategyFunctionType type : TheUpdatingBook::S->TypeList) {
        // Types of 0 or less, and types without a row in the table, get no entry.
        if (static_cast<int>(type) <= 0) continue;
        const StrategyFunctionSetting* function = DataTable::FindStrategyFunctionSetting(static_cast<int>(type));
        if (!function) continue;
        curStrategySingles.emplace_back(PanelMgr::Instance().OpenSingle<StrategySingleView>(
            trans_grid_strategies, *function, 2 * Books().remaincelvechapter()));
    }
}

// Updates the chapter count on the open rows, or closes them all once nothing remains. It does not
// open rows; new strategies need InitCelveShow. With 3 chapters left the rows are told 6.
void UploadingShow::RefreshCelveShow() {
    if (!HasRole() || Books().remaincelvechapter() <= 0) {
        curStrategySingles.clear();
        PanelMgr::Instance().CloseAllSingle(trans_grid_strategies);
        return;
    }
    for (const Ref<StrategySingleView>& row : curStrategySingles)
        if (row) row->RefreshChapterNum(2 * Books().remaincelvechapter());
}

void UploadingShow::RefreshPay() {
    if (HasRole()) txt_pay.Set(UIUtil::ShowBigCount(RoleManager::Instance().CurTotalPayNum()));
}

void UploadingShow::RefreshMoonCard() {
    if (HasRole()) txt_moonCard.Set(UIUtil::ShowBigCount(Books().curmooncard()));
    // The event comes back through the listener from Awake to ShowRankPlace(true), so the place is
    // renewed together with the count.
    EventCenter::Call<EventDef::RefreshMoonCardRank>();
}

void UploadingShow::ShowRankPlace(bool moonCard) {
    if (!TheUpdatingBook::Running() || !HasRole()) return;
    const Button shown = moonCard ? btn_moonCardRank : btn_newBookRank;
    if (!shown.IsActive()) return;
    RoleManager& rules = RoleManager::Instance();
    const int place = moonCard ? rules.RoleMoonCardRank() : rules.RoleNewBookRank();
    (moonCard ? tmp_moonCardRank : tmp_newBookRank).Set(place == kOffTheList ? "榜外" : fmt::format("第{}名", place));
}

void UploadingShow::MoveCommentStrip(bool up) {
    // The rise is the difference of the two heights, and 0 puts the strip back exactly at its
    // resting place.
    const int rise = up ? redbagAndCommentPosYUp - redbagAndCommentPosYDown : 0;
    trans_commentsAndRedbags.SetPosition({commentStripHome.x, commentStripHome.y + static_cast<float>(rise)});
}

void UploadingShow::OpenBookPanel() {
    PanelMgr::Instance().OpenPanel<BookPanel>(PanelParentType::None, true, nullptr, false);
}

void UploadingShow::OpenRanking(bool moonCard) {
    PanelMgr::Instance().OpenPanel<CellPhonePanel>(
        PanelParentType::None, moonCard ? CellPhoneOpenType::MoonCardRank : CellPhoneOpenType::NewBookRank,
        std::to_string(RoleManager::Instance().CurNetSettingId()));
}

// None means that there is a novel to show. The checks run from the record's presence to its
// content, since the later ones read what the first has established.
std::optional<std::string> UploadingShow::WhyNoNovel() const {
    if (!HasRole() || !Books().has_curthemenoveldata()) return kOldBookMessage;
    const RoleData::ThemeNovelData& story = Books().curthemenoveldata();
    if (story.themenovelid() == 0 || story.themenovelsettingjson().empty()) return kOldBookMessage;
    if (story.isselfcust()) return kSelfMadeMessage;
    return std::nullopt;
}

// Reads Books() without testing HasRole, so WhyNoNovel has to have passed first, as
// ShowThemeNovelContent arranges. A draft comes before a serial when both are present, and none
// means that neither is under way.
std::optional<UploadingShow::NovelProgress> UploadingShow::Progress() const {
    if (TheCreating::Drafting && TheCreating::S) {
        const TheCreating& draft = *TheCreating::S;
        const int total = draft.daGaoGouSiTime + draft.daGaoWriteTotalTime;
        int used = MainPanel::curGouSiTime;
        // With a daGaoGouSiTime of 6 and a daGaoWriteTotalTime of 20 the total is 26. PPS at 20
        // gives 26 used; PPS at 5 gives 11 once finishedgousi is set; before that curGouSiTime is
        // the figure.
        if (draft.PPS == draft.daGaoWriteTotalTime) {
            used = total;
        } else if (Books().finishedgousi()) {
            used = draft.PPS + draft.daGaoGouSiTime;
        }
        return NovelProgress{used, total, Truncate(Role::CurSpeed()), TheCreating::Working};
    }
    const Serial* book = TheUpdatingBook::Running();
    if (!TheUpdatingBook::Uploading || !book) return std::nullopt;
    // At least 1, because it divides below.
    const int speed = std::max(1, Role::CurSpeed());
    const int thinking = Books().curgousitime();
    const int total = thinking + book->Zishu / speed;
    const int writtenOf = std::max(book->NowZiShu, 0);
    // Counted back from the end: thinking 5, Zishu 3000 and speed 300 make 5 + 10 = 15, and
    // NowZiShu 1200 leaves 1800 / 300 = 6, so 9 are used. While a thinking time is set and
    // unfinished, curGouSiTime is taken instead.
    const int used =
        !Books().finishedgousi() && thinking != 0 ? MainPanel::curGouSiTime : total - (book->Zishu - writtenOf) / speed;
    return NovelProgress{used, total, speed, TheUpdatingBook::UpWriting};
}

void UploadingShow::ShowThemeNovelContent(bool withTips) {
    if (!TheCreating::Drafting && !TheUpdatingBook::Uploading) return;
    if (const std::optional<std::string> why = WhyNoNovel()) {
        if (withTips) PanelMgr::Instance().OpenFloatWindow(*why);
        return;
    }
    const std::optional<NovelProgress> progress = Progress();
    if (!progress) {
        if (withTips) PanelMgr::Instance().OpenFloatWindow(kOldBookMessage);
        return;
    }
    const NovelProgressMessage hours{progress->used, progress->total, progress->speed};
    PanelMgr::Instance().OpenPanel<ThemeNovelContentPanel>(PanelParentType::UploadingPosition,
                                                           Books().curthemenoveldata(), hours, progress->working);
    // Raised after OpenPanel, so a panel that starts listening when it opens can receive it.
    EventCenter::Call<EventDef::OnNovelPanelInitContent>(hours);
}

void UploadingShow::CheckConments() {
    const Serial* book = TheUpdatingBook::Running();
    if (!book) return;
    const Node window = Node::Instantiate(kCommentsTemplate, Scene::Find("EventManerge"));
    if (!window) return;
    UIUtil::SetThePostion(window);
    UIUtil::PanelScale(window.Require("UploadBack"));
    Button(window.Require("btn_close")).OnClick(window, CloseCreat::CloseCom);
    Button(window.Require("btn_emptyClose")).OnClick(window, CloseCreat::CloseCom);

    // The values fill ReaderComments::Book by position, so they must keep the order of its
    // members; the three numbers before the chapter could be swapped unnoticed.
    const ReaderComments::Book figures{Role::Name,     TypeName(book->TypeId), ThemeName(book->ThemeId),
                                       book->FitScoer, book->GoalScoer,        book->Updateday,
                                       book->Chapter};
    ComText = ReaderComments::Pick(A, figures, [] { return RandomManager::Next(0, kCommentDraws); });

    const Node grid = window.Require("UploadBack/CommentMask/mask/grid");
    const int lines = static_cast<int>(ComText.size());
    const std::int64_t readers = Arithmetic::Truncate64(book->Users());
    for (int i = 0; i < lines; ++i) {
        const Node line = Node::Instantiate(kCommentLineTemplates[RandomManager::Next(0, 2)], grid);
        if (!line) continue;
        Text(line.Require("CommentText")).Set(ComText[i]);
        Text(line.Require("People")).Set(Old::Event::NumShow(ReaderComments::Agreeing(i, lines, readers)));
        CommentsList.push_back(line);
    }
    // Reached only when the window was built, so an early return leaves TimeFlow as it was.
    Main::TimeFlow = false;
}

// The effect hangs on the Keng badge, so its position and scale are relative to that badge.
void UploadingShow::Kanimi() {
    const Node burst = Node::Instantiate(kPlotHoleEffect, Keng);
    if (!burst) return;
    burst.SetScale(2);
    burst.SetPosition({0, 0});
}
