/*
 * Lays out a view for each cell of a TileBoard and handles clicks in pairs. The first click stores
 * and colours a cell; the second asks the board for a route, logs it and clears the choice. Views
 * are created in cell order, so a cell's number is also its child index under rectParent, which
 * Choose relies on.
 */
#include "devtools/prototypes/LianLianKan.h"

REGISTER_COMPONENT(LianLianKan);

namespace {

constexpr float distance = 50;
constexpr Color color_red{255, 191, 191};
constexpr Color color_white{255, 255, 255};

}  // namespace

void LianLianKan::Start() {
    for (int cell = 0; cell < std::ssize(board.pictures); ++cell) GenerateRect(cell);
}

void LianLianKan::GenerateRect(int cell) {
    const Button view = Node::Instantiate("SmallGame/trans_singleRect", rectParent);
    // Cell 23 is column 3, row 2, so it stands 150 right of and 100 above startPos. Its label is
    // 24, since names and logged routes count from 1.
    const Vec2 place{static_cast<float>(cell % TileBoard::columns), static_cast<float>(cell / TileBoard::columns)};
    view.SetName(std::to_string(cell + 1));
    view.SetPosition(startPos.Position() + place * distance);
    view.OnClick(this, [this, cell] { OnSingleClick(cell); });
    Text(view.Require("txt")).Set(view.Name());

    const std::string& picture = board.pictures[cell];
    Image(view.Require("img")).SetSprite(picture.empty() ? "" : "ICON/item/" + picture);
}

void LianLianKan::OnSingleClick(int cell) {
    if (!chosenCell) {
        chosenCell = cell;
        return Choose(cell, true);
    }
    if (cell == *chosenCell) {
        Log::Info("点到本人");
    } else if (const TileBoard::Route route = board.FindRoute(*chosenCell, cell); !route.empty()) {
        Log::Info("zhaodaole");
        for (const int step : route) Log::Info("{}", step + 1);
    }
    // Whatever the second click gave, the choice is emptied and the first cell turns white again.
    // The second cell is never coloured.
    Choose(*std::exchange(chosenCell, std::nullopt), false);
}

void LianLianKan::Choose(int cell, bool chosen) const {
    rectParent.Child(cell).SetColor(chosen ? color_red : color_white);
}
