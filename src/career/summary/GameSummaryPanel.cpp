/*
 * Shows the five-year summary from a record kept in the role's save. The first time, each section
 * has SummaryRules evaluate its part of the record before drawing it; ShowFinal then marks the
 * record finished, grants the rewards and saves. On later openings the stored figures are drawn as
 * they are and nothing is granted again. Init must run before opening, and the reward popup waits
 * until the player confirms.
 */
#include "career/summary/GameSummaryPanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "career/summary/SummaryRules.h"
#include "config/DataTable.h"
#include "flow/saves/ArchiveMgr.h"
#include "records/RoleDataModel.h"
#include "rewards/items/ItemManager.h"
#include "shell/dialogs/GetAwardPanel.h"
#include "shell/display/UIUtil.h"
#include "shell/helpers/GenderedPaths.h"
#include "shell/helpers/RuleHelpers.h"
#include "shell/panels/PanelMgr.h"
#include "writing/details/BestBookIntroView.h"

REGISTER_COMPONENT(GameSummaryPanel);

namespace {

constexpr int kStarsInLine = 9;

// A figure from a save beyond a line of suns shows as that line, and one below nothing as none.
int Shown(int stars) {
    // Three lines of nine make 27, so 30 shows as 27 and -2 as 0.
    return std::clamp(stars, 0, 3 * kStarsInLine);
}
constexpr const char* kBestBookCard = "UIPanel/BestBookIntroView";

// An unknown site gives an empty name, so the sentence built around it still shows.
std::string SiteName(int siteId) {
    const BookNetSetting* site = DataTable::FindBookNet(siteId);
    return site ? site->name : "";
}

}  // namespace

void GameSummaryPanel::Init() {
    _awards.clear();
    RoleData::RoleInfo& role = RoleDataModel::Instance().GetRoleInfo();
    // Calling the mutable accessor is what creates the record; its result is not needed here.
    if (!role.has_summarydata()) role.mutable_summarydata();
}

// Refers to the live record inside the save, so whatever the evaluations write through it is what
// SaveArchive later stores.
RoleData::FiveYearSummaryData& GameSummaryPanel::Record() const {
    return *RoleDataModel::Instance().GetRoleInfo().mutable_summarydata();
}

// ShowFinal has to come last: it sets the finished flag, and the other three evaluate their parts
// only while that flag is unset. Clear comes before them so that stars and cards from an earlier
// opening do not pile up.
void GameSummaryPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    BlockTimeFlow();
    Clear();
    AddBtnListener(btn_confirmAndClose, [this] { ConfirmAndClose(); });
    ShowRole();
    ShowBook();
    ShowHouse();
    ShowFinal();
}

// Also drops a reward popup that was prepared but not shown.
void GameSummaryPanel::Clear() {
    PanelMgr& panels = PanelMgr::Instance();
    panels.CloseAllSingle(trans_bestBookSingle);
    for (const Node grid : {trans_grid_starOfRoleTitle, trans_grid_starOfBookBestFirstPrizeNet,
                            trans_grid_starOfHouseHoldSituation, trans_grid_starOfTotal}) {
        panels.ClearStars(grid);
    }
    showReward = {};
}

void GameSummaryPanel::ShowRole() {
    RoleData::FiveYearSummaryData& summary = Record();
    // Once finished, the record is a snapshot: fans gained or lost since then do not change what
    // is shown.
    if (!summary.fiveyearsummaryfinished()) SummaryRules::EvaluateRole(summary);
    img_headIcon.SetSprite(PathConstant::GetGenderedRoleFolderPath() + "ui_touxiang");
    img_roleTitleFrame.SetSprite(CommonUtil::GetRoleTitleHeadFrameByFansNum(static_cast<double>(summary.fans())));
    txt_roleName.Set(summary.rolename());
    txt_roleTitleName.Set("恭喜你成为了 " + summary.roletitlename() + " 的小说家");
    txt_roleFansNum.Set("拥有 " + UIUtil::ShowBigCount(summary.fans()) + " 名粉丝");
    PanelMgr::Instance().CreateStars(Shown(summary.roletitlestarnum()), trans_grid_starOfRoleTitle, kStarsInLine);
}

void GameSummaryPanel::ShowBook() {
    RoleData::FiveYearSummaryData& summary = Record();
    if (!summary.fiveyearsummaryfinished()) SummaryRules::EvaluateBooks(summary);
    txt_totalUploadBookNum.Set(fmt::format("你在5年里一共写了 {} 部作品", summary.booktotalnum()));
    if (summary.has_bestbook()) {
        const RoleData::FinishBookData& book = summary.bestbook();
        const auto& cast = book.curthemenoveldata().allcharacterdata();
        const std::string where = SiteName(book.netsettingid()) + " 连载的 《" + book.bookname() + "》";
        // Names the first character of the cast, or the book alone when the cast is empty.
        txt_bestFufeiBookNetName.Set(cast.empty() ? "你最受欢迎的作品角色来自 " + where
                                                  : "你最受欢迎的作品角色是在 " + where + " 中的 " +
                                                        CommonUtil::GetCharacterFullNameByNovelCharacterData(cast[0]));
        // The card is optional: without its template the text above still stands.
        if (Scene::HasTemplate(kBestBookCard)) {
            PanelMgr::Instance().OpenSingle<BestBookIntroView>(trans_bestBookSingle, false, &book);
        }
    } else {
        txt_bestFufeiBookNetName.Set("似乎你的每本作品都平平无奇");
    }
    txt_bestMovieDirectorName.Set("你与 " + summary.directorname() + " 合作的电影");
    txt_bestMovieName.Set("《" + summary.moviename() + "》");
    txt_bestMovieHighestPiaof.Set("获得了 " + UIUtil::ShowBigCount(summary.highestpiaof()) + " 票房");
    txt_directorFeedBack.Set(summary.directorcomment());
    // An empty icon name gives an empty path instead of a bare folder name.
    img_directorIcon.SetSprite(summary.directoricon().empty() ? "" : "ICON/directors/" + summary.directoricon());
    PanelMgr::Instance().CreateStars(Shown(summary.bookfirstprizenetstar()), trans_grid_starOfBookBestFirstPrizeNet,
                                     kStarsInLine);
}

void GameSummaryPanel::ShowHouse() {
    RoleData::FiveYearSummaryData& summary = Record();
    if (!summary.fiveyearsummaryfinished()) SummaryRules::EvaluateHouse(summary);
    img_house.SetSprite(summary.curlivinghouseicon().empty() ? "" : "ICON/item/" + summary.curlivinghouseicon());
    txt_totalEarnMoney.Set("你在五年内一共赚了 " + UIUtil::ShowBigCount(summary.totalearnedmoney()) + " 元");
    txt_curHouse.Set("你住进了 " + summary.curlivinghousename());
    // Owning no house gets its own sentence in place of a zero count and value.
    txt_holdHouseNum.Set(summary.holdhousenum() == 0
                             ? "你似乎不大喜欢买房，名下没有房产"
                             : fmt::format("名下拥有{}套房产，总价值： {}", summary.holdhousenum(),
                                           UIUtil::ShowBigCount(summary.housetotalvalue())));
    PanelMgr::Instance().CreateStars(Shown(summary.housestarnum()), trans_grid_starOfHouseHoldSituation, kStarsInLine);
}

// Draws the total, then grants what it earns on the first viewing. The unlock texts appear on the
// first difficulty alone, since that is where the next one is won.
void GameSummaryPanel::ShowFinal() {
    RoleDataModel& model = RoleDataModel::Instance();
    RoleData::FiveYearSummaryData& summary = Record();
    const int total = std::max(summary.totalstarnum(), 0);  // As a save holds it, when the summary was seen before.
    PanelMgr::Instance().CreateStars(Shown(total), trans_grid_starOfTotal, kStarsInLine);

    const bool firstDifficulty = model.GetRoleInfo().difficultyindex() == 0;
    const bool unlocks = SummaryRules::Unlocks(total);
    txt_starCount.SetActive(firstDifficulty);
    obj_succeedToUnlockedDff2.SetActive(firstDifficulty && unlocks);
    obj_failedToUnlockDff2.SetActive(firstDifficulty && !unlocks);
    if (firstDifficulty) txt_starCount.Set(SummaryRules::StarCountText(total));

    // One ticket for each star, from the full total and not the clamped one: 30 stars draw as 27
    // but give 30 tickets. Set before the early return, so it is filled on later viewings too.
    _awards = {AwardData(AwardType::Item, SummaryRules::kLotteryTicketId, static_cast<std::uint64_t>(total))};
    txt_rewardNum.Set(fmt::format("X{}", total));
    // Everything below happens once per record; without this return each viewing would grant the
    // tickets again.
    if (summary.fiveyearsummaryfinished()) return;

    // Set before the archive is saved, so the save that holds the tickets also holds the mark that
    // they were given.
    summary.set_fiveyearsummaryfinished(true);
    RoleData::PublicData& account = model.GetPublicData();
    // The unlock belongs to the account data and is only ever raised: an account that already has
    // this difficulty or a higher one keeps it and gets no new notice.
    if (firstDifficulty && unlocks && account.unlockedhighestdifficultyindex() < SummaryRules::kUnlockedDifficulty) {
        account.set_newdifficultyunlockedrecently(true);
        account.set_unlockedhighestdifficultyindex(SummaryRules::kUnlockedDifficulty);
    }
    ItemManager::Instance().GetItem(SummaryRules::kLotteryTicketId, static_cast<std::uint64_t>(total), true);
    ArchiveMgr::S->SaveArchive(ArchiveMgr::S->OpenArchiveNum, SummaryRules::kSaveReason, true);
    ArchiveMgr::S->SaveRestoredArchive();
    // Kept for ConfirmAndClose, so the popup does not cover the summary while it is being read.
    showReward = [this] {
        PanelMgr::Instance().OpenPanel<GetAwardPanel>(PanelParentType::TopPanel, AwardType::Item, _awards);
    };
}

void GameSummaryPanel::ConfirmAndClose() {
    // The exchange empties the callback before it runs, so a second confirm cannot open the popup
    // again. On a later viewing it is empty from the start and the panel just closes.
    if (showReward) std::exchange(showReward, {})();
    Close();
}
