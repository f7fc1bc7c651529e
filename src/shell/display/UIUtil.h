#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/TableRow.h"
#include "engine/Engine.h"
#include "shell/display/PanelStyle.h"
#include "shell/pools/ObjectPoolSingle.h"

// What all screens share: number formats, text fillers, the pop of dialogs and buttons, and small tree operations.
namespace UIUtil {

inline constexpr Color activeLockBgColor{214, 176, 165, 113};
inline constexpr Color color_blackTxt{100, 61, 61};
inline constexpr Color color_whiteTxt{255, 255, 255};
inline constexpr Color color_040404{4, 4, 4};
inline constexpr Color color_BB4A4A{187, 74, 74};
inline constexpr Color color_7D614C{125, 97, 76};
inline constexpr Color color_643D3D{100, 61, 61};
inline constexpr Color color_906363{144, 99, 99};
inline constexpr Color color_CA87A7{200, 167, 167};

// "#RRGGBB", "#RRGGBBAA" or a colour name; anything else is transparent black.
Color ToColor(std::string_view text);

// Counts, cut rather than rounded: 99999, 12.34万, 1.000亿. A signed count past 999.9亿 is "非常多".
std::string ShowBigCount(std::int64_t count);
std::string ShowBigCount(std::uint64_t count);
inline std::string ShowBigCount(int count) {
    return ShowBigCount(std::int64_t{count});
}

// Up to 16 digits in Chinese numerals: "1010" gives 一千零十, and "0" nothing. Any other text comes back as it is.
std::string ChangeArabicToChinese(std::string_view digits);
std::string ChangeArabicToChinese(std::int64_t number);

// 50 gives 2天2小时. TimeFilter puts that in place of every "[时间]".
std::string GetDayAndHour(int hours);
std::string TimeFilter(std::string_view content, int hours);

// Rents from the daily one; paying for longer is cheaper.
int GetDailyRent(int dailyRent);
int GetMonthlyRent(int dailyRent);
int GetAnnualRent(int dailyRent);

// Fills "{column}" and "{Format:column}" from a table row. The formats are DayAndHour, MonthlyRent and ShowBigCount.
// A token that names no column stays.
using ColumnLookup = std::function<std::optional<std::string>(std::string_view column)>;
std::string FillColumns(std::string_view content, const ColumnLookup& column);
template <class Row>
std::string ObjectFieldNameFilter(std::string_view content, const Row& row) {
    return FillColumns(content, [&row](std::string_view name) { return TableRow::FindColumn(row, name); });
}

// Draws `count` different pieces of a text joined by "|", or all there are.
std::vector<std::string> GetStringListRandomlyByCount(std::string_view text, int count);

// The pop of an opening dialog and of a pressed button, and their configured scales and seconds.
void PanelScale(Node node, PanelStyle style = PanelStyle::Scale);
void BtnScale(Node node);
float GetPanelScale();
float GetWindowScaleTime();
float GetPanelScaleBackTime();
float GetBtnScale();
float GetBtnScaleTime();
Ease GetPanelEase();

// Returns every child to a pool; with None, destroys them.
void ClearChildren(Node parent, ObjectPoolSingle single = ObjectPoolSingle::None, bool isTemp = false);
// Stretches a node over its parent, less the insets, at scale 1.
void SetThePostion(Node node, float top = 0, float bottom = 0, float left = 0, float right = 0);
// The first node of that name among the node itself, its first child, that one's first child and so on.
Node Refer(Node node, std::string_view name);
// Adds a click listener to the button that Refer finds, and answers it.
Button AddClickEvent(Node node, std::string_view name, Lifetime owner, std::function<void(Node)> callback);

}  // namespace UIUtil
