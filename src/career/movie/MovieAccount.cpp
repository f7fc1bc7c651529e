/*
 * Holds the rules by which a finished film is judged, as functions that keep no state; apart from
 * the random pick of a comment line, the result depends on the arguments alone.
 */
#include "career/movie/MovieAccount.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/Utf8.h"
#include "writing/serial/SerialRules.h"

namespace MovieAccount {
namespace {

constexpr size_t kOneLine = 20;
constexpr size_t kTwoLines = 40;

std::string InsertBreak(const std::string& text, size_t at) {
    return Utf8::Substring(text, 0, at) + "\n" + Utf8::Substring(text, at);
}

size_t CeilDiv(size_t a, size_t b) {
    return (a + b - 1) / b;
}

}  // namespace

std::int64_t TotalBoxOffice(std::int64_t authorsIncome, float movieShare) {
    return Arithmetic::Truncate64(SerialRules::BoxOffice(authorsIncome, movieShare));
}

// A profit of exactly 0 picks the loss lines here, while Hearts treats it as no loss.
int CommentPart(std::int64_t profit) {
    return profit > 0 ? 0 : 1;
}

bool GainsAStar(int star, int starLimit, std::int64_t levelUpLine, std::int64_t boxOffice) {
    // Meeting the line exactly is not enough. A limit of 9 still stops at kTopStar, 7.
    return levelUpLine < boxOffice && star < std::min(kTopStar, starLimit);
}

HeartChange Hearts(std::int64_t boxOffice, std::int64_t highest, std::int64_t lowest, std::int64_t profit) {
    // Equalling the old high or the old low stays within the range: with 100 and 50 on record,
    // both 100 and 50 are Normal.
    if (boxOffice > highest) return {Record::Higher, profit >= 0 ? 2 : 1};
    if (boxOffice >= lowest) return {Record::Normal, profit >= 0 ? 1 : 0};
    return {Record::Lower, -1};
}

std::string HeartText(int hearts) {
    return hearts < 0 ? std::to_string(hearts) : "+" + std::to_string(hearts);
}

std::string CommentLine(const std::string& column, int part) {
    const std::vector<std::string> halves = Utf8::Split(column, '$');
    // A column without a second half gives an empty line for part 1.
    if (part >= std::ssize(halves)) return "";
    const std::vector<std::string> lines = Utf8::Split(halves[part], '|');
    return lines.empty() ? "" : lines[Random::Range(0, static_cast<int>(lines.size()))];
}

std::string BreakLines(const std::string& line) {
    const size_t length = Utf8::Length(line);
    if (length > kTwoLines) {
        // For 45 characters third is 15. The second offset, 32, also counts the newline already
        // put in, so the lines hold 15, 16 and 14.
        const size_t third = CeilDiv(length, 3);
        return InsertBreak(InsertBreak(line, third), 2 * third + 2);
    }
    if (length > kOneLine) return InsertBreak(line, CeilDiv(length, 2));
    return line;
}

}  // namespace MovieAccount
