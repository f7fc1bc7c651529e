#pragma once

// What a rewarded video pays.
namespace ADRewardType {

inline constexpr const char* EARNMONEY = "EarnMoney";
inline constexpr const char* LightUP = "LightUP";
inline constexpr const char* SkillUP = "SkillUP";
inline constexpr const char* HouseFinsh = "HouseFinsh";
inline constexpr const char* JiajuFinsh = "JiajuFinsh";
inline constexpr const char* MoneyHelp = "MoneyHelp";
inline constexpr const char* PlayGame = "PlayGame";
inline constexpr const char* ChapterFunction = "ChapterFunction";
inline constexpr const char* SuperUpgradeTheme = "ThemeSuperUp";
inline constexpr const char* ResetRoleName = "ResetRoleName";
inline constexpr const char* SuperBuyFurniture = "SuperBuyFurniture";
inline constexpr const char* SuperRentHouse = "SuperRentHouse";
inline constexpr const char* SuperBuyHouse = "SuperBuyHouse";
inline constexpr const char* LoanPaidByFangdong = "LoanPaidByFangdong";
inline constexpr const char* OpenGFLotteryPanel = "OpenGFLotteryPanel";
inline constexpr const char* SuperRdmEcounterAward = "SuperRdmEcounterAward";
inline constexpr const char* SuperOfflineEarnAward = "SuperOfflineEarnAward";
inline constexpr const char* Empty = "";

}  // namespace ADRewardType

// The coupons that can pay in place of a video. Each value is the coupon's item id.
enum class FreeADItemType {
    None = 10002,  // The generic coupon, good for any video.
    Study = 10063,
    Work = 10064,
    Logistics = 10065,
    ThemeStar = 10066,
    Rent = 10067,
    Light = 10073,
    Strategy = 10074,
    Rename = 10075,
    GFLottery = 10083,
};
