#pragma once

#include "engine/Engine.h"
#include "home/encounters/QTEresult.h"

// A trial of the timing game: a pointer swings over a fan of coloured blocks, and a button stops it.
class TestRdmEGame : public Component {
public:
    static constexpr int blockCount = 40;

    // The fan from right to left: one run of `good` good blocks among bad ones, and one block of the multiplier.
    static std::vector<QTEresult> DrawBlocks(int good, int times);

    void Start() override;
    void Update() override;

private:
    void StartGame();
    void ResetBlock(int times);
    void StopPointer();
    void SetPointerDir(int direction);

    Node pointer = Bind("pointer");
    Node gamePanelTrans = Bind("gamePanelTrans");
    Text timesText = Bind("timesText");
    Text goodCountText = Bind("goodCountText");
    Text badCountText = Bind("badCountText");
    Text resultText = Bind("resultText");
    Button resetBlockButton = Bind("resetBlockButton");
    Button stopPointerButton = Bind("stopPointerButton");
    int goodCount = static_cast<int>(node.Number("goodCount"));
    float pointerMoveSpeed = node.Number("pointerMoveSpeed");
    float radius = node.Number("radius");

    std::vector<QTEresult> blocks;
    int pointerDir = 0;  // 1 to the left, -1 to the right, 0 at rest.
};
