/*
 * Lets the player pick a director, set an investment with the slider and confirm both. Init
 * gathers the rows and resets the choice, then OnOpenIng builds the groups of seats and hooks up
 * the controls. A tapped seat reports to OnDirectorChosen, and FreshShow redraws the details from
 * that director's terms. The slider keeps `curShare` and `investmentMoney` up to date; OnConfirm
 * checks them and SaveDirectorData writes them to the book's movie record. DirectorTerms holds the
 * arithmetic and the rule of acceptance.
 */
#include "career/movie/DirectorChoosePanel.h"

#include <algorithm>

#include "career/movie/DirectorGroupSingleView.h"
#include "career/movie/DirectorSingleView.h"
#include "career/movie/DirectorTerms.h"
#include "flow/clock/Main.h"
#include "records/RoleDataModel.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/display/UIUtil.h"
#include "shell/guides/Guide.h"
#include "shell/notices/Tongzhi.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/Utf8.h"
#include "writing/hub/CloseCreat.h"
#include "writing/serial/TheUpdatingBook.h"

REGISTER_COMPONENT(DirectorChoosePanel);

namespace {

using CommonUtil::ToInt32;
using CommonUtil::ToInt64;

// The most rows handed to one group view.
constexpr int kSeatsInGroup = 4;
constexpr int kAlignLeft = 1;
constexpr float kLineAlpha = 0.9F;
constexpr float kLineStaysSeconds = 1.8F;
constexpr float kLineFadesSeconds = 0.2F;

const char* const kIntroduction =
    "　　你的小说IP授权会使你拥有电影票房5%的基础分成,可以通过投资来增加分成比例,但需要承担亏损的风险;\n"
    "　　你在几级网站写作的作品作品的IP价值就为几星;\n"
    "　　导演咖位高于你的IP价值，则该导演可能不会选择与你合作; \n"
    "　　票房高于导演最低票房且电影票房大于你的成本则导演会增加好感度，反之则减少;\n"
    "　　刷新导演的最高票房有可能提升导演的咖位;\n"
    "　　即使当前作品不是导演的擅长作品,但是如果票房刷新了导演的最高票房也会刷新导演的擅长电影;\n";

// The standing is kept as text in the table's columns, so it is parsed at each use.
int Friendline(const DirectorSetting& director) {
    return ToInt32(director.initFriendline);
}

int Star(const DirectorSetting& director) {
    return ToInt32(director.initStar);
}

DirectorTerms::Names BookNames() {
    const TheUpdateingBookItem* serial = TheUpdatingBook::Running();
    // The type and theme stay 0 and the film's name empty when no serial runs.
    if (!serial) return {Role::Name};
    return {Role::Name, serial->Name, serial->TypeId, serial->ThemeId};
}

}  // namespace

std::vector<DirectorSetting> DirectorChoosePanel::DisplayRows() {
    std::vector<DirectorSetting> rows;
    for (const RoleData::DirectorData& record : RoleDataModel::Instance().GetRecordData().directordata()) {
        const DirectorSetting* table = DataTable::FindDirectorDataById(record.directorid());
        // A saved director who is no longer in the table gets no seat.
        if (!table) continue;
        // A copy of the table row, so that the saved standing can replace its "init" columns
        // without changing the table.
        DirectorSetting row = *table;
        row.initStar = std::to_string(record.star());
        row.initSpeciality = record.speciality();
        row.initLowestPiaof = std::to_string(record.lowestpiaof());
        row.initHighestPiaof = std::to_string(record.highestpiaof());
        row.initFriendline = std::to_string(record.friendline());
        row.initRName = record.rname();
        rows.push_back(std::move(row));
    }
    // Lowest star first, compared as numbers and not as text; directors with equal stars keep
    // their saved order.
    std::ranges::stable_sort(rows, {}, Star);
    return rows;
}

void DirectorChoosePanel::Init() {
    directorSettings = DisplayRows();
    // The pointer goes into the vector just replaced, so it must be dropped here. Nothing else in
    // this class changes that vector, which keeps a later choice valid.
    curChosenDirectorData = nullptr;
    curChosenSingle = nullptr;
    // The slider holds a percentage of the share on offer, not the share itself.
    slider_investment.SetRange(0, 100);
    slider_investment.SetValue(0, false);
    minShare = 0;
    maxShare = 0;
    curBudget = 0;
    // With the largest share and the budget at 0, this clears the figures of an earlier choice.
    ShowInvestmentAndShare(0);
}

void DirectorChoosePanel::OnOpenIng() {
    BlockTimeFlow();
    PanelBase::OnOpenIng();
    // Removes the seats and stars of an earlier opening before new ones are added.
    Clear();
    GenerateDirectorGroups();
    AddBtnListener(btn_confirm, [this] { OnConfirm(); });
    AddBtnListener(btn_introduce, [this] { Introduce(); });
    slider_investment.OnChanged(WhileOpen(), [this](float value) { ShowInvestmentAndShare(value); });
    InitShow();
}

void DirectorChoosePanel::GenerateDirectorGroups() {
    // Takes the rows four at a time: ten directors make groups of 4, 4 and 2, and none make no
    // group. The std::min stops the last slice at the end of the rows.
    for (size_t first = 0; first < directorSettings.size(); first += kSeatsInGroup) {
        const auto begin = directorSettings.begin() + static_cast<std::ptrdiff_t>(first);
        const auto end = directorSettings.begin() +
                         static_cast<std::ptrdiff_t>(std::min(first + kSeatsInGroup, directorSettings.size()));
        PanelMgr::Instance().OpenSingle<DirectorGroupSingleView>(trans_groups, std::vector(begin, end), this);
    }
}

// The state with nobody chosen. FreshShow also falls back to it when the chosen director has no
// row.
void DirectorChoosePanel::InitShow() {
    obj_details.SetActive(false);
    obj_empty.SetActive(true);
    img_director.SetSprite("");
    for (const Text text : {txt_directorName, txt_speciality, txt_budget, txt_piaofRange, txt_bestFilm, txt_motto}) {
        text.Set("");
    }
    ShowInvestment(false);
    obj_dialog.SetActive(false);
    btn_confirm.SetFlag("grey", true);
    Guide::S->GuideCharge(GuideId::FirstShowDirectorChoosePanel);
}

void DirectorChoosePanel::Clear() {
    ShowHearts(0);
    PanelMgr::Instance().ClearStars(trans_stars);
    PanelMgr::Instance().CloseAllSingle(trans_groups);
}

bool DirectorChoosePanel::Accepts(const DirectorSetting& director) const {
    // The seats, the confirm button and OnConfirm all ask here, so they agree on who refuses. The
    // site level is read at each call.
    return DirectorTerms::Accepts(RoleManager::Instance().CurNetLevel(), Star(director), ToInt32(director.directorId),
                                  Friendline(director));
}

void DirectorChoosePanel::OnDirectorChosen(DirectorSingleView* view) {
    // A second tap on the same seat changes nothing, so the slider keeps its place and the
    // director does not speak again.
    if (view == curChosenSingle) return;
    // Only one seat is marked at a time; the new one has marked itself before calling.
    if (curChosenSingle && curChosenSingle->IsOpen()) curChosenSingle->SetChosen(false);
    curChosenSingle = view;
    // Looks up the panel's own row by id instead of pointing into the view, whose copy lasts only
    // as long as the view.
    const auto found = std::ranges::find(directorSettings, view->director.directorId, &DirectorSetting::directorId);
    curChosenDirectorData = found == directorSettings.end() ? nullptr : &*found;
    FreshShow();
    Guide::S->GuideCharge(GuideId::FirstPrechooseDirector);
}

void DirectorChoosePanel::FreshShow() {
    ShowHearts(0);
    PanelMgr::Instance().ClearStars(trans_stars);
    if (!curChosenDirectorData) return InitShow();
    const DirectorSetting& director = *curChosenDirectorData;
    obj_details.SetActive(true);
    obj_empty.SetActive(false);

    const bool accepts = Accepts(director);
    // A refusing director can still be looked at: his details and answer show, but the button is
    // grey and the investment is hidden.
    btn_confirm.SetFlag("grey", !accepts);
    ShowInvestment(accepts);
    ShowLine(director);

    minShare = 0;
    // Set before the share is worked out below, as are the slider and the budget. Otherwise the
    // new director would show figures from the previous one's terms.
    maxShare = DirectorTerms::MostShare(Friendline(director));
    txt_minShare.Set(Arithmetic::ToText(minShare) + "%");
    txt_maxShare.Set(Arithmetic::ToText(maxShare) + "%");
    slider_investment.SetValue(0, false);
    curBudget = DirectorTerms::Budget(Star(director), director);
    ShowInvestmentAndShare(slider_investment.Value());

    ShowHearts(Friendline(director));
    PanelMgr::Instance().CreateStars(Star(director), trans_stars);
    img_director.SetSprite("ICON/directors/" + director.icon);
    txt_directorName.Set(director.name);
    const TheUpdateingBookItem* serial = TheUpdatingBook::Running();
    // -1 stands for no serial.
    txt_speciality.Set(DirectorTerms::SpecialityText(director.initSpeciality, serial ? serial->TypeId : -1));
    txt_budget.Set(std::to_string(curBudget));
    txt_piaofRange.Set(UIUtil::ShowBigCount(ToInt64(director.initLowestPiaof)) + "~" +
                       UIUtil::ShowBigCount(ToInt64(director.initHighestPiaof)));
    txt_bestFilm.Set("《" + director.initRName + "》");
    txt_motto.Set(director.motto);
}

// His answer shows for a moment in a bubble, then fades.
void DirectorChoosePanel::ShowLine(const DirectorSetting& director) {
    const std::string& answers =
        DirectorTerms::Answer(director, RoleManager::Instance().CurNetLevel(), Star(director), Friendline(director));
    // A fade still running from the previous director would otherwise go on to hide the new
    // bubble.
    Tween::KillAll(obj_dialog);
    if (answers.empty()) return obj_dialog.SetActive(false);
    // One of the lines is picked at random.
    const std::vector<std::string> lines = Utf8::Split(answers, '|');
    txt_dialog.Set(DirectorTerms::FillLine(lines[Random::Range(0, static_cast<int>(lines.size()))], BookNames()));
    obj_dialog.SetActive(true);
    obj_dialog.SetAlpha(kLineAlpha);
    // The slight rise from 0.9 to 1 serves as the waiting time: the bubble stays for 1.8 seconds,
    // then fades within 0.2.
    Tween::Fade(obj_dialog, 1, kLineStaysSeconds).OnComplete(WhileOpen(), [this] {
        Tween::Fade(obj_dialog, 0, kLineFadesSeconds);
    });
}

void DirectorChoosePanel::ShowInvestment(bool shown) const {
    obj_investment.SetActive(shown);
    obj_noInvestment.SetActive(!shown);
}

void DirectorChoosePanel::ShowHearts(int hearts) const {
    for (int heart = 0; heart < trans_hearts.ChildCount(); ++heart) {
        // The first `hearts` children are filled; 0 empties them all, and a number above the child
        // count fills them all.
        trans_hearts.Child(heart).Find("full").SetActive(heart < hearts);
    }
}

// For a director with 3 hearts the largest share is 8. The slider at 50 then buys 4 per cent,
// shown as 9 with the licence's 5, and costs 40000 of a budget of 1000000.
void DirectorChoosePanel::ShowInvestmentAndShare(float percent) {
    curShare = DirectorTerms::BoughtShare(percent, maxShare);
    txt_share.Set(DirectorTerms::ShareText(curShare));
    // Costs only the bought share; the licence's part is free.
    investmentMoney = DirectorTerms::Investment(curShare, curBudget);
    txt_investment.Set(fmt::format("投资剧组：小说授权+{}元", investmentMoney));
}

void DirectorChoosePanel::Introduce() const {
    PanelMgr::Instance().OpenTipsHint("说明", kIntroduction, true, kAlignLeft);
}

void DirectorChoosePanel::OnConfirm() {
    if (!curChosenDirectorData) return Tongzhi::S->CreatTongzhi("请选择一个导演！");
    // Tested here as well, since the grey flag is not what stops a refused choice.
    if (!Accepts(*curChosenDirectorData)) return Tongzhi::S->CreatTongzhi("该导演拒绝了您的剧本！");
    // Having exactly the sum is enough. Nothing is taken until the question is answered.
    if (Main::Money() < investmentMoney) return Tongzhi::S->CreatTongzhi("没有足够的金钱投资！");
    const std::string question = investmentMoney == 0
                                     ? "确定要在没有额外投资的情况下选择该导演吗？"
                                     : fmt::format("确定要消耗{}元投资并选择该导演吗？", investmentMoney);
    PanelMgr::Instance().OpenCommonHint(question, "提示", [this] { SaveDirectorData(); });
}

void DirectorChoosePanel::SaveDirectorData() {
    // Runs from the answer to the question, so the panel and the choice are tested again.
    if (!IsOpen() || !curChosenDirectorData) return;
    const int directorId = ToInt32(curChosenDirectorData->directorId);
    RoleData::DirectorData* record = RoleDataModel::Instance().FindDirectorDataById(directorId);
    // Checked before the payment, so a missing record costs nothing.
    if (!record) return Log::Error("并没有id为{}的导演！", directorId);

    Main::SubMoney(investmentMoney);
    RoleData::MovieData& movie = *RoleDataModel::Instance().GetBookData().mutable_moviedata();
    *movie.mutable_curdirectordata() = *record;
    // The record above is copied, so the movie keeps the director's standing as it was when he was
    // chosen.
    const TheUpdateingBookItem* serial = TheUpdatingBook::Running();
    const int typeId = serial ? serial->TypeId : 0;
    movie.set_isdirectorspeciality(Utf8::Contains(curChosenDirectorData->initSpeciality, std::to_string(typeId)));
    movie.set_curmovieshare(curShare);
    movie.set_curmoviebudget(curBudget);
    // Without a serial the movie's type, theme and name stay as they were.
    if (serial) {
        movie.set_moviebooktypeid(serial->TypeId);
        movie.set_moviebookthemeid(serial->ThemeId);
        movie.set_name(serial->Name);
    }
    Close();
    CloseCreat::ColseEmail();
}
