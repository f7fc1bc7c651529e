/*
 * Turns numbers and table values into the texts that screens show. The longest path is
 * FillColumns: it cuts out each brace token, TokenText gets the column's value through the
 * caller's lookup, and ApplyFormat hands it to one of the public formatters. No function here
 * keeps state between calls.
 */
#include <algorithm>
#include <array>

#include "shell/display/UIUtil.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/Utf8.h"

namespace UIUtil {
namespace {

constexpr std::array digitWords{"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
constexpr std::array placeWords{"", "十", "百", "千"};
constexpr std::array groupWords{"", "万", "亿", "万亿"};
constexpr std::size_t groupSize = placeWords.size();

// The first five characters of the count in a unit of so many places.
std::string InUnit(std::uint64_t count, std::size_t places, const char* unit) {
    std::string text = std::to_string(count);
    // Needs more digits than places. With 4 places, 123456 becomes "12.3456", which the next line
    // cuts to "12.34".
    text.insert(text.size() - places, ".");
    text.resize(5);
    // Four whole digits leave a bare point at the end: 12345678 gives "1234." and so "1234万".
    if (text.ends_with('.')) text.pop_back();
    return text + unit;
}

void AppendGroup(std::string& result, std::string_view group) {
    for (std::size_t position = 0; position < group.size(); ++position) {
        const int digit = group[position] - '0';
        const std::size_t place = group.size() - 1 - position;
        if (digit == 0) {
            // A run of zeros writes one 零, at its last zero and only before another digit of the
            // group: 1005 gives 一千零五, but 1500 gives 一千五百. Testing the place first also keeps the
            // look at the next digit inside the group.
            if (place > 0 && group[position + 1] != '0' && !result.ends_with("零")) result += "零";
            continue;
        }
        // Ten loses its 一 at the start of the number or after 零: 12 gives 十二, but 112 gives 一百一十二.
        const bool isBareTen = digit == 1 && place == 1 && (result.empty() || result.ends_with("零"));
        if (!isBareTen) result += digitWords[digit];
        result += placeWords[place];
    }
}

std::string ApplyFormat(std::string_view format, const std::string& value) {
    if (format == "DayAndHour") return GetDayAndHour(CommonUtil::ToInt32(value));
    if (format == "MonthlyRent") return std::to_string(GetMonthlyRent(CommonUtil::ToInt32(value)));
    if (format == "ShowBigCount") return ShowBigCount(CommonUtil::ToInt64(value));
    // An unknown format does not stop the filling: it is logged, and the error words take the
    // token's place.
    Log::Error("没有该方法!方法名为：{}", format);
    return "错误：未知方法";
}

// What "column" or "Format:column" stands for; none without such a column.
std::optional<std::string> TokenText(std::string_view token, const ColumnLookup& column) {
    // A full-width colon separates as well as a plain one. Fields after the second are ignored.
    const std::vector<std::string> fields = Utf8::Split(Utf8::ReplaceAll(token, "：", ":"), ':');
    if (fields.size() == 1) return column(fields[0]);
    const std::optional<std::string> value = column(fields[1]);
    // No value makes FillColumns keep the token as written.
    if (!value) return std::nullopt;
    return ApplyFormat(fields[0], *value);
}

}  // namespace

Color ToColor(std::string_view text) {
    return Color::Parse(text).value_or(Color{0, 0, 0, 0});
}

std::string ShowBigCount(std::uint64_t count) {
    if (count < 100'000) return std::to_string(count);
    // The limits give InUnit the digits it needs, at least six for 万 and nine for 亿. For example,
    // 123456789 gives 1.234亿.
    return count < 100'000'000 ? InUnit(count, 4, "万") : InUnit(count, 8, "亿");
}

std::string ShowBigCount(std::int64_t count) {
    const auto bits = static_cast<std::uint64_t>(count);
    // Negated as unsigned, because the lowest 64-bit value has no positive signed counterpart.
    const std::uint64_t magnitude = count < 0 ? 0 - bits : bits;
    // The magnitude is unsigned, so this calls the other overload and not itself. The largest
    // count still written in digits, 99999999999, gives 999.9亿.
    return (count < 0 ? "-" : "") + (magnitude > 99'999'999'999 ? "非常多" : ShowBigCount(magnitude));
}

std::string ChangeArabicToChinese(std::string_view digits) {
    // Four groups of four digits make the limit of 16. A minus sign fails the digit test, so
    // negative numbers come back unchanged.
    if (digits.size() > groupSize * groupWords.size() || digits.find_first_not_of("0123456789") != digits.npos) {
        return std::string(digits);
    }
    std::string result;
    for (bool leftmost = true; !digits.empty(); leftmost = false) {
        // The first group takes the digits left over and later ones take four: for "12345", (5 -
        // 1) % 4 + 1 = 1 splits it into "1" and "2345".
        const std::string_view group = digits.substr(0, (digits.size() - 1) % groupSize + 1);
        digits.remove_prefix(group.size());
        AppendGroup(result, group);
        // The digits still to come choose the unit, so four left means 万. A later group of zeros
        // writes none: 100000000 gives 一亿, without a 万.
        if (leftmost || group != "0000") result += groupWords[digits.size() / groupSize];
    }
    return result;
}

std::string ChangeArabicToChinese(std::int64_t number) {
    return ChangeArabicToChinese(std::to_string(number));
}

std::string GetDayAndHour(int hours) {
    return fmt::format("{}天{}小时", hours / 24, hours % 24);
}

std::string TimeFilter(std::string_view content, int hours) {
    return Utf8::ReplaceAll(content, "[时间]", GetDayAndHour(hours));
}

int GetDailyRent(int dailyRent) {
    return dailyRent;
}

int GetMonthlyRent(int dailyRent) {
    // Thirty days at 70 percent: 100 a day gives 2100. Rounding clears the small error of the
    // float factor.
    return Arithmetic::RoundHalfEven(static_cast<float>(dailyRent) * 30 * 0.7F);
}

int GetAnnualRent(int dailyRent) {
    // A year of 360 days at half price: 100 a day gives 18000.
    return Arithmetic::RoundHalfEven(static_cast<float>(dailyRent) * 360 * 0.5F);
}

std::string FillColumns(std::string_view content, const ColumnLookup& column) {
    std::string result;
    while (true) {
        const std::size_t open = content.find('{');
        // Without an opening brace this search starts at npos and fails too, so the one test below
        // covers either brace missing.
        const std::size_t close = content.find('}', open);
        if (close == content.npos) return result.append(content);
        const std::optional<std::string> text = TokenText(content.substr(open + 1, close - open - 1), column);
        // A filled token is replaced from its opening brace on, while an unknown one is copied up
        // to and including its closing brace. Inserted values are not scanned again, so braces
        // inside them stay.
        result.append(content.substr(0, text ? open : close + 1)).append(text.value_or(""));
        content.remove_prefix(close + 1);
    }
}

std::vector<std::string> GetStringListRandomlyByCount(std::string_view text, int count) {
    std::vector<std::string> pieces = Utf8::Split(text, '|');
    std::vector<std::string> drawn;
    // A count of zero or less draws nothing, and one above the number of pieces returns them all
    // in random order.
    while (std::ssize(drawn) < count && !pieces.empty()) {
        const auto piece = pieces.begin() + Random::Range(0, static_cast<int>(pieces.size()));
        drawn.push_back(std::move(*piece));
        // Removing the drawn piece keeps it from being drawn again and drops the string emptied by
        // the move.
        pieces.erase(piece);
    }
    return drawn;
}

}  // namespace UIUtil
