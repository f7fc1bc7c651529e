#pragma once

#include <span>

#include "engine/Engine.h"

// The stepper that sets for how many chapters a choice holds. Longer runs take a better alarm clock.
class ChapterRun : public Component {
public:
    // Starts on the preferred length, or on the shortest if the alarm clock does not allow that one.
    void Init(std::span<const int> offeredLengths, int preferred);
    int Chapters() const { return lengths[index]; }

    void Awake() override;

private:
    // Moves through the lengths, wrapping round, or says which alarm clock is missing.
    void Step(int by);
    void Show();

    Button btn_previous = Bind("btn_previous");
    Button btn_next = Bind("btn_next");
    Text txt_chapters = Bind("txt_chapters");
    std::span<const int> lengths;
    int index = 0;
};

// The lengths that the two windows offer, in stored chapters.
inline constexpr int kStrategyRuns[] = {5, 10, 25, 50};
inline constexpr int kInspirationRuns[] = {1, 5, 10, 25, 50};
