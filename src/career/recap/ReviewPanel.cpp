/*
 * Plays back a sale or an auction as a timed sequence. Init must come first: it fills the texts,
 * the counters and the notice pages, and hides each part that a step will reveal. Update then
 * advances the step index at a fixed interval, and RunStep looks up what that index means for the
 * kind of event. Tweens move the counters while ShowCounts copies them into the visible texts
 * every frame. OnClose pays the money and sends the editor's notice.
 */
#include "career/recap/ReviewPanel.h"

#include "career/recap/RecapVerdicts.h"
#include "flow/clock/Main.h"
#include "records/RoleDataModel.h"
#include "shell/display/UIUtil.h"
#include "shell/notices/EventMake.h"
#include "shell/util/SettingIdConstant.h"
#include "writing/chooser/Book.h"
#include "writing/serial/TheUpdatingBook.h"

REGISTER_COMPONENT(ReviewPanel);

namespace {

constexpr float kCountSeconds = 1;
constexpr float kRewardScale = 0.85F;

// The display steps of each kind, by number; later numbers show the close button.
enum class ShowStep { Nothing, Expected, Actual, AddedAndTotal, Evaluation, CloseButton };

// Maps a step index to what appears then. The Nothing entries are pauses that let the part before
// them finish. An index past the end of the table gives CloseButton, so at 0.6 seconds a step the
// button comes at about 3.6 seconds for sales (index 6) and 3 for auctions (index 5).
ShowStep StepOf(ReviewType type, int index) {
    using enum ShowStep;
    static constexpr ShowStep sales[] = {Nothing, Expected, Actual, AddedAndTotal, Nothing, Evaluation};
    static constexpr ShowStep auction[] = {Nothing, Expected, Actual, Nothing, Evaluation};
    if (type == ReviewType::Sales) return index < std::ssize(sales) ? sales[index] : CloseButton;
    return index < std::ssize(auction) ? auction[index] : CloseButton;
}

// Sums the rewards whose id is the money item. Other rewards are shown in the grid but add nothing
// to what OnClose pays.
std::int64_t MoneyOf(const std::vector<AwardData>& rewards) {
    std::int64_t money = 0;
    for (const AwardData& reward : rewards) {
        if (reward.awardId == SettingIdConstant::moneyId) money += static_cast<std::int64_t>(reward.awardCount);
    }
    return money;
}

}  // namespace

// Resets all the state that the steps rely on, so a panel can be filled again. Without a running
// serial the name is empty and the sale figures are 0.
void ReviewPanel::Init(ReviewType type, int64_t expected, int64_t result, const std::vector<AwardData>& rewards,
                       bool computerBidderWon) {
    reviewType = type;
    awardGetList = rewards;
    trans_sales.SetActive(false);
    trans_auction.SetActive(false);
    tongzhiContent.clear();
    tongzhiContent1.clear();

    const TheUpdateingBookItem* serial = TheUpdatingBook::Running();
    const std::string name = serial ? serial->Name : "";
    if (type == ReviewType::Sales) {
        // E_Sale has already called AddChuBanNum by the time it opens this panel, so the count is
        // used here without adding one.
        const int volume = RoleDataModel::Instance().GetBookData().chubannum();
        const std::string volumeText = UIUtil::ChangeArabicToChinese(std::int64_t{volume});
        const std::int64_t sold = serial ? serial->San[TheUpdateingBookItem::kSaleCopies] : 0;
        const std::int64_t total = serial ? serial->Shourus[IncomeSlot::kPrint] : 0;
        txt_title.Set("签售会回顾！");
        txt_bookNum.Set("-第" + volumeText + "册");
        txt_tips.Set("接下来5天,会持续发售!获得版税分成!");
        unitStr = "册";
        trans_sales.SetActive(true);
        exceptedNum = {0, expected};
        // For a sale the result is the number of copies gone from the pile, not the sales; the
        // sales are read from the serial.
        soldOut = static_cast<int>(result);
        actualNum = {0, sold};
        // The serial's print income already includes this sale, so the total counts up from the
        // income before it: with 5000 in all and 1200 sold now, it runs from 3800 to 5000.
        totalNum = {total - sold, total};
        // CountUp and ShowAddedAndTotal skip a text that is already active, so these have to start
        // hidden for their steps to run.
        for (const Node text : {txt_saleExpected, txt_saleActual, txt_saleTotal, txt_saleAdded}) text.SetActive(false);

        const RecapVerdicts::Verdict verdict = RecapVerdicts::OfSale(soldOut);
        const std::string first =
            "《" + name + "》第" + volumeText + "册的首发销量已经出炉了！\n总共卖出了" + std::to_string(sold) + "本！";
        tongzhiContent = tongzhiContent1 = {first, verdict.remark};
    } else {
        txt_title.Set("拍卖会回顾！");
        txt_bookNum.Set("");
        txt_tips.Set("一本书的电视剧改编版权只能拍卖一次哦!");
        unitStr = "元";
        trans_auction.SetActive(true);
        exceptedNum = {0, expected};
        actualNum = {0, result};
        auctionWin = computerBidderWon;
        for (const Node text : {txt_aucExpected, txt_aucActual}) text.SetActive(false);
        // Two pages for each gender: the verdict on the price, then what followed the auction. The
        // notice gets both sets when the panel closes.
        tongzhiContent = {RecapVerdicts::OfAuction(expected, result, false).remark,
                          RecapVerdicts::AfterAuction(computerBidderWon, false)};
        tongzhiContent1 = {RecapVerdicts::OfAuction(expected, result, true).remark,
                           RecapVerdicts::AfterAuction(computerBidderWon, true)};
    }
    txt_bookName.Set("《" + name + "》");
    img_type.SetSprite(serial ? Book::TypeSprite(serial->TypeId) : "");
    img_theme.SetSprite(serial ? Book::FitSprite(serial->ThemeId) : "");
    txt_evaluation.SetActive(false);
    txt_evaluationDes.SetActive(false);
    showTimer = 0;
    showingIndex = 0;
    moneyHasPaid = false;
    btn_close.SetActive(false);
}

// Any other type leaves before the flow of time is blocked.
void ReviewPanel::OnOpenIng() {
    // Only sales and auctions are looked back on.
    if (reviewType != ReviewType::Sales && reviewType != ReviewType::Auctions) return Closed();
    AwardData::ClearAwardView(trans_grid);
    BlockTimeFlow();
    PanelBase::OnOpenIng();
}

// Ends the tweens that this panel owns. Their callbacks write to its counters and texts, so they
// must not outlive the opening.
void ReviewPanel::Clear() {
    AwardData::ClearAwardView(trans_grid);
    Tween::KillAll(this);
}

// The index is raised before the step runs, so entry 0 of each table is never played and the first
// part appears after one full interval.
void ReviewPanel::Update() {
    showTimer += Frame::Delta();
    if (showTimer >= intervalTime) {
        showTimer = 0;
        RunStep(++showingIndex);
    }
    // Comes after the step, so a text that was just revealed gets its number in the same frame.
    ShowCounts();
}

// Writes the current value of each counter into its text if that text is visible. The tweens
// change the numbers and leave the texts to this method. txt_saleAdded is not among them, as it is
// set once.
void ReviewPanel::ShowCounts() const {
    const auto show = [this](Text text, const FromNumToNum& count) {
        if (text.IsActive()) text.Set(UIUtil::ShowBigCount(count.fromNum) + unitStr);
    };
    if (reviewType == ReviewType::Sales) {
        show(txt_saleExpected, exceptedNum);
        show(txt_saleActual, actualNum);
        show(txt_saleTotal, totalNum);
    } else {
        show(txt_aucExpected, exceptedNum);
        show(txt_aucActual, actualNum);
    }
}

void ReviewPanel::RunStep(int index) {
    const bool sales = reviewType == ReviewType::Sales;
    switch (StepOf(reviewType, index)) {
        case ShowStep::Nothing:
            break;
        case ShowStep::Expected:
            CountUp(sales ? txt_saleExpected : txt_aucExpected, exceptedNum);
            break;
        case ShowStep::Actual:
            CountUp(sales ? txt_saleActual : txt_aucActual, actualNum);
            break;
        case ShowStep::AddedAndTotal:
            ShowAddedAndTotal();
            break;
        case ShowStep::Evaluation:
            ShowEvaluation();
            break;
        case ShowStep::CloseButton:
            ShowCloseButton();
            break;
    }
}

// Reveals the text and starts its counter. The active check keeps a second call from starting
// another tween on the same number.
void ReviewPanel::CountUp(Text text, FromNumToNum& count) {
    if (text.IsActive()) return;
    text.SetActive(true);
    // The callback holds a reference, so the counter must be a member and not a local. It moves
    // fromNum alone; toNum keeps the final value, which ShowEvaluation and ShowAddedAndTotal read.
    Tween::Count(this, count.fromNum, count.toNum, kCountSeconds, [&count](std::int64_t n) { count.fromNum = n; });
}

// The added sales pop in first, growing to 1.2 and settling at 1 within 0.3 seconds; the total
// starts to count after that.
void ReviewPanel::ShowAddedAndTotal() {
    if (txt_saleTotal.IsActive()) return;
    txt_saleTotal.SetActive(true);
    txt_saleAdded.SetActive(true);
    txt_saleAdded.Set("+" + UIUtil::ShowBigCount(actualNum.toNum));
    txt_saleAdded.SetScale(0);
    Tween::Scale(txt_saleAdded, 1.2F, 0.2F).OnComplete(this, [this] {
        Tween::Scale(txt_saleAdded, 1, 0.1F).OnComplete(this, [this] {
            Tween::Count(this, totalNum.fromNum, totalNum.toNum, kCountSeconds,
                         [this](std::int64_t n) { totalNum.fromNum = n; });
        });
    });
}

// Works the verdict out again from the final figures. The gender passed for an auction makes no
// difference here, since it affects the remark alone and this shows the percentage and the grade.
void ReviewPanel::ShowEvaluation() {
    if (txt_evaluation.IsActive()) return;
    const RecapVerdicts::Verdict verdict = reviewType == ReviewType::Sales
                                               ? RecapVerdicts::OfSale(soldOut)
                                               : RecapVerdicts::OfAuction(exceptedNum.toNum, actualNum.toNum, false);
    txt_evaluation.Set(verdict.percent);
    txt_evaluationDes.Set(verdict.grade);
    txt_evaluation.SetActive(true);
    txt_evaluationDes.SetActive(true);
    txt_evaluation.SetScale(0);
    Tween::Scale(txt_evaluation, 1.2F, 0.2F).OnComplete(this, [this] {
        Tween::Scale(txt_evaluation, 1, 0.2F).OnComplete(this, [this] {
            // The rewards appear last, once the percentage has settled 0.4 seconds after the step
            // began.
            AwardData::ShowAwardView(awardGetList, trans_grid, kRewardScale);
        });
    });
}

// Update reaches this step again at every interval from now on, so the active check is what stops
// the button from popping in repeatedly. The listener is added when the button has reached full
// size; taps before that do nothing.
void ReviewPanel::ShowCloseButton() {
    if (btn_close.IsActive()) return;
    btn_close.SetActive(true);
    btn_close.SetScale(0);
    Tween::Scale(btn_close, 1, 0.2F).OnComplete(WhileOpen(), [this] {
        AddBtnListener(btn_close, [this] { OnClose(); });
    });
}

void ReviewPanel::OnClose() {
    // The flag is set before paying, so a second tap cannot add the money twice.
    if (!moneyHasPaid) {
        moneyHasPaid = true;
        Main::AddMoney(MoneyOf(awardGetList));
    }
    // Copied before Close, so that the notice does not depend on the panel's members afterwards.
    const auto male = tongzhiContent;
    const auto female = tongzhiContent1;
    Close();
    EventMake::S->CreatTongzhi(male, female, {}, EventIndex::none, false, {}, NPCType::bianji);
}
