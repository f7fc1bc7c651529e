/*
 * Moves a strip of slots downwards and brings the chosen one to height 0. Step drives the phases
 * from Spinning through Slowing, Easing and Resting to Stopped, with `timer` set anew for each
 * timed phase. Positions all derive from `travelled`.
 */
#include "rewards/lottery/LotteryReel.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float fullSpeed = 1000;
constexpr float crawlSpeed = 300;
constexpr float slowingSeconds = 1.5F;
constexpr float easingSeconds = 1;
constexpr float restingSeconds = 1;

}  // namespace

void LotteryReel::Spin(int chosenSlot, float seconds) {
    chosen = chosenSlot;
    totalTime = timer = seconds;
    phase = Phase::Spinning;
}

bool LotteryReel::Step(float seconds, bool mayLock) {
    timer -= seconds;
    if (!IsLocked()) {
        Turn(seconds, mayLock);
    } else if (phase == Phase::Easing) {
        const float left = std::max(0.0F, timer / easingSeconds);
        // Squaring makes the slot settle gently: from 80 above the line, half the time leaves 20.
        PlaceChosenAt(lockHeight * left * left);
        if (left > 0) return false;
        phase = Phase::Resting;
        timer = restingSeconds;
        return true;
    } else if (timer <= 0) {
        phase = Phase::Stopped;
    }
    return false;
}

void LotteryReel::Turn(float seconds, bool mayLock) {
    const float height = HeightOf(chosen);
    const float distance = Speed() * seconds;
    // Locks only while the slot is above the line and within one pitch or one step of it;
    // otherwise the reel goes round again.
    if (phase == Phase::Slowing && mayLock && height > 0 && height <= std::max(slotPitch, distance)) {
        phase = Phase::Easing;
        timer = easingSeconds;
        lockHeight = height;
        return;
    }
    PlaceChosenAt(height - distance);
    // Waits for the slot to reach the bottom, so that slowing begins with it back on top and
    // nearly a whole strip to go.
    if (phase == Phase::Spinning && timer < 0 && height - distance <= lowest) {
        phase = Phase::Slowing;
        timer = slowingSeconds;
    }
}

float LotteryReel::Speed() const {
    // Full speed holds until 1 second is left, then falls to the crawl at 0.3 and stays there.
    if (phase == Phase::Slowing) return std::clamp(fullSpeed * timer, crawlSpeed, fullSpeed);
    return fullSpeed * std::min(totalTime - timer, 1.0F);
}

void LotteryReel::SkipToEnd() {
    PlaceChosenAt(0);
    phase = Phase::Stopped;
}

float LotteryReel::HeightOf(int slot) const {
    // Wraps heights into one strip length above `lowest`. With 3 slots, `lowest` -200 and 250
    // travelled, slot 0 gives -50, which becomes 250 and so a height of 50.
    const float aboveLowest = std::fmod(static_cast<float>(slot) * slotPitch - travelled - lowest, stripLength);
    return lowest + (aboveLowest > 0 ? aboveLowest : aboveLowest + stripLength);
}
