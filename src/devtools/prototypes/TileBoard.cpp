/*
 * Deals the tiles and searches for routes between cells. FindRoute starts LookFor along a row,
 * then along a column if that fails. LookFor walks straight from the route's last cell and calls
 * itself at right angles from the empty cells it passed. The search goes depth first and the first
 * route found wins, so it need not be the shortest.
 */
#include "devtools/prototypes/TileBoard.h"

#include "engine/core/Log.h"
#include "shell/util/CommonUtil.h"

namespace {

constexpr const char* tilePictures[] = {"bed_0",      "bed_1",        "bed_2", "bed_3",  "bed_4",
                                        "bookcase_2", "letter_box_2", "money", "desk_1", "pet_2"};
// Ten pictures of eight tiles make 80, exactly the 8 by 10 block inside the ring. Shuffled takes
// tiles without checking for the end, so these numbers and the board size must change together.
constexpr size_t tilesPerPicture = 8;
constexpr size_t mostTurns = 3;

// The cell one step along an axis, or -1 beyond the edge.
int Neighbour(int cell, bool leftAndRight, int step) {
    // Column and row are checked apart, so a step left from cell 20 gives -1 and does not wrap
    // round to cell 19.
    const int column = cell % TileBoard::columns + (leftAndRight ? step : 0);
    const int row = cell / TileBoard::columns + (leftAndRight ? 0 : step);
    const bool inside = column >= 0 && column < TileBoard::columns && row >= 0 && row < TileBoard::rows;
    return inside ? row * TileBoard::columns + column : -1;
}

void LogRoute(const TileBoard::Route& route) {
    std::string names;
    for (const int cell : route) names += fmt::format("{}/", cell + 1);
    engine::Log::Info("当前路径{}", names);
}

}  // namespace

TileBoard TileBoard::Shuffled() {
    std::vector<std::string> tiles;
    for (const char* picture : tilePictures) tiles.insert(tiles.end(), tilesPerPicture, picture);
    auto next = CommonUtil::Shuffle(tiles).begin();

    TileBoard board;
    // Rows and columns start at 1 and stop one short of the edge, which leaves the outer ring
    // empty for routes to run through.
    for (int row = 1; row < rows - 1; ++row) {
        for (int column = 1; column < columns - 1; ++column) board.pictures[row * columns + column] = *next++;
    }
    return board;
}

TileBoard::Route TileBoard::FindRoute(int from, int target) const {
    const Route route = LookFor(true, target, {from});
    return route.empty() ? LookFor(false, target, {from}) : route;
}

TileBoard::Route TileBoard::LookFor(bool leftAndRight, int target, Route route) const {
    std::vector<int> turningPoints;
    // Left before right, up before down.
    for (const int step : leftAndRight ? std::array{-1, 1} : std::array{1, -1}) {
        for (int cell = route.back(); (cell = Neighbour(cell, leftAndRight, step)) >= 0;) {
            // The target is tested before the cell is checked for a tile, because the target may
            // hold one itself and would otherwise block its own route.
            if (cell == target) {
                route.push_back(target);
                return route;
            }
            if (!pictures[cell].empty()) break;
            turningPoints.push_back(cell);
        }
    }
    // The route holds the start and its turns, so size 4 means three turns are used: the straight
    // walk above was the last try.
    if (route.size() > mostTurns) return {};
    for (const int cell : turningPoints) {
        Route turned = route;
        turned.push_back(cell);
        LogRoute(turned);
        if (Route found = LookFor(!leftAndRight, target, turned); !found.empty()) return found;
    }
    return {};
}
