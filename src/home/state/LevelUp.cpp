/*
 * Runs two independent counts of game hours: one for moving house, one for the first piece in the
 * delivery queue. HouseUp and JiaUp add an hour, report the share to the main panel and call their
 * finisher once the total is reached. A finisher resets its count, opens the popup through
 * NoticeSuccess, applies the result to the home and the records, and autosaves. The rush methods
 * merely fill the count and leave completion to the next hour.
 */
#include "home/state/LevelUp.h"

#include <algorithm>

#include "config/DataTable.h"
#include "flow/clock/Main.h"
#include "flow/clock/OldEvent.h"
#include "flow/saves/ArchiveMgr.h"
#include "home/shop/BuyWinOpen.h"
#include "home/state/HouseManage.h"
#include "home/state/JiajuSuccess.h"
#include "platform/ads/ADController.h"
#include "records/RoleDataModel.h"
#include "rewards/statistics/AchievementManager.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/events/EventCenter.h"
#include "shell/notices/MessageText.h"
#include "shell/util/CommonUtil.h"
#include "writing/serial/Fitness.h"

REGISTER_COMPONENT(LevelUp);

namespace {

constexpr int rentDay = 5;
// For a house, or a piece, that the tables do not know.
constexpr int defaultMoveHours = 240;
constexpr int defaultDeliveryHours = 120;

void ShowProgress(TheMessageType bar, float share) {
    EventCenter::Call<EventDef::MainPanel>({.type = bar, .process = share});
}

// Serves house and furniture rows alike, as both have a requiredTime. A null row is logged and
// answered with the fallback, so the work still gets a length.
template <class Row>
int RequiredHours(const Row* row, const char* what, int fallback) {
    if (!row) {
        Log::Error("没有找到对应房间的建造所需时间！");
        return fallback;
    }
    Log::Info("对应{}的建造所需时间为{}", what, row->requiredTime);
    return CommonUtil::ToInt32(row->requiredTime);
}

// Answers the amount; none for a house that the player owns.
std::optional<int> RefundDeposit(int houseLevel) {
    RoleManager& rules = RoleManager::Instance();
    const HouseSetting* house = DataTable::FindHouseSettingByLevel(houseLevel);
    if (!house || rules.JudgeIfHoldingTheHouseByLevel(houseLevel)) return std::nullopt;
    return rules.RefundHouseDeposit(CommonUtil::ToInt32(house->id));
}

// The new house is free until the next rent day.
void StartTenancy() {
    RoleData::RentData& rent = *RoleDataModel::Instance().GetRoleInfo().mutable_rentdata();
    rent.set_rentpaytype(static_cast<int>(RentPayType::Day));
    // On day 3 this gives 5 - 3 = 2 free days. On day 5 or later the next rent day lies in the
    // coming month: day 12 gives daysPerMonth - 7.
    rent.set_freerentremainday(rentDay - Main::Day + (Main::Day < rentDay ? 0 : Main::daysPerMonth));
}

void Install(const std::string& name) {
    HouseManage& home = *HouseManage::S;
    const JiajuType type = FurnitureTypeOf(name);
    if (int* stored = home.FindStoredValue(type)) {
        const int allowed = DataTable::GetCurMaxFurnitureLevelByFurnitureNameAndCurHouseLevel(name, home.HouseLevel);
        // The owned count equals the table level now arriving, as levels start at 0. With two
        // delivered, level 2 arrives, and an allowed level of 2 still admits it; hence <= and not
        // <.
        if (home.GetOwnedCount(type) <= allowed) {
            ++*stored;
        } else {
            Log::Error("{}等级超出了当前房屋等级的限制，升级失败！", name);
        }
    }
    if (type == JiajuType::Air) RoleManager::Instance().GetMaxEnergyLimit();  // Which stores it.
    if (type == JiajuType::RewardShowBox) Fitness::RefreshSerialFit();
}

// An empty queue yields a default value, an empty name or 0, so the three lists can be popped
// without separate checks.
template <class T>
T TakeFirst(std::vector<T>& queue) {
    if (queue.empty()) return {};
    T first = std::move(queue.front());
    queue.erase(queue.begin());
    return first;
}

}  // namespace

void LevelUp::Awake() {
    S = this;
}

// Moving house.

void LevelUp::StartMove(int hours) {
    // The count has to start from zero here, or hours of an earlier move would shorten this one.
    HouseLevel = true;
    HouseJindu = 0;
    HouseMaxJindu = hours;
}

int LevelUp::GetHouseMaxJindu() const {
    // House levels go up in steps of two: from level 3 this looks up level 5. If the table has no
    // such row, the move takes defaultMoveHours.
    const int next = HouseManage::S->HouseLevel + HouseManage::levelsPerMove;
    return RequiredHours(DataTable::FindHouseSettingByLevel(next), "房间", defaultMoveHours);
}

void LevelUp::HouseUp() {
    if (!HouseLevel) return;
    ++HouseJindu;
    ShowProgress(TheMessageType::HouseProcess, MoveProgress().Share());
    if (HouseJindu >= HouseMaxJindu) HouseFinsh();
}

void LevelUp::HouseFinsh() {
    houseIsaccelerating = false;
    MessageText::S->CreatMessage("房屋升级完成！");
    HouseLevel = false;
    HouseJindu = 0;

    // Opened before the level changes, so the old view is already down; closing the popup builds
    // the new one from the raised level.
    JiajuSuccess& popup = NoticeSuccess(LevelUpFinishType::HouseFinish);
    int& level = HouseManage::S->HouseLevel;
    // Has to read the old level. After the next statement the refund would be worked out for the
    // house just entered.
    popup.refundedDeposit = RefundDeposit(level);
    level += HouseManage::levelsPerMove;
    if (const HouseSetting* house = DataTable::FindHouseSettingByLevel(level)) popup.Show(house->name, house->uiName);

    AchievementManager::Instance().ChangeProcess(TaskType::UpdateHouseTimes, std::int64_t{1});
    BuyWinOpen::S->RefreshHouses();
    StartTenancy();
    ShowProgress(TheMessageType::HouseProcess, 0);
    EventCenter::Call<EventDef::OnLightPropertyBgChanged>();
    ArchiveMgr::S->AutoSave("房屋完成升级后");
}

void LevelUp::Fh() {
    ADController::S->UserOptToWatchAd(ADRewardType::HouseFinsh, "加速", "_房屋完成搬家", FreeADItemType::Logistics);
}

void LevelUp::RushMove() {
    if (!HouseLevel) return;
    houseIsaccelerating = true;
    // With 8 hours needed, the count becomes 8 and the next HouseUp makes it 9. That is why
    // completion tests >= and the share is clamped to 1.
    HouseJindu = HouseMaxJindu;
}

// Deliveries.

void LevelUp::QueueDelivery(const std::string& name, int settingId, int hours) {
    // The three lists are matched by position, so an entry has to be added to all of them
    // together, and removed likewise.
    JiajuUp = true;
    JiajuUPlist.push_back(name);
    JiajuCurUpIdList.push_back(settingId);
    JiajuCurUpMaxJinduList.push_back(hours);
}

bool LevelUp::IsQueued(const std::string& name) const {
    return JiajuUp && std::ranges::find(JiajuUPlist, name) != JiajuUPlist.end();
}

bool LevelUp::IsBeingDelivered(const std::string& name) const {
    return IsQueued(name) && JiajuUPlist.front() == name;
}

WorkProgress LevelUp::DeliveryProgress() const {
    // An empty queue reports 0 hours needed, which Share() treats as complete.
    return {JiajuJindu, JiajuCurUpMaxJinduList.empty() ? 0 : JiajuCurUpMaxJinduList.front()};
}

int LevelUp::GetJiajuMaxJindu(int settingId) const {
    return RequiredHours(DataTable::FindFurnitureSetting(settingId), "家具", defaultDeliveryHours);
}

void LevelUp::JiaUp() {
    // The empty check protects the front() calls below, which are undefined on an empty vector.
    if (!JiajuUp || JiajuCurUpMaxJinduList.empty()) return;
    ++JiajuJindu;
    ShowProgress(TheMessageType::FurnitureProcess, DeliveryProgress().Share());
    if (JiajuJindu >= JiajuCurUpMaxJinduList.front()) JiajuFinsh();
}

void LevelUp::JiajuFinsh() {
    if (JiajuUPlist.empty() && JiajuCurUpMaxJinduList.empty()) return;
    const std::string name = TakeFirst(JiajuUPlist);
    const int id = TakeFirst(JiajuCurUpIdList);
    TakeFirst(JiajuCurUpMaxJinduList);
    // The count belongs to the piece at the front, so the next one in the queue starts from zero.
    JiajuJindu = 0;
    JiajuUp = !JiajuUPlist.empty();
    // A rush applies to the front piece, which has just left the queue; the mark must not pass to
    // the next one.
    JiajuIsaccelerating.clear();

    JiajuSuccess& popup = NoticeSuccess(LevelUpFinishType::FurnitureFinish);
    Install(name);
    AchievementManager::Instance().ChangeProcess(TaskType::fourDNum, Role::skill);
    if (const FurnitureSetting* piece = DataTable::FindFurnitureSetting(id)) {
        RoleDataModel::Instance().AddAJiaJu(id, CommonUtil::ToInt32(piece->level));
        popup.Show(piece->showName, piece->uiName);
    }
    MessageText::S->CreatMessage("家具升级完成！");
    ShowProgress(TheMessageType::FurnitureProcess, 0);
    ArchiveMgr::S->AutoSave("家具完成升级后");
}

void LevelUp::Fj() {
    ADController::S->UserOptToWatchAd(ADRewardType::JiajuFinsh, "加速", "_家具立即送达", FreeADItemType::Logistics);
}

void LevelUp::RushDelivery() {
    // A video can pay out after the queue has emptied; then there is no piece to finish.
    if (JiajuUPlist.empty()) return;
    JiajuIsaccelerating = JiajuUPlist.front();
    JiajuJindu = DeliveryProgress().needed;
}

// The scene node holds the popup and Finish destroys it, so callers should use the reference at
// once and not keep it. Init runs before the caller fills in the name or the refund.
JiajuSuccess& LevelUp::NoticeSuccess(LevelUpFinishType finishType) {
    const Node popup = Node::Instantiate("House/LevelNotice", Scene::Find("EventandTongzhi/Events"));
    Old::Event::SetThePostion(popup);
    JiajuSuccess& success = *popup.Get<JiajuSuccess>();
    success.Init(finishType);
    HouseManage::S->Shengji();
    return success;
}
