#pragma once

#include <cstdint>
#include <string>

// The lines of a book's card that take more than a label and a number.
namespace BookIntroTexts {

// A serial's place on the new-book list; past 20 it is not on the list.
inline constexpr int kLastListedPlace = 20;
inline constexpr const char* kUnlisted = "未入榜";

std::string SerialRank(double rank);
// A finished book keeps the place it had, as text, which may be the word for no place.
std::string FinishedRank(const std::string& storedRank);

// A film's run falls by a tenth each day from 1: the days left, whole and never below 0.
std::string DaysLeft(double movieRun);
// The author earns `share` + 5 per cent of the box office, so the box office follows from the author's income.
std::int64_t BoxOffice(std::int64_t income, float share);
std::string BoxOfficeLine(std::int64_t income, float share);

}  // namespace BookIntroTexts
