/*
 * Shows the auction in its room and settles the sale. Init must come first, because it binds the
 * seat views and stores the initial price that OnOpenIng starts the game with. From then on Update
 * feeds the game the frame time multiplied by the chosen speed, and Show turns the returned News
 * into signs, stars, calls and the hammer; the writer's button goes through Show as well. The end
 * of the hammer animation calls Sell, which closes the room, opens the recap and records the
 * income.
 */
#include "career/auction/AuctionPanel.h"

#include <fmt/format.h>

#include "career/recap/ReviewPanel.h"
#include "home/state/HouseManage.h"
#include "rewards/awards/AwardData.h"
#include "rewards/statistics/AchievementManager.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/audio/AuditionManage.h"
#include "shell/display/UIUtil.h"
#include "shell/events/EventCenter.h"
#include "shell/helpers/GenderedPaths.h"
#include "shell/panels/PanelMgr.h"
#include "shell/pools/ObjectPoolManager.h"
#include "shell/util/PathConstant.h"
#include "shell/util/SettingIdConstant.h"
#include "writing/chooser/Book.h"
#include "writing/hub/CloseCreat.h"
#include "writing/serial/TheUpdatingBook.h"

REGISTER_COMPONENT(AuctionPanel);

namespace {

constexpr int kAlarmClockForSpeed = 2;  // The speed button needs a better clock than this.
constexpr float kOfferSeconds = 1;
constexpr float kStarGoneSeconds = 1;
constexpr float kStarGoneScale = 1.8F;
constexpr float kBidBob = 1.08F;
constexpr float kGoalScoreOffset = 14;
constexpr float kGoalScoreDivisor = 20;

std::string SpeedIcon(int factor) {
    return fmt::format("ICON/others/btn_pm_beisu_{}", factor);
}

// Cycles 1, 2, 4 and back to 1; any other factor also returns to 1.
int NextSpeed(int factor) {
    return factor == 1 ? 2 : factor == 2 ? 4 : 1;
}

}  // namespace

void AuctionPanel::Init(int initialPrice) {
    initPrice = initialPrice;
    sold = false;
    BindSeats();
    // The first bid is placed as the room opens.
    game = AuctionGame{};
    for (int i = 0; i < AuctionGame::kSeats; ++i) seats[i].trans_offer.SetActive(false);
    trans_hostSpeak.SetActive(false);
    trans_end.SetActive(false);
    ske_auctioneer.Play("stop", true);
    SetSpeed(1);
}

void AuctionPanel::BindSeats() {
    // The first root serves as the mark that the views are bound, so a second Init on the same
    // panel keeps them.
    if (seats[0].root) return;
    for (int i = 0; i < AuctionGame::kSeats; ++i) {
        const Node root = trans_seats.Require(fmt::format("seat{}", i));
        seats[i] = {root,
                    root.Require("img_portrait"),
                    root.Require("txt_name"),
                    root.Require("trans_grid"),
                    root.Require("trans_offer"),
                    root.Require("txt_offer"),
                    root.Require("img_lead")};
    }
}

void AuctionPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    const TheUpdateingBookItem* serial = TheUpdatingBook::Running();
    // The serial may be null; the pictures and the title are then left empty.
    for (const Image& image : img_theme) image.SetSprite(serial ? Book::FitSprite(serial->ThemeId) : "");
    for (const Image& image : img_type) image.SetSprite(serial ? Book::TypeSprite(serial->TypeId) : "");
    txt_bookName.Set("《" + (serial ? serial->Name : "") + "》");
    txt_label.Set("网文作者 " + Role::Name + " 新作拍卖");
    AddBtnListener(btn_offer, [this] { OnPlayerOffer(); });
    AddBtnListener(btn_speed, [this] { ChangeSpeed(); });
    // The button appears from a clock value of 3 on. Without it the room stays at the speed of 1
    // that Init set.
    btn_speed.SetActive(HouseManage::S->WorkTimeNoticeControl > kAlarmClockForSpeed);

    const AuctionGame::News first = game.Begin(initPrice, AuctionGame::DrawBidders());
    for (int i = 0; i < AuctionGame::kSeats; ++i) ShowSeat(i);
    Show(first);
}

void AuctionPanel::Clear() {
    for (const SeatView& seat : seats) {
        for (const Node star : seat.trans_grid.Children()) {
            // The stars go back to a shared pool, perhaps in the middle of fading, so size and
            // opacity are restored first for whoever takes them next.
            star.SetScale(1);
            star.SetAlpha(1);
        }
        UIUtil::ClearChildren(seat.trans_grid, ObjectPoolSingle::AuctionPeopleStar);
        seat.img_lead.SetActive(false);
    }
    Tween::KillAll(this);
}

void AuctionPanel::ShowSeat(int i) {
    const AuctionGame::Seat& seat = game.Seats()[i];
    SeatView& view = seats[i];
    view.theName.Set(seat.bidder.isPlayer ? "你" : seat.bidder.name);
    view.root.SetFlag("player", seat.bidder.isPlayer);
    view.portrait.SetSprite(PathConstant::GetGenderedNPCFolderPath() + seat.bidder.portrait);
    // Seats 2 and 3 are mirrored, seats 0 and 1 are not.
    view.portrait.SetMirror(i >= AuctionGame::kSeats / 2);
    UIUtil::ClearChildren(view.trans_grid, ObjectPoolSingle::AuctionPeopleStar);
    // The writer has no patience to lose in the game, so that seat shows no stars.
    view.starsShown = seat.bidder.isPlayer ? 0 : seat.patience;
    for (int star = 0; star < view.starsShown; ++star) {
        ObjectPoolManager::Instance().GetObjcectFromPool(ObjectPoolSingle::AuctionPeopleStar,
                                                         PathConstant::AuctionPeopleStar, false, view.trans_grid);
    }
}

// Update calls this every frame, mostly with empty news: the parts for a bid, a call and the
// hammer are then skipped, and only the prices and the look of the offer button are refreshed.
void AuctionPanel::Show(const AuctionGame::News& news) {
    if (news.bidder >= 0) {
        SeatView& bidder = seats[news.bidder];
        trans_hostSpeak.SetActive(false);
        ske_auctioneer.Play("stop", true);
        bidder.txt_offer.Set(fmt::format("{}元", game.Price()));
        bidder.trans_offer.SetActive(true);
        bidder.offerDialogTimer = 0;
        // The bidder bobs up with the paddle.
        Tween::KillAll(bidder.portrait);
        // A bob that was cut short may leave the portrait enlarged, so the next one starts again
        // from normal size.
        bidder.portrait.SetScale(1);
        Tween::Scale(bidder.portrait, kBidBob, 0.15F / static_cast<float>(speedUpTimes)).SetLoops(2, true);
        for (int i = 0; i < AuctionGame::kSeats; ++i) seats[i].img_lead.SetActive(i == news.bidder);
        for (const int seat : news.starsLost) LoseStar(seat);
    }
    if (news.call > 0) {
        trans_hostSpeak.SetActive(true);
        ske_auctioneer.Play("idle", true);
        txt_hostSpeak.Set(
            fmt::format("{}第{}次", game.Price(), UIUtil::ChangeArabicToChinese(std::int64_t{news.call})));
    }
    if (news.hammer) {
        ske_auctioneer.Play("qiaochuizi", false);
        // The sale waits for the end of the stroke, so the result does not cover the animation.
        ske_auctioneer.OnComplete(this, [this] { Sell(); });
        trans_end.SetActive(true);
        trans_end.SetScale(0);
        Tween::Scale(trans_end, 1, 0.3F).SetEase(Ease::OutBack).SetDelay(0.6F / static_cast<float>(speedUpTimes));
    }
    txt_curPrice.Set(fmt::format("{}元", game.Price()));
    txt_offerPrice.Set(fmt::format("出价 {}元", game.NextPrice()));
    // The flag changes only the look; OnPlayerOffer checks for itself whether a bid is allowed.
    btn_offer.SetFlag("grey", !game.CanPlayerBid());
}

// The last star shivers and swells, then goes.
void AuctionPanel::LoseStar(int seat) {
    SeatView& view = seats[seat];
    if (view.starsShown == 0) return;
    // A leaving star remains a child of the grid until its animation ends, so starsShown and not
    // the number of children finds the next one. With three stars the first loss takes child 2 and
    // leaves 2; a second loss during the fade takes child 1.
    const Node star = view.trans_grid.Child(--view.starsShown);
    Tween::Shake(star.Find("img_star"), {6, 6}, kStarGoneSeconds);
    Tween::Fade(star, 0, kStarGoneSeconds);
    Tween::Scale(star, kStarGoneScale, kStarGoneSeconds).OnComplete(this, [star] {
        star.SetScale(1);
        star.SetAlpha(1);
        // The star returns to the pool only after its size and opacity are restored, as the pool
        // hands it out again.
        ObjectPoolManager::Instance().DisappearObjectToPool(ObjectPoolSingle::AuctionPeopleStar, star, false);
    });
}

void AuctionPanel::Update() {
    if (sold) return;
    // Signs and game share this scaled time, so at speed 4 a pause of two seconds passes in half a
    // second.
    const float seconds = Frame::Delta() * static_cast<float>(speedUpTimes);
    for (SeatView& seat : seats) {
        if (!seat.trans_offer.IsActive()) continue;
        seat.offerDialogTimer += seconds;
        if (seat.offerDialogTimer > kOfferSeconds) seat.trans_offer.SetActive(false);
    }
    Show(game.Step(seconds));
    // A running pause shows its countdown. Outside it the text says that nobody raises once the
    // first call has come, and stays empty before that.
    const float left = game.BidPauseLeft();
    txt_wait.Set(left > 0 ? fmt::format("{:.1f}秒后继续竞价", left) : game.Calls() > 0 ? "无人加价" : "");
}

void AuctionPanel::OnPlayerOffer() {
    if (!game.CanPlayerBid()) return;
    Show(game.PlayerBid());
}

void AuctionPanel::ChangeSpeed() {
    SetSpeed(NextSpeed(speedUpTimes));
}

// Every change of speed goes through here, so the factor, the icon, the auctioneer's animation and
// the listeners of the event stay in step.
void AuctionPanel::SetSpeed(int factor) {
    speedUpTimes = factor;
    img_speed.SetSprite(SpeedIcon(factor));
    ske_auctioneer.SetSpeed(static_cast<float>(factor));
    EventCenter::Call<EventDef::OnAuctionSpeedUp>(factor);
}

void AuctionPanel::Sell() {
    // The sale pays and counts towards achievements, so it must run once even if the animation
    // reports its end again. The same mark stops Update.
    if (sold) return;
    sold = true;
    game.Strike();
    trans_hostSpeak.SetActive(false);
    const std::int64_t money = game.Money();
    const bool computerWon = !game.PlayerHoldsLastBid();

    TheUpdateingBookItem* serial = TheUpdatingBook::Running();
    RoleManager& rules = RoleManager::Instance();
    const float goal = serial ? static_cast<float>(serial->GoalScoer) : 0;
    // The price reached, relative to the initial one, is weighted by the serial's goal score: 1200
    // against 1000 with a score of 6 gives 1.2 * 20 / 20 = 1.2. Without a serial the weight is 14
    // / 20. The lower bound of 1 prevents a division by zero.
    const float factor = static_cast<float>(money) / static_cast<float>(std::max(initPrice, 1)) *
                         ((goal + kGoalScoreOffset) / kGoalScoreDivisor);
    std::vector<AwardData> rewards =
        rules.GetThemeRewardDataByBookNetId(rules.CurNetSettingId(), factor, RewardSituation::OnAuction);
    // The money is added to the theme's rewards as an item of its own, so the recap receives both
    // in one list.
    rewards.emplace_back(AwardType::Item, SettingIdConstant::moneyId, static_cast<std::uint64_t>(money));

    CloseCreat::ColseEmail();
    Close();
    PanelMgr::Instance().OpenPanel<ReviewPanel>(PanelParentType::None, ReviewType::Auctions,
                                                static_cast<std::int64_t>(initPrice), money, rewards, computerWon);
    // Only the entries in the serial's own books depend on it; the recap, the achievement and the
    // honour follow even without one.
    if (serial) {
        serial->Sign4 = SignStage::kSigned;
        // The television income is entered before CountIncome runs, and it replaces any earlier
        // amount in that slot.
        serial->Shourus[IncomeSlot::kTv] = money;
        serial->CountIncome();
    }
    // Both count whoever held the last bid, the writer included.
    AchievementManager::Instance().ChangeProcess(TaskType::TVNum, std::int64_t{1});
    rules.Honour(HonourType::TVTime);
}
