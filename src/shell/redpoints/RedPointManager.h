#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/Engine.h"

// What a red dot sits on. A row's id is its task id or letter index; a button's is 0.
enum class RedPointType {
    None = 0,
    CommonTaskSingle = 1,
    NewCommerTaskSingle = 2,
    AchiveTaskSingle = 3,
    CommonTaskBtn = 4,
    NewCommerTaskBtn = 5,
    AchieveTaskBtn = 6,
    AllTaskBtn = 7,
    TitleTaskBtn = 8,
    TitleTaskSingle = 9,
    ClickNextNet = 10,
    SingleLetter = 11,
    MailBtn = 12,
    CellPhone = 13,
    UpgradeBtn = 14,
};

// One dot of the tree. One with children is on when any of them is.
struct RedPoint {
    int id = 0;
    RedPointType redPointType = RedPointType::None;
    bool nodeVal = false;
    std::vector<RedPoint*> sunList{};
    RedPoint* Parent = nullptr;
};

// The tree of red dots. Whoever knows a state sets its leaf, and the change is carried up to the buttons above it.
class RedPointManager {
public:
    static RedPointManager& Instance();

    // Building. A dot is made on first request, and its reference holds until Reset.
    RedPoint& GetRedPointFromDic(RedPointType type, int id = 0);
    void BindRedPoint(RedPoint& parent, RedPoint& child);
    // Forgets every dot. Loading a role does this before it sets up the role's tasks and letters.
    void Reset();

    // A dot that was never made is ignored.
    void ChangeRedPointStatus(RedPointType type, int id, bool value);
    bool IsOn(RedPointType type, int id = 0) const;

    // Shows or hides a badge by a dot, now and whenever the dot changes, until the badge is given another.
    void SetRedPointUI(Node obj, RedPointType type, int id = 0);

private:
    using Key = std::pair<RedPointType, int>;

    void Update(RedPoint& point, bool value);

    std::map<Key, RedPoint> points;
    std::vector<std::pair<Node, Key>> badges;
};
