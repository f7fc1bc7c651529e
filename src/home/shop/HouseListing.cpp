/*
 * Answers the shop's questions about one house from its setting, the role's difficulty and the
 * current house level. Nothing is cached, so each call reflects the present state. The default
 * constructor leaves no setting, and the methods need one.
 */
#include "home/shop/HouseListing.h"

#include "config/DataTable.h"
#include "home/state/HouseManage.h"
#include "home/state/LevelUp.h"
#include "rules/manager/RoleManager.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"

namespace {

// Compared as text, so only this exact spelling withdraws an offer.
constexpr const char* notOffered = "-1";
constexpr double leastDownShare = 0.2;
constexpr double loanableShare = 0.8;

// Fractions are dropped: a listed 1001 at a factor of 1.5 gives 1501.
int AtDifficulty(const std::string& listed) {
    return Arithmetic::Truncate(RoleManager::Instance().GetCurDifficultyPriceMultiFix() * CommonUtil::ToFloat(listed));
}

}  // namespace

int HouseListing::Id() const {
    return CommonUtil::ToInt32(house->id);
}

bool HouseListing::IsOpen() const {
    return CommonUtil::ToInt32(house->isLocked) != 1;
}

bool HouseListing::CanBeRented() const {
    return house->depositPrice != notOffered;
}

bool HouseListing::OffersLoan() const {
    return house->loanTime != notOffered;
}

int HouseListing::FullPrice() const {
    return AtDifficulty(house->fullPrice);
}

int HouseListing::Deposit() const {
    return AtDifficulty(house->depositPrice);
}

// At a price of 100000, a slider at 50 gives 0.2 + 0.8 * 0.5 = 0.6, or 60000. The top of the
// slider returns the full price itself, so rounding cannot leave a tiny loan.
int HouseListing::DownPayment(float sliderValue) const {
    const float share = sliderValue / 100;
    if (!OffersLoan() || share >= 1) return FullPrice();
    return Arithmetic::Truncate(FullPrice() * (leastDownShare + loanableShare * share));
}

int HouseListing::EntryPrice() const {
    // Rounded up: a fifth of 1001 is 200.2, which becomes 201.
    return CanBeRented() ? Deposit() : Arithmetic::Ceil(FullPrice() * leastDownShare);
}

int HouseListing::MovesAway() const {
    return (CommonUtil::ToInt32(house->level) - HouseManage::S->HouseLevel) / HouseManage::levelsPerMove;
}

bool HouseListing::IsOwned() const {
    return RoleManager::Instance().JudgeIfHoldingTheHouseById(Id());
}

// LevelUp's HouseLevel is nonzero while a move is under way, unlike HouseManage's, which is the
// level lived at. Moves go one step at a time, so only the next house can be Moving.
HouseStatus HouseListing::Status() const {
    const int moves = MovesAway();
    if (moves == 0) return IsOwned() ? HouseStatus::Living : HouseStatus::Renting;
    if (moves < 0) return IsOwned() ? HouseStatus::Rend : HouseStatus::Moved;
    return moves == 1 && LevelUp::S->HouseLevel ? HouseStatus::Moving : HouseStatus::None;
}
