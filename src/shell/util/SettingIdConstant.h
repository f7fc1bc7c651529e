/*
 * Names fixed row ids, limits, factors and strategy names as compile-time constants, and declares
 * one furniture lookup. The ids are plain ints that are unique only within their own group: 10001
 * is at once moneyId, Property_RoleId, Activity_WriteId, Study_Speed, Sign1ConditionId and
 * Task_WorkTypeChange. An id therefore means something only together with the group it came from.
 */
#pragma once

#include <map>
#include <string>

#include "shell/util/GameEnums.h"

// The table rows that code names directly, and a few fixed parameters.
namespace SettingIdConstant {

// Money.
inline constexpr int moneyId = 10001;

// Role properties.
inline constexpr int Property_RoleId = 10001;
// Each value is written out, so adding or removing a name shifts no other id.
inline constexpr int Property_TrickId = 10002;
inline constexpr int Property_RythmId = 10003;
inline constexpr int Property_OutlineId = 10004;
inline constexpr int Property_SpeedId = 10005;
inline constexpr int Property_Strenth = 10006;
inline constexpr int Property_LightId = 10007;
inline constexpr int Property_FansId = 10008;
inline constexpr int Property_Sub = 10009;
inline constexpr int Property_ReDu = 10010;
inline constexpr int Property_ReMen = 10011;
inline constexpr int Property_LuckyId = 10012;
inline constexpr int Property_ExpId = 10013;
inline constexpr int Property_VipId = 10014;
inline constexpr int Property_MoonCard = 10015;

// Activities.
inline constexpr int Activity_WriteId = 10001;
// Equal to Property_TrickId and Study_Env. Since all are int, passing one where another is wanted
// still compiles.
inline constexpr int Activity_PlayMobilePhoneId = 10002;
inline constexpr int Activity_GoToParkId = 10003;
inline constexpr int Activity_WanderStreetId = 10004;
inline constexpr int Activity_PlayVideoGameId = 10005;
inline constexpr int Activity_GoToLibraryId = 10006;
inline constexpr int Activity_GoToKTVId = 10007;
inline constexpr int Activity_GoToArtId = 10008;
inline constexpr int Activity_GoToCinemaId = 10009;
inline constexpr int Activity_GoToConcert = 10010;
inline constexpr int Activity_TeachWritingId = 10011;
inline constexpr int Activity_GhostwriteId = 10012;

// Study courses.
inline constexpr int Study_Speed = 10001;
inline constexpr int Study_Env = 10002;
inline constexpr int Study_Role = 10003;
inline constexpr int Study_Sto = 10004;
inline constexpr int Study_Pen = 10005;

// Free-ad coupons.
inline constexpr int item_freeADTime = 10002;
// The coupon ids are not one block: after 10002 come 10063 to 10067, 10073 to 10075, and 10083. A
// range test would also catch other items, such as item_cola at 10076, so compare against the
// names.
inline constexpr int item_freeAD_study = 10063;
inline constexpr int item_freeAD_work = 10064;
inline constexpr int item_freeAD_logistics = 10065;
inline constexpr int item_freeAD_themeStar = 10066;
inline constexpr int item_freeAD_rent = 10067;
inline constexpr int item_freeAD_light = 10073;
inline constexpr int item_freeAD_strategy = 10074;
inline constexpr int item_freeAD_rename = 10075;
// One above item_goldFinger, which is 10082 and a different item. The "Ad" spelling differs from
// the other coupons, so a case-sensitive search for "freeAD" passes over it.
inline constexpr int item_freeAd_goldFinger = 10083;

// Other items.
inline constexpr int item_goldFinger = 10082;
inline constexpr int item_cola = 10076;
inline constexpr int item_lightPack = 10084;
inline constexpr int item_themePack = 10085;
inline constexpr int item_selfChooseThemePack = 10086;
inline constexpr int item_Powder = 10052;

// Furniture.
inline constexpr int Furniture_XiaoLingTong = 10030;
inline constexpr int Furniture_HongMi = 10031;
inline constexpr int Furniture_HuaWei = 10032;
inline constexpr int Furniture_Switch = 10033;
// No name is given here to 10034, the number before this one.
inline constexpr int Furniture_SmallDesk = 10035;

// Signing conditions.
inline constexpr int Sign1ConditionId = 10001;  // contract
inline constexpr int Sign2ConditionId = 10002;  // going on shelf
inline constexpr int Sign3ConditionId = 10003;  // publishing
inline constexpr int Sign4ConditionId = 10004;  // TV rights
inline constexpr int Sign5ConditionId = 10005;  // movie

// Tasks.
inline constexpr int Task_WorkTypeChange = 10001;
inline constexpr int Task_GetLight = 10002;
inline constexpr int Task_EarnMoney = 10003;
inline constexpr int Task_Study = 10004;
// The named tasks jump from 10004 to 10006, so counting up from the first would meet 10005, which
// has no name here.
inline constexpr int Task_BuyFurniture = 10006;

// Limits and markers.
inline constexpr int maxSingleItem = 999;
inline constexpr int emptyCommentId = 20000;  // the placeholder the fan-comment roll starts with

// Parameters.
inline constexpr float dingYueFixParam = 0.1f;  // subscriptions
// As a float, it turns an integer multiplied by it into a float, which holds whole numbers exactly
// only up to 16777216.
inline constexpr float offlineParam = 1.0f;     // offline earnings

// Strategy names.
inline constexpr const char* strategy_puDian = "铺垫";
// These are const char pointers: == between two of them compares addresses, so turn one side into
// a std::string or std::string_view to compare the text.
inline constexpr const char* strategy_tuiJin = "推进";
inline constexpr const char* strategy_tuPo = "突破";

// The kind of each piece of furniture, by the `name` column of its rows.
const std::map<std::string, FurnitureType>& JiaJuNameIdDic();

}  // namespace SettingIdConstant
