#pragma once

// How one reel of the slot machine turns: it speeds up, runs for its time, slows once its chosen slot has come round
// again, and eases that slot onto the pay line.
class LotteryReel {
public:
    static constexpr float slotPitch = 100;

    // A slot that sinks to `resetHeight` goes back on top of the strip.
    LotteryReel(int slots, float resetHeight)
        : stripLength(static_cast<float>(slots) * slotPitch), lowest(resetHeight) {}

    void Spin(int chosenSlot, float seconds);
    // Answers true in the step in which the chosen slot arrives. Without `mayLock` it turns on slowly.
    bool Step(float seconds, bool mayLock);
    void SkipToEnd();

    // Above the pay line.
    float HeightOf(int slot) const;
    bool IsLocked() const { return phase != Phase::Spinning && phase != Phase::Slowing; }
    bool IsMoving() const { return phase != Phase::Stopped; }

private:
    enum class Phase { Spinning, Slowing, Easing, Resting, Stopped };

    float Speed() const;
    void Turn(float seconds, bool mayLock);
    void PlaceChosenAt(float height) { travelled = static_cast<float>(chosen) * slotPitch - height; }

    float stripLength;
    float lowest;
    float travelled = 0;
    Phase phase = Phase::Stopped;
    int chosen = 0;
    float totalTime = 0;
    float timer = 0;  // Counts down in every phase.
    float lockHeight = 0;
};
