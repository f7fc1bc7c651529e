/*
 * Plays the ranking one date at a time. Start loads the table and hands the groups to Race, and
 * Update calls Move for the next date whenever a step's time has passed. Move matches the bars on
 * screen with the new entries by name: known bars are updated, new ones opened and the rest
 * removed.
 */
#include "devtools/race/RankAnimPanel.h"

#include "config/DataTable.h"
#include "shell/panels/PanelMgr.h"

REGISTER_COMPONENT(RankAnimPanel);

void RankAnimPanel::Start() {
    // No start-up has installed the tables, so they are read where they are packaged.
    DataTable::LoadTableDataFrom(Files::AssetDir() + "/res/DataTable");
    Race(RankAnimData::GroupByDate(DataTable::LanmereMoonCardRankList()));
}

void RankAnimPanel::Race(std::vector<std::vector<RankAnimData>> groups) {
    allRank = std::move(groups);
    StartMove();
}

// Only the clock and the date index go back. Bars on screen stay, and the first date's Move reuses
// or removes them.
void RankAnimPanel::StartMove() {
    moveTimer = 0;
    curIndex = 0;
    startMove = true;
}

void RankAnimPanel::Update() {
    if (startMove && (moveTimer += Frame::Delta()) >= RankAnimSingle::moveTime) {
        moveTimer = 0;
        // The race ends one step after the last date, so the final movements can finish: three
        // dates move at about 2, 4 and 6 seconds, and it stops at 8.
        startMove = curIndex < allRank.size();
        if (startMove) Move(allRank[curIndex++]);
    }
    if (Frame::KeyWentDown('W')) StartMove();
}

void RankAnimPanel::Move(std::span<const RankAnimData> group) {
    const auto shown = group.first(std::min(maxShowRank, group.size()));
    // All bars start out as leaving, and those still ranked are taken back below. The new list is
    // thus built in rank order.
    std::vector<Ref<RankAnimSingle>> leaving = std::exchange(curShowSingleList, {});
    for (int index = 0; const RankAnimData& entry : shown) {
        txt_date.Set(entry.dateTime.DateText());
        const RankBarPlace place = PlaceOf(shown, index++);
        const auto bar = std::ranges::find(leaving, entry.name, [](const auto& each) { return each->data.name; });
        if (bar == leaving.end()) {
            curShowSingleList.push_back(
                PanelMgr::Instance().OpenSingle<RankAnimSingle>(trans_singlePrent, entry, place));
            continue;
        }
        (*bar)->RefreshData(entry);
        (*bar)->Move(place);
        curShowSingleList.push_back(*bar);
        leaving.erase(bar);
    }
    for (const auto& bar : leaving) bar->Remove();
}

// Needs a group that is not empty and is sorted by tickets. The width follows the share between
// the last and first shown: with widths 100 to 500, tickets 300, 200 and 100 give 500, 300 and
// 100. If all are equal, each gets the full width.
RankBarPlace RankAnimPanel::PlaceOf(std::span<const RankAnimData> shown, int index) const {
    const double least = shown.back().num;
    const double span = shown.front().num - least;
    const auto share = static_cast<float>(span > 0 ? (shown[index].num - least) / span : 1);
    return {index, trans_startPos.Position() - Vec2{0, offset * static_cast<float>(index)},
            minBarWidth + (maxBarWidth - minBarWidth) * share};
}
