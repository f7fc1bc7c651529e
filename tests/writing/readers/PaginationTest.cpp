#include "writing/readers/Pagination.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

// A text of `count` lines of ten characters each.
Pagination::Lines Evenly(int count) {
    Pagination::Lines lines;
    for (int line = 0; line < count; ++line) lines.starts.push_back(10 * line);
    lines.length = 10 * count;
    return lines;
}

}  // namespace

TEST(Pagination, PagesHoldTenLinesAndTheLastTheRest) {
    struct Case {
        int lines, pages, lastFrom, lastTo;
    };
    for (const Case c : {Case{20, 2, 100, 200}, Case{21, 3, 200, 210}, Case{1, 1, 0, 10}}) {
        const Pagination::Lines lines = Evenly(c.lines);
        EXPECT_EQ(lines.PageCount(), c.pages) << c.lines;
        EXPECT_EQ(lines.Page(c.pages - 1).from, c.lastFrom) << c.lines;
        EXPECT_EQ(lines.Page(c.pages - 1).to, c.lastTo) << c.lines;
    }
}

TEST(Pagination, TypingPicksUpWhereTheHoursHaveGot) {
    struct Case {
        int used, total, page, shownTo;
        bool whole;
    };
    const Pagination::Lines lines = Evenly(40);
    for (const Case c : {
             Case{0, 10, 0, 10, false},   // The heading is shown at once.
             Case{5, 10, 2, 10, false},   // k = 20: line 20 shown, typing from line 21.
             Case{10, 10, 3, 90, false},  // Past the end it stays on the last page.
             Case{0, 0, 0, 10, true},     // No hours at all: everything at once, and no division by zero.
             Case{3, -2, 0, 10, true},
         }) {
        const Pagination::TypingStart start = Pagination::StartTyping(lines, c.used, c.total);
        EXPECT_EQ(start.page, c.page) << c.used << "/" << c.total;
        EXPECT_EQ(start.shownTo, c.shownTo) << c.used << "/" << c.total;
        EXPECT_EQ(start.whole, c.whole) << c.used << "/" << c.total;
    }
}

TEST(Pagination, PaceSpreadsTheRestOverTheHoursLeft) {
    struct Case {
        float hours;
        int characters;
        float delay;
        int perStep;
        bool atOnce;
    };
    for (const Case c : {
             Case{1, 100, 0.5F, 1, true},    // The last hour shows the rest at once, keeping the old delay.
             Case{2, 100, 0.04F, 2, false},  // 0.02 s is too short: twice as long, two characters a step.
             Case{5, 100, 0.07F, 1, false},  // 3.5 hours' worth at two seconds an hour.
             Case{3, 0, 0.5F, 1, true},      // Nothing left to type.
         }) {
        const Pagination::Pace pace = Pagination::PaceFor(c.hours, c.characters, 0.5F);
        EXPECT_NEAR(pace.delay, c.delay, 1e-6) << c.hours << " " << c.characters;
        EXPECT_EQ(pace.characters, c.perStep) << c.hours << " " << c.characters;
        EXPECT_EQ(pace.atOnce, c.atOnce) << c.hours << " " << c.characters;
    }
}

TEST(Pagination, FasterGameSpeedsTypeMoreAStep) {
    EXPECT_EQ(Pagination::CharactersPerStep(1, 2), 1);
    EXPECT_EQ(Pagination::CharactersPerStep(1, 1), 2);
    EXPECT_EQ(Pagination::CharactersPerStep(1, 0.5F), 4);
    EXPECT_EQ(Pagination::CharactersPerStep(2, 0.5F), 8);
}
