// The phone's page of one web site: two rankings of this month or the last, a carousel, and the recruitment page.
#include <optional>
#include <set>

#include "career/rankings/WriterRangeMoonCardSingleView.h"
#include "career/rankings/WriterRangeNewBookSingleView.h"
#include "config/DataTable.h"
#include "flow/phone/CellPhonePanel.h"
#include "flow/phone/SingleLunBoBookView.h"
#include "flow/phone/SingleRecruitView.h"
#include "flow/phone/SitePicks.h"
#include "records/RoleDataModel.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/notices/Tongzhi.h"
#include "shell/panels/PanelMgr.h"
#include "writing/serial/TheUpdateingBookItem.h"
#include "writing/serial/TheUpdatingBook.h"

namespace {

// Also the limit of the search for the player's own row: a book in place 21 or lower is not found
// and keeps unrankedPlace.
constexpr int kRowsShown = 20;
constexpr float kFrameSeconds = 0.1F;
constexpr float kTagStretchSeconds = 0.05F;
// As long as stretching and shrinking together, 0.05 + 0.05, so the tag is back to its usual width
// as it arrives.
constexpr float kTagMoveSeconds = 0.1F;

RoleData::BookData& Books() {
    return RoleDataModel::Instance().GetBookData();
}

// The id alone is not enough: with no upload going on, no book counts as running.
bool IsRunningBook(std::uint64_t onlyBookId) {
    return TheUpdatingBook::Uploading && onlyBookId == Books().bookonlyid();
}

// The player's own row, before the ranking is read: none when the book has no claim to it.
std::optional<MoonCardRangeData> OwnMoonCardEntry(int netId, bool thisMonth) {
    if (thisMonth) {
        const TheUpdateingBookItem* serial = TheUpdatingBook::Running();
        // This month's claim needs a running serial that is signed, on the very site whose page is
        // open. The null test comes first because the next one reads the serial.
        if (!serial || serial->Sign2 != SignStage::kSigned || netId != RoleManager::Instance().CurNetSettingId())
            return std::nullopt;
        // The place is provisional; ShowMonthMoonCardRank replaces the whole entry if it meets the
        // player's row in the list.
        return MoonCardRangeData{.range = unrankedPlace,
                                 .writerName = Role::Name,
                                 .bookName = serial->Name,
                                 .typeId = serial->TypeId,
                                 .fitId = serial->ThemeId,
                                 .count = Books().curmooncard(),
                                 .isRole = true,
                                 .isFinished = false};
    }
    // Last month is read from its own saved record, not from the running serial, so the entry
    // survives a change of book since then.
    if (!Books().has_rolelastmonthbook()) return std::nullopt;
    const RoleData::RoleLastMonthBook& last = Books().rolelastmonthbook();
    if (last.sign2() != SignStage::kSigned || last.netid() != netId) return std::nullopt;
    // The same book may still be running this month. Then isFinished is false and the row can be
    // shown at the foot; a book since ended or replaced is marked finished.
    return MoonCardRangeData{.onlyBookId = last.bookonlyid(),
                             .range = unrankedPlace,
                             .writerName = Role::Name,
                             .bookName = last.bookname(),
                             .typeId = last.booktype(),
                             .fitId = last.booktheme(),
                             .count = last.mooncardnum(),
                             .isRole = true,
                             .isFinished = !IsRunningBook(last.bookonlyid())};
}

// Works as OwnMoonCardEntry does, but RoleManager's checks for the new-book ranking decide the
// claim in place of the signing stage, and there is no ticket count to carry.
std::optional<NewBookRankSingleData> OwnNewBookEntry(int netId, bool thisMonth) {
    RoleManager& rules = RoleManager::Instance();
    if (thisMonth) {
        const TheUpdateingBookItem* serial = TheUpdatingBook::Running();
        if (!serial || !rules.CheckIfThisMonthBookAtNewBookRank() || netId != rules.CurNetSettingId())
            return std::nullopt;
        return NewBookRankSingleData{.range = unrankedPlace,
                                     .writerName = Role::Name,
                                     .bookName = serial->Name,
                                     .typeId = serial->TypeId,
                                     .themeId = serial->ThemeId,
                                     .isRole = true,
                                     .isFinished = false,
                                     .onlyBookId = Books().bookonlyid()};
    }
    if (!Books().has_rolelastmonthbook()) return std::nullopt;
    const RoleData::RoleLastMonthBook& last = Books().rolelastmonthbook();
    if (!rules.CheckIfLastMontBookAtNewBookRank() || last.netid() != netId) return std::nullopt;
    return NewBookRankSingleData{.range = unrankedPlace,
                                 .writerName = Role::Name,
                                 .bookName = last.bookname(),
                                 .typeId = last.booktype(),
                                 .themeId = last.booktheme(),
                                 .isRole = true,
                                 .isFinished = !IsRunningBook(last.bookonlyid()),
                                 .onlyBookId = last.bookonlyid()};
}

}  // namespace

// The order matters: old rows are cleared first, and curOpenNetId is set before
// OnMoonCardBtnClick, because ShowMonth takes the site from it. An id missing from the table still
// opens the page, with an empty name.
void CellPhonePanel::OpenNet(int netId) {
    if (netId == 0) {
        if (Tongzhi::S) Tongzhi::S->CreatTongzhi(kNoBookToast);
        return;
    }
    ClearNet();
    const BookNetSetting* site = DataTable::FindNetSetting(netId);
    txt_netName.Set(site ? site->name : "");
    curOpenNetId = netId;
    trans_site.SetActive(true);
    OnMoonCardBtnClick();
    ShowLunBo(netId);
}

// Leaves curOpenNetId as it is, so CurOpenNetId() goes on giving the last site opened.
void CellPhonePanel::CloseNet() {
    ClearNet();
    trans_site.SetActive(false);
}

// Shared by OpenNet, CloseNet and the phone's Clear. It empties the four grids and leaves the
// visibility of the page and its areas to the callers.
void CellPhonePanel::ClearNet() {
    PanelMgr& panels = PanelMgr::Instance();
    panels.CloseAllSingle(trans_rankGrid);
    panels.CloseAllSingle(trans_roleRank);
    panels.CloseAllSingle(trans_lunBoGrid);
    panels.CloseAllSingle(trans_recruitGrid);
}

// Choosing a ranking tab starts on this month, even if last month was being viewed before.
void CellPhonePanel::OnMoonCardBtnClick() {
    ShowMonth(true, true);
    SelectTab(SiteTab::MoonCard);
}

void CellPhonePanel::OnNewBookRankBtnClick() {
    ShowMonth(false, true);
    SelectTab(SiteTab::NewBook);
}

// The ranking rows stay in their hidden grids until ShowMonth or ClearNet empties them.
void CellPhonePanel::OnRecruitBtnClick() {
    trans_rankArea.SetActive(false);
    trans_recruitArea.SetActive(true);
    SelectTab(SiteTab::Recruit);
    ShowRecruit();
}

void CellPhonePanel::SelectTab(SiteTab tab) {
    // Both arrays follow the order of SiteTab, whose value is the index: Recruit is 2 and picks
    // btn_recruitTab and txt_recruitTab. A new tab has to be added at the same position in all
    // three, and to the loop's bound.
    const Button tabs[] = {btn_moonCardTab, btn_newBookTab, btn_recruitTab};
    const Text labels[] = {txt_moonCardTab, txt_newBookTab, txt_recruitTab};
    const int chosen = static_cast<int>(tab);
    for (int i = 0; i < 3; ++i) labels[i].SetColor(i == chosen ? redBtnColor : greyBtnColor);
    Tween::KillAll(img_tabFrame);
    // The frame slides sideways only: it takes x from the chosen tab and keeps its own height on
    // the screen.
    Tween::MoveWorld(img_tabFrame, {tabs[chosen].WorldPosition().x, img_tabFrame.WorldPosition().y}, kFrameSeconds);
}

// Serves both rankings and all four month buttons. It also brings the ranking area back after the
// recruitment page, which hides it.
void CellPhonePanel::ShowMonth(bool moonCardList, bool thisMonth) {
    trans_rankArea.SetActive(true);
    trans_recruitArea.SetActive(false);
    // The two ranking methods only add rows, so both grids are emptied here, or the last list
    // would stay above the new one.
    PanelMgr::Instance().CloseAllSingle(trans_rankGrid);
    PanelMgr::Instance().CloseAllSingle(trans_roleRank);
    trans_moonCardMonths.SetActive(moonCardList);
    trans_newBookMonths.SetActive(!moonCardList);
    ShowMonthTagMove(thisMonth ? trans_thisMonthAnchor : trans_lastMonthAnchor);
    if (moonCardList) {
        ShowMonthMoonCardRank(curOpenNetId, thisMonth);
    } else {
        ShowNewBookRank(curOpenNetId, thisMonth);
    }
    // Reset after the rows are in, so that a new list does not open at the scroll position of the
    // old one.
    scroll_rank.SetProgress(0);
}

// The tag stretches toward where it goes and settles there.
void CellPhonePanel::ShowMonthTagMove(Node target) {
    const float x = target.Position().x;
    // Already at the anchor, as when the month shown is chosen again, the tag has no reason to
    // stretch.
    if (x == img_monthTag.Position().x) return;
    const float height = img_monthTag.Size().y;
    Tween::KillAll(img_monthTag);
    // With the default widths the tag goes from 57 to 100 and back to 57. The second resize starts
    // only when the first completes, while the move below runs alongside both.
    Tween::Resize(img_monthTag, {maxTagwidth, height}, kTagStretchSeconds).OnComplete(WhileOpen(), [this, height] {
        Tween::Resize(img_monthTag, {curTagWidth, height}, kTagStretchSeconds);
    });
    Tween::MoveX(img_monthTag, x, kTagMoveSeconds);
}

void CellPhonePanel::ShowMonthMoonCardRank(int netId, bool thisMonth) {
    std::optional<MoonCardRangeData> own = OwnMoonCardEntry(netId, thisMonth);
    // Noted before the loop, because the loop can give own a value even when the book had no
    // claim, and that alone must not bring up the separate row.
    const bool claimed = own.has_value();
    const std::vector<MoonCardRangeData> list = RoleManager::Instance().GetMoonCardRankData(netId, thisMonth);
    for (std::size_t i = 0; i < list.size() && i < kRowsShown; ++i) {
        // The list's row carries the real place, so it takes over from the provisional entry: a
        // running book at index 4 brings that row's place with it. A finished book of the player's
        // is passed over here and does not displace the running one.
        if (list[i].isRole && !list[i].isFinished) own = list[i];
        PanelMgr::Instance().OpenSingle<WriterRangeMoonCardSingleView>(ObjectPoolSingle::WriterRangeMoonCardSingleView,
                                                                       trans_rankGrid, list[i]);
    }
    // The row at the foot is for a book still being uploaded. Testing claimed first also makes
    // reading own valid, since the loop replaces its value but never empties it.
    if (claimed && TheUpdatingBook::Uploading && !own->isFinished)
        PanelMgr::Instance().OpenSingle<WriterRangeMoonCardSingleView>(ObjectPoolSingle::WriterRangeMoonCardSingleView,
                                                                       trans_roleRank, *own);
}

// Follows the same steps as ShowMonthMoonCardRank, with the new-book entry and list.
void CellPhonePanel::ShowNewBookRank(int netId, bool thisMonth) {
    std::optional<NewBookRankSingleData> own = OwnNewBookEntry(netId, thisMonth);
    const bool claimed = own.has_value();
    const std::vector<NewBookRankSingleData> list = RoleManager::Instance().GetNewBookRankData(netId, thisMonth);
    for (std::size_t i = 0; i < list.size() && i < kRowsShown; ++i) {
        if (list[i].isRole) own = list[i];
        PanelMgr::Instance().OpenSingle<WriterRangeNewBookSingleView>(ObjectPoolSingle::WriterRangeNewBookSingleView,
                                                                      trans_rankGrid, list[i]);
    }
    // As in the other ranking, claimed guards the reading of own and a finished book gets no
    // separate row.
    if (claimed && TheUpdatingBook::Uploading && !own->isFinished)
        PanelMgr::Instance().OpenSingle<WriterRangeNewBookSingleView>(ObjectPoolSingle::WriterRangeNewBookSingleView,
                                                                      trans_roleRank, *own);
}

// Last month's winner, then a new book and a featured one, never by a writer already shown.
void CellPhonePanel::ShowLunBo(int netId) {
    RoleManager& rules = RoleManager::Instance();
    const auto open = [this](const std::string& book, const std::string& writer, int themeId, LunBoKind kind) {
        PanelMgr::Instance().OpenSingle<SingleLunBoBookView>(ObjectPoolSingle::SingleLunBoBookView, trans_lunBoGrid,
                                                             book, writer, themeId, kind);
    };
    // Gathers the writers of the cards opened so far and is handed to each Pick, so the order of
    // the three steps decides who is left to choose from.
    std::set<std::string> shown;
    const std::vector<MoonCardRangeData> lastMonth = rules.GetMoonCardRankData(netId, false);
    // A site may have no ranking for last month, and front() must not be called on an empty list.
    // The card is then left out and the set is still empty for the next pick.
    if (!lastMonth.empty()) {
        const MoonCardRangeData& hottest = lastMonth.front();
        open(hottest.bookName, hottest.writerName, hottest.fitId, LunBoKind::LastMonthHot);
        shown.insert(hottest.writerName);
    }
    if (const auto pushed = SitePicks::Pick(rules.GetNewBookRankData(netId, true), shown)) {
        open(pushed->bookName, pushed->writerName, pushed->themeId, LunBoKind::NewBookPushed);
        shown.insert(pushed->writerName);
    }
    // The last pick, so its writer need not be added to the set. A pick that finds nothing opens
    // no card, and the carousel has fewer than three.
    if (const auto featured = SitePicks::Pick(rules.GetMoonCardRankData(netId, true), shown))
        open(featured->bookName, featured->writerName, featured->fitId, LunBoKind::Featured);
}

void CellPhonePanel::ShowRecruit() {
    // Choosing the tab again comes straight here without ClearNet, so the sections shown before
    // have to go first.
    PanelMgr::Instance().CloseAllSingle(trans_recruitGrid);
    const std::vector<SitePicks::RecruitSection> sections =
        SitePicks::RecruitSections(DataTable::FindRecruitSettingByNetId(curOpenNetId));
    // Set both ways each time, so the notice disappears again when a site with sections follows
    // one without.
    txt_noRecruit.SetActive(sections.empty());
    for (const SitePicks::RecruitSection& section : sections)
        PanelMgr::Instance().OpenSingle<SingleRecruitView>(ObjectPoolSingle::SingleRecruitView, trans_recruitGrid,
                                                           section.title, section.icons, section.smallTitles,
                                                           section.contents);
    scroll_recruit.SetProgress(0);
}
