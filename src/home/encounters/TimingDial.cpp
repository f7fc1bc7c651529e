/*
 * Holds the rules of the timing game as plain functions without state: the panel passes in the
 * angle, the frame's step and the difficulty, and gets back a new angle or a grade. Turn() and
 * Judge() both bring the angle into one range first, so they agree on where the centre, 0, lies.
 */
#include "home/encounters/TimingDial.h"

#include <algorithm>
#include <cmath>

namespace TimingDial {

QTEDifficulty ByTitle(int titleIndex, int roll) {
    const bool harder = roll < hardRollBelow;
    if (titleIndex < firstNormalTitle) return QTEDifficulty::Easy;
    if (titleIndex < firstHardTitle) return harder ? QTEDifficulty::Normal : QTEDifficulty::Easy;
    return harder ? QTEDifficulty::Hard : QTEDifficulty::Normal;
}

QTEDifficulty ByValue(double value, double min, double max) {
    if (value < min) return QTEDifficulty::Hard;
    if (value > max) return QTEDifficulty::Easy;
    return QTEDifficulty::Normal;
}

float HalfWidth(QTEDifficulty difficulty) {
    switch (difficulty) {
        case QTEDifficulty::Easy:
            return 16;
        case QTEDifficulty::Normal:
            return 11;
        default:
            return 6;
    }
}

// fmod keeps the sign, so both sides need folding: 270 becomes -90 and -270 becomes 90.
float Normalised(float degrees) {
    float angle = std::fmod(degrees, 360.0F);
    if (angle > 180) angle -= 360;
    if (angle < -180) angle += 360;
    return angle;
}

QTEresult Judge(float angle, QTEDifficulty difficulty) {
    const float a = Normalised(angle);
    const float w = HalfWidth(difficulty);
    return a >= -w && a <= w ? QTEresult::Good : QTEresult::Bad;
}

Move Turn(float angle, float delta, bool guideShown) {
    const float from = Normalised(angle);
    const float to = from + delta;
    if (!guideShown) {
        const float low = std::min(from, to);
        const float high = std::max(from, to);
        // Tests the whole step, not just its end: from 4 to -6 overlaps the window and comes to
        // rest at -3. That lies inside even the narrowest half width, 6, so a stop there is Good.
        if (high >= -guideWindow && low <= guideWindow)
            return {.angle = std::clamp(to, -guideWindow, guideWindow), .haltsForGuide = true};
    }
    if (to < -swingRange) return {.angle = -swingRange, .reachedEnd = true};
    return {.angle = to};
}

}  // namespace TimingDial
