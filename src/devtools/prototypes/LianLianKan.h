#pragma once

#include <optional>

#include "devtools/prototypes/TileBoard.h"
#include "engine/Engine.h"

// A tile-matching prototype. It goes as far as finding and logging the route between two chosen cells.
class LianLianKan : public Component {
public:
    void Start() override;

private:
    void GenerateRect(int cell);
    void OnSingleClick(int cell);
    void Choose(int cell, bool chosen) const;

    Node startPos = Bind("startPos");
    Node rectParent = Bind("rectParent");
    TileBoard board = TileBoard::Shuffled();
    std::optional<int> chosenCell;
};
