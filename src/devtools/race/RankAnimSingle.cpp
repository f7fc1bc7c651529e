/*
 * Animates one bar with tweens that last one step of the race. Init sets its starting look and
 * lets it grow, RefreshData and Move then carry it from date to date, and Remove sends it off and
 * closes it. The stored data and curIndex are what the next change starts from.
 */
#include "devtools/race/RankAnimSingle.h"

REGISTER_COMPONENT(RankAnimSingle);

namespace {

constexpr Vec2 initBarSize{60, 20};
constexpr float barHeight = 52;
constexpr int firstPlaceThatLeavesUpward = 10;

constexpr std::array<std::uint32_t, RankAnimData::colorCount> colorList = {
    0xF5B53F, 0x6CC4CB, 0xEF8A7A, 0x8FB3DA, 0x9CCB84, 0xD9A066, 0xC9A3DB, 0xF7A8C4, 0xF2D770, 0xA9B7A0};

}  // namespace

void RankAnimSingle::Init(const RankAnimData& entry, const RankBarPlace& place) {
    data = entry;
    curIndex = place.index;
    txt.Set(entry.name);
    ShowNumber(entry.num);
    node.SetPosition(place.position);

    // With the pivot on the left edge, the bar grows to the right and its left end stays put.
    rectTrans_content.SetPivot({0, 0.5F});
    rectTrans_content.SetPosition(trans_pos.Position());
    rectTrans_content.SetSize(initBarSize);
    rectTrans_content.SetColor(Color::Rgb(colorList.at(entry.colorIndex)));
    rectTrans_content.SetAlpha(0);
    Tween::Resize(rectTrans_content, {place.width, barHeight}, moveTime);
    Tween::Fade(rectTrans_content, 1, moveTime);
}

void RankAnimSingle::RefreshData(const RankAnimData& entry) {
    // The count starts from the old tickets, so it must be set up before data is overwritten.
    Tween::Count(txt_num, data.num, entry.num, moveTime, [this](std::int64_t tickets) { ShowNumber(tickets); });
    data = entry;
}

void RankAnimSingle::Move(const RankBarPlace& place) {
    curIndex = place.index;
    Tween::Move(node, place.position, moveTime).SetEase(Ease::InOutSine);
    Tween::Resize(rectTrans_content, {place.width, barHeight}, moveTime);
}

void RankAnimSingle::Remove() {
    // Stops a resize, fade or count still running, so that it does not mix with the exit.
    Tween::KillAll(rectTrans_content);
    Tween::KillAll(txt_num);
    // The index counts from 0: a bar at index 9 leaves towards trans_downEndPos, one at index 10
    // towards trans_upEndPos.
    const Node exit = curIndex < firstPlaceThatLeavesUpward ? trans_downEndPos : trans_upEndPos;
    Tween::Fade(rectTrans_content, 0, moveTime);
    Tween::Move(rectTrans_content, exit.Position(), moveTime).OnComplete(WhileOpen(), [this] { Closed(); });
}

void RankAnimSingle::ShowNumber(std::int64_t tickets) {
    txt_num.Set(std::to_string(tickets));
}
