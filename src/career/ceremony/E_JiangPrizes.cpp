/*
 * Keeps the rankings behind the ceremony and settles what the player won. RefreshMoonCardRankList
 * fills the static lists and winners; FindPrizes later picks out the player's books among them and
 * reports the statistics; OnCloseJiang pays and sends the editor's letter if a serial is running.
 * The result travels between the last two in prizes, while the serial's Reward holds its place
 * from FindPrizes until the settlement clears it.
 */
#include "career/bullets/BulletScreen.h"
#include "career/ceremony/E_Jiang.h"
#include "flow/clock/Main.h"
#include "platform/ads/ADController.h"
#include "records/RoleDataModel.h"
#include "rewards/statistics/AchievementManager.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/notices/EventMake.h"
#include "shell/util/Arithmetic.h"
#include "writing/serial/TheUpdatingBook.h"
#include "writing/sites/BookNet.h"

namespace {

constexpr int kPlaces = 3;
// Reported as the place when none was won; it lies beyond the real places, 1 to 3.
constexpr std::int64_t kUnplacedStatistic = 30;
constexpr double kHeatForPrize = 100;

void MarkSerial(int place) {
    if (TheUpdateingBookItem* serial = TheUpdatingBook::Running()) serial->Reward = AwardPrizes::PlaceWord(place);
}

void CountAward(const AwardPrizes::FinishedWinner& winner) {
    RoleData::FinishBookData* record = RoleDataModel::Instance().GetFinishBookDataByBookOnlyId(winner.onlyBookId);
    if (record) record->set_awardcount(Arithmetic::Add(record->awardcount(), 1));
}

}  // namespace

MoonCardRangeData& E_Jiang::Winner(int place) {
    if (place == 1) return firstMoonCardData;
    return place == 2 ? secondMoonCardData : thirdMoonCardData;
}

void E_Jiang::RefreshMoonCardRankList() {
    MarkSerial(AwardPrizes::kNoPlace);
    RoleManager& rules = RoleManager::Instance();
    const int site = rules.CurNetSettingId();
    // On the first refresh there is no list to hand down, so last month's is asked for. Later this
    // month's list moves over, which has to happen before the next statement replaces it.
    _MoonCardDataLastMonthList =
        _MoonCardDataLastMonthList.empty() ? rules.GetMoonCardRankData(site, false) : _MoonCardDataThisMonthList;
    _MoonCardDataThisMonthList = rules.GetMoonCardRankData(site, true);
    for (const MoonCardRangeData& row : _MoonCardDataThisMonthList) {
        // Winner takes every number but 1 and 2 for third place, so without this check row 4 would
        // overwrite the third winner.
        if (row.range >= 1 && row.range <= kPlaces) Winner(row.range) = row;
    }
}

void E_Jiang::FindPrizes() {
    AchievementManager& statistics = AchievementManager::Instance();
    // Going up from 1 keeps finished in place order. If the player's finished book is first and
    // the serial second, finished holds place 1 and serialPlace is 2. Entries are appended, so a
    // second call would count them twice.
    for (int place = 1; place <= kPlaces; ++place) {
        const MoonCardRangeData& winner = Winner(place);
        if (!winner.isRole) continue;
        if (winner.isFinished) {
            prizes.finished.push_back({place, winner.bookName, winner.onlyBookId});
        } else {
            prizes.serialPlace = place;
        }
        statistics.ChangeProcess(TaskType::HighestAward, std::int64_t{place});
        if (place == 1) statistics.ChangeProcess(TaskType::FirstAwardNum);
    }
    MarkSerial(prizes.serialPlace);
    if (prizes.IsEmpty()) statistics.ChangeProcess(TaskType::HighestAward, kUnplacedStatistic);
}

void E_Jiang::OnCloseJiang() {
    node.Destroy();
    TheUpdateingBookItem* serial = TheUpdatingBook::Running();
    if (!serial) return;

    for (const AwardPrizes::FinishedWinner& winner : prizes.finished) CountAward(winner);
    // The same sum goes to the purse and into the letter, so the two agree.
    const std::int64_t money = prizes.Money(BookNet::GetMoonCardPay(RoleManager::Instance().CurNetSettingId()));
    Main::AddMoney(money);
    if (prizes.serialPlace != AwardPrizes::kNoPlace) CelebrateSerial(*serial);

    EventMake::S->CreatTongzhi(prizes.Pages(Role::Name, serial->Name, money), {}, EventIndex::none, false, {},
                               NPCType::bianji);
    MarkSerial(AwardPrizes::kNoPlace);
    ADController::S->HideBannerAD();
}

void E_Jiang::CelebrateSerial(TheUpdateingBookItem& serial) const {
    serial.Hot += kHeatForPrize;
    // The bullet screen may be missing from the scene; the other rewards don't depend on it.
    if (auto* bullets = Scene::Find(BulletScreen::kScenePath).Get<BulletScreen>()) {
        bullets->StartFiringBullet(prizes.serialPlace);
    }
    AchievementManager::Instance().ChangeProcess(TaskType::FansNum, Role::Fans);
    TheUpdatingBook::ReportReaders(serial);
    ++serial.Jiang;
}
