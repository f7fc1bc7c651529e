#pragma once

#include "home/encounters/QTEresult.h"

// How hard the timing game is: the narrower its good zone, the harder.
enum class QTEDifficulty { None = 0, Easy = 1, Normal = 2, Hard = 3 };

// The dial of the timing game as values: which difficulty a player meets, where the pointer goes in a frame, and
// what a stop at an angle is worth.
namespace TimingDial {

inline constexpr float swingRange = 48;   // The pointer swings from +48 to -48 degrees.
inline constexpr float guideWindow = 3;   // In the first game the pointer rests within this of the centre.
inline constexpr int hardRollBelow = 20;  // Out of 100: the chance of the harder of two difficulties.

// Title positions from which the game may be harder.
inline constexpr int firstNormalTitle = 2;
inline constexpr int firstHardTitle = 5;

// `roll` is a whole number from 0 to 99.
QTEDifficulty ByTitle(int titleIndex, int roll);
// Below `min` Hard, above `max` Easy, otherwise Normal.
QTEDifficulty ByValue(double value, double min, double max);

// Half the width of the good zone, in degrees.
float HalfWidth(QTEDifficulty difficulty);
// Brings an angle into -180 to 180.
float Normalised(float degrees);
QTEresult Judge(float angle, QTEDifficulty difficulty);

struct Move {
    float angle = 0;
    bool haltsForGuide = false;  // The first game: the pointer rests in the centre while the guide explains.
    bool reachedEnd = false;     // It came to -48 and stops there.
};
// One frame of turning by `delta` degrees (negative toward the end). Until the guide has been shown, a step that
// reaches or jumps over the centre window ends inside it, however long the frame.
Move Turn(float angle, float delta, bool guideShown);

}  // namespace TimingDial
