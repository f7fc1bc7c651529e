/*
 * Runs rounds of the timing game. StartGame picks a multiplier, has ResetBlock draw and place the
 * fan, and sets the pointer going from the left end. Update swings it to and fro until StopPointer
 * turns its angle into a block index and shows the verdict. SetPointerDir keeps the two buttons in
 * step with the pointer, so stopping is offered only once blocks have been drawn.
 */
#include "devtools/trials/TestRdmEGame.h"

#include <numbers>

REGISTER_COMPONENT(TestRdmEGame);

namespace {

constexpr float swing = 45;
constexpr float degreesPerBlock = 2 * swing / TestRdmEGame::blockCount;

// With fewer than three of either kind, the multiplier would have no place of its own.
int ClampGood(int good) {
    // Good blocks stay within 3 to 36, and as one of the 40 is the multiplier, 39 - good leaves 3
    // to 36 bad ones. Each draw below then has at least two values, so the loop that looks for a
    // different one can end.
    return std::clamp(good, 3, TestRdmEGame::blockCount - 4);
}

struct BlockLook {
    Color color;
    const char* verdict;
};

BlockLook LookOf(QTEresult status) {
    switch (status) {
        case QTEresult::Good:
            return {Color::Rgb(0x3AE75A), "好结果！"};
        case QTEresult::Double:
            return {Color::Rgb(0x5D96FA), "好结果，双倍奖励！"};
        case QTEresult::Trible:
            return {Color::Rgb(0xF3BE48), "好结果，三倍奖励！"};
        default:
            return {Color::Rgb(0xF34F48), "坏结果！"};
    }
}

}  // namespace

// Expects times to be 2 or 3; another value would leave out the multiplier and give 39 blocks. For
// example, 10 good blocks, a run at 5 and a double at 3 give bad blocks 0 to 4, good 5 to 7, the
// double at 8, good 9 to 15 and bad 16 to 39.
std::vector<QTEresult> TestRdmEGame::DrawBlocks(int good, int times) {
    good = ClampGood(good);
    const int bad = blockCount - 1 - good;
    const int goodRunAt = Random::Range(1, bad);
    int multiplierAt = goodRunAt;
    while (multiplierAt == goodRunAt) multiplierAt = Random::Range(1, times == 3 ? bad : good);

    std::vector<QTEresult> blocks;
    for (int i = 0; i < bad; ++i) {
        // The triple stands between two bad blocks; at goodRunAt it would touch the good run
        // instead.
        if (times == 3 && i == multiplierAt) blocks.push_back(QTEresult::Trible);
        for (int j = 0; i == goodRunAt && j < good; ++j) {
            // The index is at least 1 and below good, so the double has a good block on either
            // side.
            if (times == 2 && j == multiplierAt) blocks.push_back(QTEresult::Double);
            blocks.push_back(QTEresult::Good);
        }
        blocks.push_back(QTEresult::Bad);
    }
    return blocks;
}

void TestRdmEGame::Start() {
    // Clamped here as well as in DrawBlocks, so that the counts on the labels match the blocks
    // drawn.
    goodCount = ClampGood(goodCount);
    resetBlockButton.OnClick(this, [this] { StartGame(); });
    stopPointerButton.OnClick(this, [this] { StopPointer(); });
    SetPointerDir(0);
}

void TestRdmEGame::StartGame() {
    const int times = Random::Range(2, 4);
    timesText.Set(fmt::format("特殊奖励倍数：{}", times));
    goodCountText.Set(fmt::format("成功方块数：{}", goodCount));
    badCountText.Set(fmt::format("失败方块数：{}", blockCount - 1 - goodCount));
    resultText.Set("");
    ResetBlock(times);
    pointer.SetRotation(swing);
    SetPointerDir(-1);
}

void TestRdmEGame::ResetBlock(int times) {
    blocks = DrawBlocks(goodCount, times);
    while (gamePanelTrans.ChildCount() < blockCount) Node::Instantiate("SmallGame/TestRdmEBlock", gamePanelTrans);
    for (int i = 0; i < blockCount; ++i) {
        // Blocks are 2.25 degrees apart: block 0 is at -45 on the right, block 20 at the top and
        // block 39 at 42.75.
        const float degrees = -swing + degreesPerBlock * static_cast<float>(i);
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        const Node block = gamePanelTrans.Child(i);
        block.SetColor(LookOf(blocks[i]).color);
        block.SetPosition(Vec2{-std::sin(radians), std::cos(radians)} * radius);
        block.SetRotation(degrees);
    }
}

void TestRdmEGame::Update() {
    if (pointerDir == 0) return;
    const float angle = pointer.Rotation() + pointerMoveSpeed * static_cast<float>(pointerDir) * Frame::Delta();
    pointer.SetRotation(std::clamp(angle, -swing, swing));
    // Sets the field directly, since a turn at the end changes nothing for the buttons.
    if (std::abs(angle) > swing) pointerDir = angle > 0 ? -1 : 1;
}

void TestRdmEGame::StopPointer() {
    SetPointerDir(0);
    // Picks the nearest block: 10 degrees gives 55 / 2.25, about 24.4, so block 24. At the left
    // end 45 degrees gives 40, one past the last, which the clamp brings back to 39.
    const long index = std::lround((pointer.Rotation() + swing) / degreesPerBlock);
    const BlockLook look = LookOf(blocks.at(std::clamp(index, 0L, blockCount - 1L)));
    resultText.Set(fmt::format("<color={}>{}</color>", look.color.Hex(), look.verdict));
}

void TestRdmEGame::SetPointerDir(int direction) {
    pointerDir = direction;
    resetBlockButton.SetActive(direction == 0);
    stopPointerButton.SetActive(direction != 0);
}
