/*
 * Runs the signing scene around a SigningGame. Update steps the game with the frame time, and
 * ShowGame then brings the texts, the gauge, the figure and the pile into line with it; the scene
 * keeps no second count of what was sold. Once the game is over and the countdown has run out,
 * CloseEvent books the print run on the serial and opens the recap. The recap reads those booked
 * figures, so the booking has to come first.
 */
#include "career/sale/E_Sale.h"

#include "career/recap/ReviewPanel.h"
#include "config/DataTable.h"
#include "flow/clock/Main.h"
#include "flow/tutorial/NewGuideIdType.h"
#include "home/state/HouseManage.h"
#include "platform/ads/ADController.h"
#include "records/RoleDataModel.h"
#include "rewards/awards/AwardData.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/audio/AuditionManage.h"
#include "shell/display/UIUtil.h"
#include "shell/events/EventCenter.h"
#include "shell/helpers/GenderedPaths.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/SettingIdConstant.h"
#include "writing/card/UploadingShow.h"
#include "writing/serial/TheUpdatingBook.h"

REGISTER_COMPONENT(E_Sale);

namespace {

using Serial = TheUpdateingBookItem;

constexpr int kAlarmClockForSkipping = 2;
constexpr float kHandOutSeconds = 0.45F;

// Half the last chapter's figure plus the site's pay, times its print factor, cut to a whole
// number. With 1000, 500 and 1.5 that is (500 + 500) * 1.5 = 1500. Without a site it is 0, and the
// volume then sells 0 whatever the player does.
int ExpectedSales() {
    const BookNetSetting* site = DataTable::FindNetSetting(RoleManager::Instance().CurNetSettingId());
    if (!site) return 0;
    const double lastChapter = RoleDataModel::Instance().GetBookData().forechapterdingyueshouru();
    const double pay = CommonUtil::ToFloat(site->pay);
    const double printFactor = CommonUtil::ToFloat(site->chuBanParam);
    return Arithmetic::Truncate((lastChapter * 0.5 + pay) * printFactor);
}

const char* Outcome(int soldOut) {
    return soldOut == SigningGame::kPile ? "全部售罄！" : "签售结束！";
}

}  // namespace

void E_Sale::Start() {
    roleSGAnime.Load(PathConstant::GetGenderedSpineFolderPath() + "esale/zhujue_qianshou_SkeletonData");
    StartWhispers(Bind("WhispersTrans"));
    _bookList = Bind("bookTrans").Children();
    salebook = ExpectedSales();

    const Serial* serial = TheUpdatingBook::Running();
    // The count of volumes rises in StartPrintRun, when the scene closes, so the volume being
    // signed is one more than the stored count.
    const int volume = Arithmetic::Add(RoleDataModel::Instance().GetBookData().chubannum(), 1);
    txt_roleName.Set(fmt::format("第{}册 {} 签售会", UIUtil::ChangeArabicToChinese(volume), Role::Name));
    txt_bookName.Set("《" + (serial ? serial->Name : "") + "》");
    expectedSalesTxt.Set(fmt::format("预期销量：{}", salebook));

    hitButton.OnClick(this, [this] { ButtonOnHit(); });
    btn_skip.OnClick(this, [this] { game.Skip(RoleManager::Instance().SkippedSaleCountInc()); });
    btn_skip.SetActive(HouseManage::S->WorkTimeNoticeControl >= kAlarmClockForSkipping);
    btn_close.OnClick(this, [this] { CloseEvent(); });
    ShowGame();
}

// The countdown to closing starts once the game is over. ShowGame comes last so that it draws the
// state after this frame's step.
void E_Sale::Update() {
    UpdateWhispers();
    const float seconds = Frame::Delta();
    game.Step(seconds);
    if (game.IsOver()) closableCountDown -= seconds;
    ShowGame();
}

void E_Sale::ButtonOnHit() {
    EventCenter::Call<EventDef::AccomplishNewGuide>(NewGuideIdType::HitTheButton);
    game.Hit();
    // Drops a tween still running from the last tap, so that quick taps do not pull the scale two
    // ways.
    Tween::KillAll(hitButton);
    Tween::Scale(hitButton, 0.8F, 0.1F).OnComplete(this, [this] { Tween::Scale(hitButton, 1, 0.05F); });
}

// Safe to call at any time, as it derives everything from the game. The loop hands out copies
// until the nodes left match the pile, so a skip that sells several at once sends them all off in
// one frame.
void E_Sale::ShowGame() {
    currentSalesTxt.Set(fmt::format("当前销量：{}", SigningGame::VolumeSales(salebook, game.SoldOut())));
    timeLeftTxt.Set("剩余时间：" + Arithmetic::Format(game.TimeLeft(), "0.00") + "s");
    solutionImg.SetFill(game.Gauge());
    roleSGAnime.SetSpeed(game.CopiesPerSecond());
    while (std::ssize(_bookList) > SigningGame::kPile - game.SoldOut()) HandOutCopy();

    // The hit button doubles as the mark that the end has not been shown yet. Hiding it makes this
    // block run once, so the confetti plays a single time.
    if (game.IsOver() && hitButton.IsActive()) {
        hitButton.SetActive(false);
        btn_skip.SetActive(false);
        btn_close.SetActive(true);
        txt_hint.Set(Outcome(game.SoldOut()));
        confetti.Play();
    }
    btn_close.SetFlag("grey", closableCountDown > 0);
}

// The top copy sails into the crowd.
void E_Sale::HandOutCopy() {
    const Node copy = _bookList.back();
    _bookList.pop_back();
    // Spreads the copies over seven landing spots from x = -210 to 150. With 19 left, 57 % 7 = 1
    // gives -150; with 18 left, 54 % 7 = 5 gives 90, so neighbours land apart.
    const float fan = static_cast<float>(_bookList.size() * 3 % 7);
    Tween::MoveWorld(copy, {-210 + 60 * fan, -150}, kHandOutSeconds);
    Tween::Rotate(copy, 200, kHandOutSeconds).OnComplete(this, [copy] { copy.SetActive(false); });
}

void E_Sale::CloseEvent() {
    if (closableCountDown > 0) return;
    AuditionManage::Instance().PlayEffect(AudioEffectType::hit);
    OnCloseSale();
    E_Base::CloseEvent();
}

void E_Sale::OnCloseSale() {
    node.Destroy();
    Serial* serial = TheUpdatingBook::Running();
    // With no running serial the scene closes without rewards, booking or recap.
    if (!serial) return;

    // The copies double as the money reward, one unit of money for each. It is not paid here but
    // by the recap when that closes.
    const std::int64_t copies = SigningGame::VolumeSales(salebook, game.SoldOut());
    const std::vector<AwardData> rewards{
        {AwardType::Item, SettingIdConstant::moneyId, static_cast<std::uint64_t>(copies)},
        RoleManager::Instance().ReturnLightRecent10Chapter()};
    ADController::S->HideBannerAD();
    // Has to run before the recap opens, because ReviewPanel::Init reads the copies, the print
    // income and the volume number that this sets.
    StartPrintRun(*serial, copies);

    PanelMgr::Instance().OpenPanel<ReviewPanel>(PanelParentType::None, ReviewType::Sales, salebook, game.SoldOut(),
                                                rewards);
    UploadingShow::S->Sales.SetActive(true);
    if (serial->Chapter != serial->End && Role::S->NowMod.type == RoleType::Rest) TheUpdatingBook::S->Button_UpDate();
}

void E_Sale::StartPrintRun(Serial& serial, std::int64_t copies) {
    // The last volume may still be selling: what it has sold so far is paid now.
    const std::int64_t owed = std::exchange(serial.San[Serial::kSaleCopiesCounted], 0);
    // The exchange has already set the counter to 0, so the same copies cannot be paid for twice.
    if (owed > 0) Main::AddMoney(owed);

    serial.San[Serial::kSaleCopies] = copies;
    // With 300 owed and 1200 new copies the income rises by 1500, though 300 is paid here and the
    // other 1200 comes through the recap's reward.
    serial.Shourus[IncomeSlot::kPrint] += owed + copies;
    serial.CountIncome();
    serial.Xiaoshou[Serial::kSaleProgress] = 0;
    RoleDataModel::Instance().AddChuBanNum();
    RoleManager::Instance().Honour(HonourType::ChuBanTimeAndFirstSale);
}
