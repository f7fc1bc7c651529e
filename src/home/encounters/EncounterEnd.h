#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rewards/awards/AwardData.h"

struct RdmEncounterSetting;

// What the end of an encounter gives and takes. Worked out as values from the encounter's row and the state it meets,
// so that the dialog only has to apply it.
namespace EncounterEnd {

inline constexpr int moneyId = 10001;
inline constexpr int energyId = 10006;
inline constexpr int inspirationId = 10007;
inline constexpr int fansId = 10008;
inline constexpr int monthTicketId = 10015;
inline constexpr int firstSkillId = 10001;
inline constexpr int noAnswerEnergy = 30;  // What saying no gives back.

inline constexpr int swingPercent = 20;  // Money, energy and fans vary by up to this either way.
inline constexpr int skillSwing = 2;
inline constexpr float lowestScore = 0.1F;
inline constexpr float highestScore = 10;

inline constexpr const char* lossColour = "#B43204";
inline constexpr const char* gainColour = "#375E40";

// The state the end meets.
struct Situation {
    float goldScale = 0;  // The author title's money base.
    float fansScale = 0;  // And its fan base.
    int themeCards = 0;   // Theme cards of the commonest rarity a title grants.
    std::int64_t peakReaders = 0;
    bool serialRunning = false;
    bool collectsMonthTickets = false;  // The serial is on the paid shelf.
    int dailyMonthTickets = 0;
    bool firstOfItsKind = true;  // A guaranteed encounter still owed: its own theme card, not a random one.
};

struct Outcome {
    std::vector<AwardData> gains;  // Offered to the player, in the order shown.
    std::int64_t moneyLost = 0;    // Taken at once.
    int energyLost = 0;
    std::int64_t fansLost = 0;
    std::optional<float> scoreFactor;  // The serial's shown score is multiplied by it.
    std::vector<std::string> lines;    // The losses and the score change, as rich text.
};

// The good end's or the bad end's consequences. Draws its variations from the game's random source.
Outcome Work(const RdmEncounterSetting& row, bool isGood, const Situation& situation);

// The score line: "当前小说评分+2%" or "当前小说评分-10%", coloured.
std::string ScoreLine(float percent);
// The shown score after the change, kept between 0.1 and 10.
float ChangedScore(float score, float factor);

// Counts become ceiling(count × multi).
void Multiply(std::vector<AwardData>& gains, float multi);

}  // namespace EncounterEnd
