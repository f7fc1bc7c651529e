/*
 * Works out the whole account of a film when the panel opens, then reveals it one step at a time.
 * Init has to come before opening, because InitShow derives its sums from the income stored there.
 * Update runs the steps on a timer, and their order matters: the star and heart steps fill in the
 * share change, the record line and the director's words that later steps show. The last step
 * brings up the button, and PayAndClose then pays the income and passes the result on to the
 * director's record.
 */
#include "career/movie/MovieSummaryPanel.h"

#include "career/movie/DirectorTerms.h"
#include "career/movie/MovieAccount.h"
#include "config/DataTable.h"
#include "flow/clock/Main.h"
#include "records/RoleDataModel.h"
#include "rewards/statistics/AchievementManager.h"
#include "rules/role/Role.h"
#include "shell/display/UIUtil.h"
#include "shell/effects/CommonParticleController.h"
#include "shell/panels/PanelMgr.h"
#include "shell/pools/ObjectPoolManager.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/PathConstant.h"

REGISTER_COMPONENT(MovieSummaryPanel);

namespace {

using MovieAccount::Record;

constexpr float kCountSeconds = 1;
constexpr float kPopSeconds = 0.25F;
constexpr float kStarSeconds = 0.3F;
constexpr float kHeartLossSeconds = 1;
constexpr int kStarsInGrid = 4;  // Past these, a star shows as a moon in the higher grid.
constexpr float kAwardScale = 0.85F;

const RoleData::MovieData& Movie() {
    return RoleDataModel::Instance().GetBookData().moviedata();
}

const RoleData::DirectorData& ChosenDirector() {
    return Movie().curdirectordata();
}

std::string Yuan(std::int64_t value) {
    return UIUtil::ShowBigCount(value) + "元";
}

}  // namespace

void MovieSummaryPanel::Init(int64_t authorIncome, const std::vector<AwardData>& rewards) {
    authorsIncome = authorIncome;
    awards = rewards;
}

void MovieSummaryPanel::OnOpenIng() {
    BlockTimeFlow();
    PanelBase::OnOpenIng();
    // The old stars and awards have to go before InitShow, which puts new stars into the same row.
    Clear();
    InitShow();
    AddBtnListener(btn_close, [this] { PayAndClose(); });
}

void MovieSummaryPanel::InitShow() {
    const RoleData::MovieData& movie = Movie();
    const RoleData::DirectorData& chosen = ChosenDirector();
    director = DataTable::FindDirectorDataById(chosen.directorid());

    movieTotalPiaof = MovieAccount::TotalBoxOffice(authorsIncome, movie.curmovieshare());
    movieBudget = movie.curmoviebudget();
    movieIncome = movieTotalPiaof - movieBudget;
    // Fixed once for the whole opening, so a star comment and a record comment are taken from the
    // same half of their columns.
    commentIndex = MovieAccount::CommentPart(movieIncome);
    roleShouru = authorsIncome;
    // fromNum is what the label shows and toNum is the goal, so the three sums start at zero and
    // wait for their step.
    shouruNum = {0, authorsIncome};
    investmentNum = {0, DirectorTerms::Investment(movie.curmovieshare(), movieBudget)};
    // Needs the investment from the line above and may be negative: an income of 300 against an
    // investment of 500 leaves -200.
    roleIncomeNum = {0, authorsIncome - investmentNum.toNum};
    const std::int64_t shareLimit = chosen.friendline() + DirectorTerms::kLicenceShare;
    // Both ends start equal, and AddHeart and TakeHeart move only toNum. If no heart changes, step
    // 5 shows the same percentage twice.
    investmentShareNum = {shareLimit, shareLimit};
    // Has to be empty at each opening, because SetDirectorLine keeps the first line it finds and
    // would otherwise repeat the last film's.
    directorLine.clear();
    showingIndex = 0;
    showTimer = 0;
    changedArray = {};
    moneyGot = false;

    txt_title.Set("《" + movie.name() + "》");
    txt_totalPiaof.Set(UIUtil::ShowBigCount(movieTotalPiaof));
    txt_budget.Set(UIUtil::ShowBigCount(movieBudget));
    txt_profit.Set(UIUtil::ShowBigCount(movieIncome));
    // Breaking even takes the second colour, in keeping with the loss comments chosen for a profit
    // of 0.
    txt_profit.SetColor(movieIncome > 0 ? Color::Rgb(0xD22F2F) : Color::Rgb(0x4C7CAF));
    img_director.SetSprite(director ? std::string("ICON/directors/") + director->icon : "");
    txt_directorName.Set(director ? director->name : "");
    PanelMgr::Instance().CreateStars(chosen.star(), trans_stars);
    // The row shows 0 to 5 hearts, whereas the share above uses friendline as it is stored.
    heartsShown = std::clamp(chosen.friendline(), 0, MovieAccount::kMostHearts);
    for (int heart = 0; heart < trans_hearts.ChildCount(); ++heart) {
        const Node icon = trans_hearts.Child(heart).Find("full");
        icon.SetActive(heart < heartsShown);
        icon.SetScale(1);
    }
    txt_dialog.Set("");
    for (const Node hidden :
         {obj_piaofLine, Node(txt_starChange), Node(txt_heartChange), Node(txt_shareChange), obj_dialog,
          Node(btn_close), Node(txt_shouru), Node(txt_investment), Node(txt_roleIncome)}) {
        hidden.SetActive(false);
    }
}

void MovieSummaryPanel::Update() {
    if (!IsOpen()) return;
    showTimer += Frame::Delta();
    // The timer restarts at zero for each step. At the default 0.6 seconds a count, which takes
    // one second, is still moving when the next step begins.
    if (showTimer >= intervalTime) {
        showTimer = 0;
        if (showingIndex < kSteps) RunStep(showingIndex++);
    }
    // The tweens change only the numbers; the labels are written from them here on every open
    // frame.
    txt_shouru.Set(Yuan(shouruNum.fromNum));
    txt_investment.Set(Yuan(investmentNum.fromNum));
    txt_roleIncome.Set(Yuan(roleIncomeNum.fromNum));
}

void MovieSummaryPanel::RunStep(int step) {
    // The step is marked before it runs, so a second call for it does nothing. That matters for
    // the star and heart steps, which add icons and move the share.
    if (std::exchange(changedArray[step], true)) return;
    switch (step) {
        case 0:
            return CountUp(shouruNum, txt_shouru);
        case 1:
            return CountUp(investmentNum, txt_investment);
        case 2:
            return CountUp(roleIncomeNum, txt_roleIncome);
        case 3:
            return StarStep();
        case 4:
            return HeartStep();
        case 5:
            // Has to come after step 4, which settles toNum.
            txt_shareChange.Set(fmt::format("{}%→{}%", investmentShareNum.fromNum, investmentShareNum.toNum));
            return txt_shareChange.SetActive(true);
        case 6:
            return PopIn(obj_piaofLine);
        case 7:
            return PopIn(obj_dialog);
        case 8:
            return AwardData::ShowAwardView(awards, trans_awards, kAwardScale);
        default:
            return PopIn(btn_close);
    }
}

void MovieSummaryPanel::CountUp(FromNumToNum& count, Text label) {
    label.SetActive(true);
    // The callback writes through the reference on later frames, so count has to be a member of
    // the panel and not a local.
    Tween::Count(WhileOpen(), 0, count.toNum, kCountSeconds, [&count](std::int64_t shown) { count.fromNum = shown; });
}

void MovieSummaryPanel::PopIn(Node shown) {
    shown.SetActive(true);
    shown.SetScale(0);
    Tween::Scale(shown, 1, kPopSeconds).SetEase(Ease::OutBack);
}

void MovieSummaryPanel::StarStep() {
    const RoleData::DirectorData& chosen = ChosenDirector();
    const DirectorRankSetting* rank = DataTable::FindDirectorRankByNetLevelOrStar(chosen.star());
    // Missing rows mean no star: without a director the limit equals his present star, and without
    // a rank the line equals the box office, so neither strict comparison in GainsAStar can hold.
    const int starLimit = director ? CommonUtil::ToInt32(director->starLimit) : chosen.star();
    const std::int64_t line = rank ? CommonUtil::ToInt64(rank->levelUpPiaofLine) : movieTotalPiaof;
    txt_starChange.SetActive(true);
    if (!MovieAccount::GainsAStar(chosen.star(), starLimit, line, movieTotalPiaof)) {
        txt_starChange.Set("+0");
        return;
    }
    txt_starChange.Set("+1");
    // Adds the icon only. The director's saved star is read here and not written.
    AddStar();
    if (director) SetDirectorLine(director->levelUpComment);
}

void MovieSummaryPanel::AddStar() {
    const bool higher = trans_stars.ChildCount() > kStarsInGrid;
    ObjectPoolManager& pools = ObjectPoolManager::Instance();
    const Node icon =
        higher ? pools.GetObjcectFromPool(ObjectPoolSingle::FitMoon, PathConstant::FitMoonPath, true, trans_higherStars)
               : pools.GetObjcectFromPool(ObjectPoolSingle::FitStar, PathConstant::FitStarPath, true, trans_stars);
    icon.SetName(higher ? "HigherStar" : "Star");
    icon.SetScale(0);
    Tween::Scale(icon, 1, kStarSeconds).SetEase(Ease::OutBack);
    // The row is laid out before the icon's world position is read, so that the sparkle lands
    // where the star ends up.
    icon.Parent().SettleLayout();
    const Node sparkle =
        pools.GetObjcectFromPool(ObjectPoolSingle::Particle_ShowStar, PathConstant::particle_showStar, true, node);
    sparkle.SetWorldPosition(icon.WorldPosition());
    sparkle.GetOrAdd<CommonParticleController>()->Init(CommonParticleType::ShowStar, false);
}

void MovieSummaryPanel::HeartStep() {
    const RoleData::DirectorData& chosen = ChosenDirector();
    // Compares with the director's high and low from before this film, which is why the record is
    // updated only in PayAndClose.
    const MovieAccount::HeartChange change =
        MovieAccount::Hearts(movieTotalPiaof, chosen.highestpiaof(), chosen.lowestpiaof(), movieIncome);
    // Shows the change before the row's limits: with four hearts lit, a new high at a profit reads
    // +2, yet AddHeart lights one and raises the share by one.
    txt_heartChange.Set(MovieAccount::HeartText(change.hearts));
    txt_heartChange.SetActive(true);
    for (int heart = 0; heart < change.hearts; ++heart) AddHeart();
    // One call is enough, since the only negative result of Hearts is -1.
    if (change.hearts < 0) TakeHeart();

    switch (change.record) {
        case Record::Higher:
            txt_piaofLineTitle.Set("历史票房突破新高！");
            txt_piaofLineValue.Set(UIUtil::ShowBigCount(chosen.highestpiaof()) + "\n→" + Yuan(movieTotalPiaof));
            if (director) SetDirectorLine(director->higherPiaofComment);
            break;
        case Record::Normal:
            txt_piaofLineTitle.Set("历史票房没有创新！");
            txt_piaofLineValue.Set(Yuan(movieTotalPiaof));
            if (director) SetDirectorLine(director->normalPiaofComment);
            break;
        case Record::Lower:
            txt_piaofLineTitle.Set("历史票房跌破新低！");
            txt_piaofLineValue.Set(UIUtil::ShowBigCount(chosen.lowestpiaof()) + "\n→" + Yuan(movieTotalPiaof));
            if (director) SetDirectorLine(director->lowerPiaofComment);
            break;
    }
    // Follows the switch because it stores directorLine, which may be set only there. It writes to
    // the player's record at this step, before the button is pressed.
    KeepBestMovie();
}

// A star gained speaks first; otherwise the record does.
void MovieSummaryPanel::SetDirectorLine(const std::string& column) {
    // If the star comment came out empty, the record comment still gets its turn.
    if (!directorLine.empty()) return;
    const RoleData::MovieData& movie = Movie();
    const DirectorTerms::Names names{Role::Name, movie.name(), movie.moviebooktypeid(), movie.moviebookthemeid()};
    // The names are filled in before the breaks are placed, since they change the length that
    // BreakLines measures.
    directorLine =
        MovieAccount::BreakLines(DirectorTerms::FillLine(MovieAccount::CommentLine(column, commentIndex), names));
    txt_dialog.Set(directorLine);
}

void MovieSummaryPanel::AddHeart() {
    // At either limit the share stays as it is too, so each step in the percentage matches a heart
    // lit on screen.
    if (heartsShown >= MovieAccount::kMostHearts || heartsShown >= trans_hearts.ChildCount()) return;
    ++investmentShareNum.toNum;
    // heartsShown is both the count of lit hearts and the index of the first unlit one: with three
    // lit, child 3 is next.
    const Node icon = trans_hearts.Child(heartsShown++).Find("full");
    PopIn(icon);
}

void MovieSummaryPanel::TakeHeart() {
    if (heartsShown <= 0) return;
    --investmentShareNum.toNum;
    const Node icon = trans_hearts.Child(--heartsShown).Find("full");
    Tween::Shake(icon, {6, 6}, kHeartLossSeconds);
    // The heart swells while it shakes, then is hidden at normal size. InitShow sets both again,
    // so a new opening does not depend on this callback.
    Tween::Scale(icon, 1.8F, kHeartLossSeconds).OnComplete(WhileOpen(), [icon] {
        icon.SetActive(false);
        icon.SetScale(1);
    });
}

void MovieSummaryPanel::KeepBestMovie() const {
    RoleData::RecordData& record = RoleDataModel::Instance().GetRecordData();
    RoleData::BestMovieData& best = *record.mutable_playerbestmovie();
    // A tie keeps the older film.
    if (best.highestpiaof() >= movieTotalPiaof) return;
    best.set_highestpiaof(movieTotalPiaof);
    best.set_directorid(ChosenDirector().directorid());
    best.set_directorcomment(directorLine);
    best.set_bookname(Movie().name());
}

void MovieSummaryPanel::PayAndClose() {
    // The flag lets the payment and the record update run once per opening, even if the button is
    // tapped again. The full author's income is paid; the investment is shown in the account but
    // not taken off here.
    if (!std::exchange(moneyGot, true)) {
        Main::AddMoney(std::exchange(roleShouru, 0));
        AchievementManager::Instance().ChangeProcess(TaskType::HighestPiaoFang, movieTotalPiaof);
        const RoleData::MovieData& movie = Movie();
        RoleDataModel::Instance().ResetDirecorHistoryPiaof(ChosenDirector().directorid(), movieTotalPiaof, movieIncome,
                                                           movie.name(), movie.moviebooktypeid());
    }
    Close();
}

void MovieSummaryPanel::Clear() {
    PanelMgr& panels = PanelMgr::Instance();
    panels.ClearStars(trans_stars);
    panels.ClearStars(trans_higherStars);
    AwardData::ClearAwardView(trans_awards);
}
