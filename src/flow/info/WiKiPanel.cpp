/*
 * Shows the writer's profile and the wealth ranking as two tabs of one panel. Init stores the page
 * and listens for a new pen name, and has to come before OnOpenIng, which wires the buttons and
 * opens that page. OnIntroClick and OnRankClick each hide the other tab and rebuild their own from
 * the current role, so a click also refreshes the figures. Cards and rows are closed before new
 * ones are opened, or they would pile up. DaysPlayed and RankByWealth work from their arguments
 * alone and touch no panel state.
 */
#include "flow/info/WiKiPanel.h"

#include <algorithm>

#include "flow/clock/Main.h"
#include "flow/info/SingleBookIntroView.h"
#include "flow/info/WriterRangeCommonSingleView.h"
#include "flow/info/WriterRangeTopSingleView.h"
#include "records/RoleDataModel.h"
#include "rules/manager/RoleManager.h"
#include "rules/profile/Rank.h"
#include "rules/profile/RoleMessage.h"
#include "rules/rename/RenamePanel.h"
#include "rules/role/Role.h"
#include "shell/dialogs/BigTipsPanel.h"
#include "shell/display/LanguageUtil.h"
#include "shell/display/UIUtil.h"
#include "shell/events/EventCenter.h"
#include "shell/helpers/GenderedPaths.h"
#include "shell/helpers/RuleHelpers.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"
#include "writing/hub/CloseCreat.h"
#include "writing/serial/TheUpdateingBookItem.h"
#include "writing/serial/TheUpdatingBook.h"

REGISTER_COMPONENT(WiKiPanel);

namespace {

constexpr int kStarIcons = 9;
// The game's calendar: twelve months of 30 days make the year of 360.
constexpr int kDaysInMonth = 30;
constexpr int kDaysInYear = 360;
// Day 1 of month 1 at twenty is the first day played.
constexpr int kFirstDayNumber = 1 + 1 * kDaysInMonth + 20 * kDaysInYear - 1;

constexpr const char* kTipTitle = "如何提升评分？";
constexpr const char* kTipText =
    "小说评分可以通过投入更多灵感，以及选择更新策略来提升；\n"
    "如果小说评分一直不理想，可以考虑完结小说（太监），提升自己写作能力，选择更好的主题题材搭配，重新开书来达到更好的分"
    "数；\n"
    "定一个小目标，达到6分，再定一个大的目标，达到8分~";

// A writer this poor is listed with the fortune of their daydreams.
constexpr std::int64_t kPenniless = 100;
constexpr std::int64_t kDaydreamFortune = 2'000'000'000;
// Must not exceed the number of medals WriterRangeTopSingleView holds, which is three.
constexpr int kMedalPlaces = 3;

// A missing book blanks the label, so a name from an earlier opening does not stay.
void ShowBookName(Text label, const std::vector<ShowBookData>& books, std::size_t index) {
    LanguageUtil::SetText(label, index < books.size() ? "《" + books[index].name + "》" : "", true);
}

}  // namespace

// Day, month and age are turned into one running day number, less that of the day before the
// start. Day 1 of month 1 at 20 gives 1 + 30 + 7200 - 7230 = 1; day 15 of month 3 at 21 gives 15 +
// 90 + 7560 - 7230 = 435.
int WiKiPanel::DaysPlayed(int day, int month, int age) {
    return day + month * kDaysInMonth + age * kDaysInYear - kFirstDayNumber;
}

// Expects the rivals from richest to poorest, because the first one with less money decides the
// place. With no rivals the player is not listed and the rows stay empty.
WiKiPanel::WealthRanking WiKiPanel::RankByWealth(const std::vector<std::string>& rivals, const std::string& name,
                                                 std::int64_t money) {
    WealthRanking ranking{.label = "未上榜"};
    // Steps through name and amount in pairs; a last name without an amount is dropped.
    for (std::size_t i = 0; i + 1 < rivals.size(); i += 2)
        ranking.rows.push_back({rivals[i], CommonUtil::ToInt32(rivals[i + 1])});
    // Only the listed amount is replaced. The search below compares the real money, so 80 against
    // rivals with 500, 200 and 50 gives place 3, though the row shows 2000000000.
    const RoleRank player{name, money <= kPenniless ? kDaydreamFortune : money};
    // The player stands before the first rival who has less; one who is poorer than all is not listed.
    const auto poorer = std::ranges::find_if(ranking.rows, [money](const RoleRank& row) { return row.Money < money; });
    if (poorer != ranking.rows.end()) {
        // The place is worked out before the insert, which invalidates the iterator. A rival with
        // exactly the player's money stays ahead, since only less counts as poorer.
        ranking.label = "作家榜 NO." + std::to_string(poorer - ranking.rows.begin() + 1);
        ranking.rows.insert(poorer, player);
    }
    return ranking;
}

void WiKiPanel::Init(int pageIndex) {
    openPageIndex = pageIndex;
    // Renaming may happen with the profile closed; the pooled profile still tells the main screen.
    EventCenter::AddListener<EventDef::OnRoleNameChanged>(this, [this] { OnRoleNameChanged(); });
}

void WiKiPanel::OnOpenIng() {
    SetPanelStyle(PanelStyle::Scale);
    // Removes cards and rows left from the last opening before any page is filled.
    Clear();
    AddBtnListener(
        btn_emptyClose, [this] { Close(); }, false);
    AddBtnListener(btn_close, [this] { Close(); });
    AddBtnListener(btn_rename, [] { PanelMgr::Instance().OpenPanel<RenamePanel>(PanelParentType::None); });
    AddBtnListener(btn_tip, [this] { OntipClick(); });
    AddBtnListener(btn_introTab, [this] { OnIntroClick(); });
    AddBtnListener(btn_rankTab, [this] { OnRankClick(); });
    // The older windows open over the profile; the hub's handlers play the click themselves.
    btn_finishedBooks.OnClick(WhileOpen(), CloseCreat::CreatFinshedBook);
    btn_bookRank.OnClick(WhileOpen(), CloseCreat::CreatBookrank);
    AddBtnListener(btn_roleMessage, [] { Scene::Find("RoleMessage").Get<RoleMessage>()->CreatWin(); });
    BlockTimeFlow();
    PanelBase::OnOpenIng();
    img_icon.SetSprite(PathConstant::GetGenderedRoleFolderPath() + "ui_touxiang");

    // Both tabs start hidden, and only page 0 brings one up; pages 1 and 2 just log an error.
    trans_intro.SetActive(false);
    trans_rank.SetActive(false);
    if (openPageIndex == kProfilePage) {
        OnIntroClick();
    } else if (openPageIndex == 1) {
        Log::Error("从主角头像进入的排名面板已经弃用了！");
    } else if (openPageIndex == 2) {
        Log::Error("从主角头像进入的作品面板已经弃用了！");
    }
}

void WiKiPanel::Clear() {
    PanelMgr::Instance().CloseAllSingle(trans_bookGrid);
    PanelMgr::Instance().CloseAllSingle(trans_rankGrid);
}

void WiKiPanel::OnRoleNameChanged() {
    txt_roleName.Set(Role::Name);
    // The main screen's label is changed only if it can be found.
    if (const Node mainName = Scene::Find("Canvas/UI").Search("txt_roleName")) Text(mainName).Set(Role::Name);
}

void WiKiPanel::OnIntroClick() {
    RoleManager& rules = RoleManager::Instance();
    trans_intro.SetActive(true);
    trans_rank.SetActive(false);
    btn_introTab.SetSelected(true);
    btn_rankTab.SetSelected(false);
    txt_roleName.Set(Role::Name);
    // The labels stand in the order of Role::skill. The loop runs to Role::skillCount, so that
    // must not exceed the four labels here.
    const Text skills[] = {txt_roleEnvirSkill, txt_roleRoleSkill, txt_roleStorySkill, txt_rolePenSkill};
    for (int i = 0; i < Role::skillCount; ++i) skills[i].Set(std::to_string(Role::skill[i]));
    txt_money.Set("资产：" + UIUtil::ShowBigCount(Main::Money()));
    txt_fans.Set(UIUtil::ShowBigCount(Arithmetic::Truncate64(Role::Fans)));
    txt_title.Set(CommonUtil::GetRoleTitleNameByFansNum(Role::Fans));
    img_headFrame.SetSprite(CommonUtil::GetRoleTitleHeadFrameByFansNum(Role::Fans));

    PanelMgr::Instance().ClearStars(trans_starGrid);
    PanelMgr::Instance().CreateStars(rules.GetSkillStarCount(), trans_starGrid, kStarIcons);

    const std::vector<ShowBookData> best = rules.GetBestFuFeiBook();
    ShowBookName(txt_representBook1, best, 0);
    ShowBookName(txt_representBook2, best, 1);
    // Adds up the words of the whole list, not just of the two books named above.
    std::int64_t words = 0;
    for (const ShowBookData& book : best) words += book.totalZi;
    txt_ziShu.Set(UIUtil::ShowBigCount(words));
    // Without a role object the starting age stands in, so the day count still works.
    const int age = Role::S ? Role::S->Age : Role::startingAge;
    txt_playTime.Set(std::to_string(DaysPlayed(Main::Day, Main::Moon, age)));
    ShowBooks();
}

// The serial first, then the finished books, the latest first.
void WiKiPanel::ShowBooks() {
    PanelMgr::Instance().CloseAllSingle(trans_bookGrid);
    const TheUpdateingBookItem* serial = TheUpdatingBook::Running();
    // A serial that has no name yet gets no card.
    if (serial && !serial->Name.empty())
        PanelMgr::Instance().OpenSingle<SingleBookIntroView>(ObjectPoolSingle::SingleBookIntroView, trans_bookGrid,
                                                             true, nullptr);
    const auto& finished = RoleDataModel::Instance().GetBookData().finishbookdatalist();
    // The list is walked from its end: three books open as 2, 1, 0. An empty list starts at -1 and
    // opens nothing. The card copies the record, so the pointer is needed only during the call.
    for (int i = finished.size() - 1; i >= 0; --i)
        PanelMgr::Instance().OpenSingle<SingleBookIntroView>(ObjectPoolSingle::SingleBookIntroView, trans_bookGrid,
                                                             false, &finished[i]);
    trans_noBook.SetActive(!TheUpdatingBook::Uploading && finished.empty());
    scroll_books.SetProgress(0);
}

void WiKiPanel::OntipClick() {
    PanelMgr::Instance().OpenPanel<BigTipsPanel>(PanelParentType::None, kTipTitle, kTipText);
}

void WiKiPanel::OnRankClick() {
    trans_intro.SetActive(false);
    trans_rank.SetActive(true);
    btn_introTab.SetSelected(false);
    btn_rankTab.SetSelected(true);
    PanelMgr& panels = PanelMgr::Instance();
    panels.CloseAllSingle(trans_rankGrid);

    static const std::vector<std::string> none;
    // If Rank::S is null, the empty list is used: the label says the player is not listed and no
    // rows appear.
    const WealthRanking ranking = RankByWealth(Rank::S ? Rank::S->rank.RoleRank : none, Role::Name, Main::Money());
    txt_rankLabel.Set(ranking.label);
    for (std::size_t i = 0; i < ranking.rows.size(); ++i) {
        const RoleRank& row = ranking.rows[i];
        const int place = static_cast<int>(i) + 1;
        // RankByWealth returns plain rows without marking the player's, so the row is recognised
        // by name.
        const bool isPlayer = row.Name == Role::Name;
        // Places 1 to 3 use the medal view and place 4 onward the common one.
        if (place <= kMedalPlaces) {
            panels.OpenSingle<WriterRangeTopSingleView>(ObjectPoolSingle::WriterRangeTopSingleView, trans_rankGrid, row,
                                                        place, isPlayer);
        } else {
            panels.OpenSingle<WriterRangeCommonSingleView>(ObjectPoolSingle::WriterRangeCommonSingleView,
                                                           trans_rankGrid, row, place, isPlayer);
        }
    }
}
