#pragma once

#include <vector>

// How a laid-out text is cut into pages of a fixed number of lines, and how fast its typing goes. Lines are known by
// the character at which each starts; positions count characters.
namespace Pagination {

inline constexpr int kDefaultLinesPerPage = 10;
// Below this many seconds a step types two characters and waits twice as long.
inline constexpr float kShortestStepDelay = 0.033F;
// Typing ends this many game hours before the chapter does.
inline constexpr float kHoursHeldBack = 1.5F;

struct Lines {
    std::vector<int> starts;  // Where each line begins; the first is 0.
    int length = 0;           // Characters in the whole text.
    int perPage = kDefaultLinesPerPage;

    int Count() const { return static_cast<int>(starts.size()); }
    int PageCount() const;
    // The first character of a line, or the text's end for a line past the last.
    int Start(int line) const;
    // Characters [from, to) of a page; the last page holds the rest of the text.
    struct Span {
        int from = 0;
        int to = 0;
    };
    Span Page(int page) const;
};

// Where typing picks up when `usedHours` of `totalHours` are behind: that share of the lines is shown at once.
struct TypingStart {
    int page = 0;
    int shownTo = 0;     // Characters shown at once, from the page's start.
    bool whole = false;  // No hours to spread over: show everything at once.
};
TypingStart StartTyping(const Lines& lines, int usedHours, int totalHours);

// The pace for `hoursLeft` game hours over `charactersLeft` characters.
struct Pace {
    float delay = 0;  // Seconds between steps.
    int characters = 1;
    bool atOnce = false;  // The rest of each page goes up in one step.
};
Pace PaceFor(float hoursLeft, int charactersLeft, float previousDelay);

// Characters a step adds at a game speed (real seconds a game hour).
int CharactersPerStep(int characters, float secondsPerHour);

}  // namespace Pagination
