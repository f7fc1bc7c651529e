#pragma once

#include <array>
#include <string>
#include <vector>

// The board of the tile-matching prototype: a block of shuffled tiles inside a ring of empty cells.
// Cells are numbered from 0, row by row from the bottom.
struct TileBoard {
    static constexpr int columns = 10;
    static constexpr int rows = 12;
    using Route = std::vector<int>;

    static TileBoard Shuffled();

    // A way over empty cells with at most three turns: the first cell, each turn, and the target. Empty when none.
    Route FindRoute(int from, int target) const;

    // Each cell's picture; empty for an empty cell.
    std::array<std::string, columns * rows> pictures;

private:
    Route LookFor(bool leftAndRight, int target, Route route) const;
};
