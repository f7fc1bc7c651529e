#pragma once

#include <cstdint>
#include <string>

// The closing account of a film: what it took, what the director makes of it, and how his standing changes.
namespace MovieAccount {

inline constexpr int kTopStar = 7;
inline constexpr int kMostHearts = 5;

// The whole box office, from the author's income and bought share.
std::int64_t TotalBoxOffice(std::int64_t authorsIncome, float movieShare);
// Which half of a director's comment column fits: the lines after a profit, or those after a loss (a film that only
// earned its budget back counts as a loss).
int CommentPart(std::int64_t profit);

// A director earns a star when the film beats his rank's line, unless he stands at his limit.
bool GainsAStar(int star, int starLimit, std::int64_t levelUpLine, std::int64_t boxOffice);

enum class Record { Higher, Normal, Lower };
struct HeartChange {
    Record record = Record::Normal;
    int hearts = 0;  // Before the limits of the heart row.
};
// A new high wins two hearts, one after a loss; a film within his range wins one unless it lost; a new low costs one.
HeartChange Hearts(std::int64_t boxOffice, std::int64_t highest, std::int64_t lowest, std::int64_t profit);
std::string HeartText(int hearts);

// One random line of one half of a comment column ("profit lines$loss lines", each a "|" list).
std::string CommentLine(const std::string& column, int part);
// Breaks a long line for the speech bubble: one break past 20 characters, two past 40.
std::string BreakLines(const std::string& line);

}  // namespace MovieAccount
