#pragma once

#include <cstdint>
#include <string>

struct DirectorSetting;

// What a director asks and offers when the player chooses him for a film.
namespace DirectorTerms {

inline constexpr int kWhoNeverRefuses = 10001;
inline constexpr int kLicenceShare = 5;  // Per cent of the box office that the book's licence earns by itself.

// A director works with a site of level L when his star is at most L + 1, or he likes the author, or he is the one
// who never refuses.
bool Accepts(int siteLevel, int star, int directorId, int friendline);
// The "|" list of lines he answers with.
const std::string& Answer(const DirectorSetting& row, int siteLevel, int star, int friendline);

// Each heart lets the author buy one per cent more.
float MostShare(int friendline);
// The share bought with the slider at `percent` of its way.
float BoughtShare(float percent, float mostShare);
// The film's budget: the rank's budget for his star times his quality. 0 without a rank row.
std::int64_t Budget(int star, const DirectorSetting& row);
// What a bought share costs: its part of the budget.
std::int64_t Investment(float share, std::int64_t budget);
std::string ShareText(float share);

// Fills the names into a director's line.
struct Names {
    std::string penName;
    std::string film;  // Without its brackets.
    int typeId = 0;
    int themeId = 0;
};
std::string FillLine(const std::string& line, const Names& names);
// The director's specialities by name, the film's own type in teal.
std::string SpecialityText(const std::string& speciality, int typeId);

}  // namespace DirectorTerms
