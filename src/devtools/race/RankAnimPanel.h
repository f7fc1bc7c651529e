/*
 * Holds the groups, the bars on screen and the clock that Update uses to step from one date to the
 * next.
 */
#pragma once

#include "devtools/race/RankAnimSingle.h"

// A stand-alone scene: the month-ticket ranking as a race of bars, one date after another. W restarts it.
class RankAnimPanel : public Component {
public:
    void Start() override;
    void Update() override;

    // Expects the dates in playing order and each group sorted by tickets, most first, as
    // GroupByDate returns them.
    void Race(std::vector<std::vector<RankAnimData>> groups);
    // Stays true for one more step after the last date has been shown.
    bool IsRunning() const { return startMove; }

private:
    void StartMove();
    void Move(std::span<const RankAnimData> group);
    RankBarPlace PlaceOf(std::span<const RankAnimData> shown, int index) const;

    Node trans_singlePrent = Bind("trans_singlePrent");
    Node trans_startPos = Bind("trans_startPos");
    Text txt_date = Bind("txt_date");
    float maxBarWidth = node.Number("maxBarWidth");
    float minBarWidth = node.Number("minBarWidth");
    float offset = node.Number("offset");
    size_t maxShowRank = static_cast<size_t>(node.Number("maxShowRank"));

    std::vector<std::vector<RankAnimData>> allRank;
    // The bars of the latest date, in rank order.
    std::vector<Ref<RankAnimSingle>> curShowSingleList;
    float moveTimer = 0;
    // The next date to show, not the one on screen.
    size_t curIndex = 0;
    bool startMove = false;
};
