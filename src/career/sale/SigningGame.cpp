/*
 * Models the sale without touching the scene. Hit starts the clock and fills the gauge, Step
 * drains it and lets copies go, and Finish ends the game for good, after which Hit and Skip do
 * nothing.
 */
#include "career/sale/SigningGame.h"

#include <algorithm>
#include <cmath>

#include "shell/util/Arithmetic.h"

namespace {

constexpr float kExpectedCopies = 10;
constexpr float maxSolution = 100;
constexpr float reducedPerSecond = 20;
constexpr float increasedPerHit = 5;
constexpr float kGaugePerSpeedStep = 25;  // So much of the gauge adds a copy a second.

}  // namespace

std::int64_t SigningGame::VolumeSales(int expected, int soldOut) {
    // Rounds up: 333 expected and 7 gone give 233.1, so 234.
    return Arithmetic::Truncate64(std::ceil(static_cast<float>(std::int64_t{expected} * soldOut) / kExpectedCopies));
}

float SigningGame::Gauge() const {
    return std::min(curSolution / maxSolution, 1.0F);
}

void SigningGame::Hit() {
    if (isClosing) return;
    isBegining = true;
    curSolution += increasedPerHit;
}

void SigningGame::Skip(float factor) {
    if (isClosing) return;
    Finish();
    // A factor of 1.5 gives 15 copies, but never fewer than have already gone nor more than the
    // pile.
    soldOut = std::clamp(Arithmetic::Truncate(kExpectedCopies * factor), soldOut, kPile);
}

void SigningGame::Step(float seconds) {
    if (!isBegining) return;
    Atimer += seconds;
    timeLeft = std::max(0.0F, timeLeft - seconds);
    curSolution = std::clamp(curSolution - seconds * reducedPerSecond, 0.0F, maxSolution);
    // An empty gauge gives 1 second a copy, 50 gives 25 / 75, a third of a second, and a full one
    // 0.2.
    Btimer = kGaugePerSpeedStep / (curSolution + kGaugePerSpeedStep);

    if (soldOut >= kPile || timeLeft <= 0) {
        Finish();
    } else if (Atimer >= Btimer) {
        Atimer = 0;
        ++soldOut;
    }
}

void SigningGame::Finish() {
    isClosing = true;
    isBegining = false;
    timeLeft = 0;
}
