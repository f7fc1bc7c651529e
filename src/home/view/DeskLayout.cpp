/*
 * Answers positions from fixed tables, chosen first by house level and then by the stored desk
 * value. Both public functions go through Find, so a desk and its writer come from the same entry.
 */
#include "home/view/DeskLayout.h"

#include <map>
#include <vector>

namespace DeskLayout {
namespace {

struct Places {
    Vec2 desk;
    Vec2 writer;
};

// By desk, for as many as the house has room for.
const std::vector<Places> basement{{{0, 0}, {57.7F, 64.8F}}, {{0, 0}, {57.7F, 64.8F}}};
const std::vector<Places> studio{
    {{0, 0}, {59.2F, 59.7F}},
    {{-12.0F, -9.0F}, {73.1F, 70.8F}},
    {{-15.6F, -8.9F}, {78.6F, 71.2F}},
    {{-19.4F, 0}, {81.2F, 60.0F}},
};
const std::vector<Places> apartment{
    {{0, 0}, {63.5F, 67.1F}},
    {{-7.7F, -6.1F}, {69.1F, 71.4F}},
    {{-12.3F, -6.1F}, {76.8F, 71.2F}},
    {{-20.7F, 8.4F}, {82.1F, 60.0F}},
};
const std::vector<Places> mansion{
    {{0, 16.0F}, {58.6F, 62.7F}},      {{-15.1F, 10.1F}, {74.6F, 69.7F}}, {{-19.3F, 6.7F}, {77.5F, 67.6F}},
    {{-24.6F, 23.0F}, {81.6F, 56.0F}}, {{0, 0}, {56.7F, 76.5F}},
};
// The map copies the lists when it is built, so they have to be defined above it. Levels 7 and 9
// share one layout.
const std::map<int, std::vector<Places>> houses{{1, basement}, {3, studio}, {5, apartment}, {7, mansion}, {9, mansion}};

Places Find(int desk, int houseLevel) {
    const auto house = houses.find(houseLevel);
    // Desk 1 at level 3 gives desk (-12, -9) and writer (73.1, 70.8). An unknown house or an index
    // out of range gives zero positions.
    return house != houses.end() && desk >= 0 && desk < std::ssize(house->second) ? house->second[desk] : Places{};
}

}  // namespace

Vec2 GetPadLocalPos(int desk, int houseLevel) {
    return Find(desk, houseLevel).desk;
}

Vec2 GetPadRoleParentPos(int desk, int houseLevel) {
    return Find(desk, houseLevel).writer;
}

}  // namespace DeskLayout
