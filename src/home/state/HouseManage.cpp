/*
 * Keeps the rules of the home: what is owned, what it costs and what it gives. One table ties
 * furniture kinds to the integer fields that saves store, and both the owned count and the
 * writable field are looked up through it. The light cap and the extra stars combine those fields
 * with the config tables, while prices and the cap's bonus come from RoleManager.
 */
#include "home/state/HouseManage.h"

#include <algorithm>
#include <array>

#include "config/DataTable.h"
#include "records/RoleDataModel.h"
#include "rules/manager/RoleManager.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"

REGISTER_COMPONENT(HouseManage);

namespace {

constexpr int unlimitedLight = 999;

// Where a kind's stored value lies, and what it is while nothing has been delivered.
struct StoredKind {
    // A pointer to member, so that one constant table can serve reading and writing on the
    // HouseManage object it is applied to.
    JiajuType type;
    int HouseManage::*value;
    int start;
};

// Each start has to equal the field's initial value in the class, because GetOwnedCount subtracts
// it. A wrong start would shift the owned count and, with it, the level that can be bought next.
constexpr std::array storedKinds{
    StoredKind{JiajuType::Pad, &HouseManage::DeskLevel, 0},
    StoredKind{JiajuType::Bed, &HouseManage::BedLevel, 0},
    StoredKind{JiajuType::Bookcase, &HouseManage::BookCase, 2},
    StoredKind{JiajuType::TV, &HouseManage::TVlevel, 3},
    StoredKind{JiajuType::Air, &HouseManage::AirControl, 3},
    StoredKind{JiajuType::WorkTimeNotice, &HouseManage::WorkTimeNoticeControl, 0},
    StoredKind{JiajuType::FansLetterBox, &HouseManage::FansLetterBoxControl, 0},
    StoredKind{JiajuType::Pat, &HouseManage::PatControl, 0},
    StoredKind{JiajuType::RewardShowBox, &HouseManage::RewardShowBoxControl, 0},
};

const StoredKind* FindStoredKind(JiajuType type) {
    const auto found = std::ranges::find(storedKinds, type, &StoredKind::type);
    return found == storedKinds.end() ? nullptr : &*found;
}

// By the show box's count, then by the theme's rarity.
constexpr int showBoxSizes = 3;
constexpr int rarities = 3;
constexpr int showBoxStars[showBoxSizes][rarities]{{1, 1, 1}, {2, 3, 3}, {3, 4, 5}};

}  // namespace

void HouseManage::Awake() {
    S = this;
}

void HouseManage::InitJiaJuList() {
    // Emptied first, so that a second call does not list each row twice.
    for (auto& [type, kind] : B.kinds) kind.pieces.clear();
    for (const FurnitureSetting& row : DataTable::FurnitureList()) {
        const auto type = static_cast<JiajuType>(CommonUtil::ToInt32(row.type));
        // Rows of kinds outside this enum range get no list; Of() then answers an empty kind for
        // them.
        if (type < JiajuType::Pad || type > JiajuType::MobilePhone) continue;
        JiajuList::Kind& kind = B.kinds[type];
        kind.pieces.push_back({row.num, row.level, row.buff, std::to_string(GetPrice(row))});
        kind.highestLevel = std::max(kind.highestLevel, CommonUtil::ToInt32(row.level));
    }
}

std::string HouseManage::GetJiajuBuff(JiajuType type, int index) const {
    const std::vector<Jia>& pieces = B.Of(type).pieces;
    return index >= 0 && index < std::ssize(pieces) ? pieces[index].Buff : "0";
}

// A house level missing from the table leaves light practically uncapped instead of capping it at
// zero.
int HouseManage::GetMaxLight() const {
    const HouseSetting* house = DataTable::FindHouseSettingByLevel(HouseLevel);
    if (!house) return unlimitedLight;
    return Arithmetic::Add(CommonUtil::ToInt32(house->buff),
                           RoleManager::Instance().GetGoldFingerEffectVal(GoldFingerEffectType::MaximumLight));
}

int HouseManage::GetExtraFitStar(const FitSetting& fit) const {
    if (RewardShowBoxControl <= 0) return 0;
    // A count above the table's size uses its last row. With a count of 2 and rarity 3 the result
    // is showBoxStars[1][2], which is 3.
    const int size = std::min(RewardShowBoxControl, showBoxSizes);
    const int rarity = std::clamp(CommonUtil::ToInt32(fit.rarity), 1, rarities);
    return showBoxStars[size - 1][rarity - 1];
}

int HouseManage::GetExtraFitStar(int fitId) const {
    const FitSetting* fit = RewardShowBoxControl > 0 ? DataTable::FindFitSetting(fitId) : nullptr;
    return fit ? GetExtraFitStar(*fit) : 0;
}

int HouseManage::GetOwnedCount(JiajuType type) const {
    const StoredKind* kind = FindStoredKind(type);
    // A TVlevel of 5 less its start of 3 means two delivered. Kinds without a field are looked up
    // in the role's records instead.
    return kind ? this->*kind->value - kind->start : RoleDataModel::Instance().FindCurFurnitureLevelByType(type);
}

// The pointer leads into this object, so a write through it changes the saved value directly;
// LevelUp does so on delivery.
int* HouseManage::FindStoredValue(JiajuType type) {
    const StoredKind* kind = FindStoredKind(type);
    return kind ? &(this->*kind->value) : nullptr;
}

int HouseManage::GetPrice(const FurnitureSetting& piece) {
    RoleManager& rules = RoleManager::Instance();
    return piece.GetPrice(rules.FurnitureDiscountInc(), rules.GetCurDifficultyPriceMultiFix());
}
