#pragma once

#include "devtools/race/RankAnimData.h"
#include "shell/panels/SingleViewBase.h"

// Where a bar stands at one date.
struct RankBarPlace {
    int index;
    Vec2 position;
    float width;
};

// One bar of the ranking race. Each of its changes takes one step's time.
class RankAnimSingle : public SingleViewBase {
public:
    static constexpr float moveTime = 2;

    // It fades in and grows at its place.
    void Init(const RankAnimData& entry, const RankBarPlace& place);
    // It counts to its new tickets, and moves to its new place.
    void RefreshData(const RankAnimData& entry);
    void Move(const RankBarPlace& place);
    // It slides away, fades and closes.
    void Remove();

    RankAnimData data;

private:
    void ShowNumber(std::int64_t tickets);

    Text txt = Bind("txt");
    Text txt_num = Bind("txt_num");
    Node rectTrans_content = Bind("rectTrans_content");
    Node trans_pos = Bind("trans_pos");
    Node trans_upEndPos = Bind("trans_upEndPos");
    Node trans_downEndPos = Bind("trans_downEndPos");
    int curIndex = 0;
};
