#pragma once

#include <cstdint>

// The five seconds of a signing sale: taps keep a gauge up, and the fuller it is, the faster a pile of copies goes.
class SigningGame {
public:
    static constexpr int kPile = 20;

    // What a volume sells in all. Half the pile meets the expectation.
    static std::int64_t VolumeSales(int expected, int soldOut);

    // The first tap starts the clock.
    void Hit();
    // Ends the game as if `factor` times half the pile had gone, unless more has.
    void Skip(float factor);
    void Step(float seconds);

    bool IsRunning() const { return isBegining; }
    bool IsOver() const { return isClosing; }
    int SoldOut() const { return soldOut; }
    float TimeLeft() const { return timeLeft; }
    float Gauge() const;  // 0 to 1.
    float CopiesPerSecond() const { return isBegining ? 1 / Btimer : 0; }

private:
    void Finish();

    bool isBegining = false;
    bool isClosing = false;
    int soldOut = 0;
    float curSolution = 50;
    float timeLeft = 5;
    float Atimer = 0;     // Seconds since the last copy left.
    float Btimer = 0.5F;  // Seconds between two copies.
};
