/*
 * Does the page and pace arithmetic for typed text, holding no state of its own. TextPageAdjust
 * feeds it line starts and hours and acts on the results.
 */
#include "writing/readers/Pagination.h"

#include <algorithm>
#include <cmath>

#include "shell/util/Arithmetic.h"

namespace Pagination {

// Rounds up: 23 lines at 10 a page make 3 pages.
int Lines::PageCount() const {
    if (perPage <= 0) return 0;
    return (Count() + perPage - 1) / perPage;
}

int Lines::Start(int line) const {
    if (line < 0) return 0;
    if (line >= Count()) return length;
    return std::clamp(starts[line], 0, length);
}

Lines::Span Lines::Page(int page) const {
    const int first = page * perPage;
    const int end = first + perPage;
    return {Start(first), end >= Count() ? length : Start(end)};
}

TypingStart StartTyping(const Lines& lines, int usedHours, int totalHours) {
    const int count = lines.Count();
    const bool whole = totalHours <= 0;
    int reached = 0;
    if (!whole) {
        const double share = static_cast<double>(usedHours) / totalHours;
        reached = std::max(0, Arithmetic::Ceil(share * count));
    }
    const int page = std::max(0, std::min(reached / lines.perPage, lines.PageCount() - 1));
    const int first = page * lines.perPage;
    const int last = std::min(first + lines.perPage, count - 1);
    const int resumeAt = std::min(std::max(reached + 1, first), last);
    return {page, std::max(0, lines.Start(resumeAt) - lines.Start(first)), whole};
}

Pace PaceFor(float hoursLeft, int charactersLeft, float previousDelay) {
    Pace pace;
    if (hoursLeft <= 1 || charactersLeft <= 0) {
        pace.delay = previousDelay;
        pace.atOnce = true;
    } else {
        // With 5.5 hours and 400 characters this gives 4 * 2 / 400 = 0.02, which the next step
        // turns into 0.04 for two characters.
        pace.delay = std::max(hoursLeft - kHoursHeldBack, 1.0F) * 2 / static_cast<float>(charactersLeft);
    }
    if (pace.delay < kShortestStepDelay) {
        pace.delay *= 2;
        pace.characters = 2;
    }
    return pace;
}

int CharactersPerStep(int characters, float secondsPerHour) {
    if (secondsPerHour <= 0) return characters;
    // Two seconds an hour leaves the count unchanged; 2 characters become 4 at one second, and at
    // least 1 however slow the game.
    return std::max(1, Arithmetic::RoundHalfEven(2.0 * characters / secondsPerHour));
}

}  // namespace Pagination
