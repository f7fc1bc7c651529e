/*
 * Keeps the dots in a map and the badges in a list that names dots by key, not by pointer.
 * ChangeRedPointStatus finds a dot and hands it to Update, which settles its value, refreshes the
 * badges with its key and climbs through Parent. A badge can thus be set before its dot exists,
 * and its binding outlasts Reset.
 */
#include "shell/redpoints/RedPointManager.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

// Indexed by the enum's number, so the order must match RedPointType: 12 gives "MailBtn".
constexpr std::array typeNames{"None",          "CommonTaskSingle", "NewCommerTaskSingle", "AchiveTaskSingle",
                               "CommonTaskBtn", "NewCommerTaskBtn", "AchieveTaskBtn",      "AllTaskBtn",
                               "TitleTaskBtn",  "TitleTaskSingle",  "ClickNextNet",        "SingleLetter",
                               "MailBtn",       "CellPhone",        "UpgradeBtn"};

}  // namespace

RedPointManager& RedPointManager::Instance() {
    static RedPointManager instance;
    return instance;
}

RedPoint& RedPointManager::GetRedPointFromDic(RedPointType type, int id) {
    // A std::map never moves its entries, so the raw pointers in sunList and Parent hold until the
    // map is cleared.
    return points.try_emplace({type, id}, RedPoint{.id = id, .redPointType = type}).first->second;
}

void RedPointManager::BindRedPoint(RedPoint& parent, RedPoint& child) {
    if (std::ranges::find(parent.sunList, &child) == parent.sunList.end()) parent.sunList.push_back(&child);
    child.Parent = &parent;
}

void RedPointManager::Reset() {
    points.clear();
    for (const auto& [badge, key] : badges) badge.SetActive(false);
}

void RedPointManager::ChangeRedPointStatus(RedPointType type, int id, bool value) {
    if (const auto found = points.find({type, id}); found != points.end()) Update(found->second, value);
}

void RedPointManager::Update(RedPoint& point, bool value) {
    // A dot with children ignores the value passed in: with one child on and one off, passing
    // false still leaves it on.
    if (!point.sunList.empty()) value = std::ranges::any_of(point.sunList, &RedPoint::nodeVal);
    if (std::exchange(point.nodeVal, value) != value) {
        for (const auto& [badge, key] : badges) {
            if (key == Key{point.redPointType, point.id}) badge.SetActive(value);
        }
    }
    if (point.Parent) Update(*point.Parent, value);
}

bool RedPointManager::IsOn(RedPointType type, int id) const {
    const auto found = points.find({type, id});
    return found != points.end() && found->second.nodeVal;
}

void RedPointManager::SetRedPointUI(Node obj, RedPointType type, int id) {
    std::erase_if(badges, [obj](const auto& entry) { return !entry.first || entry.first == obj; });
    badges.emplace_back(obj, Key{type, id});
    obj.SetActive(IsOn(type, id));

    // The smallest possible id leads to the first dot of this type, whatever its id.
    const auto firstOfType = points.lower_bound({type, std::numeric_limits<int>::min()});
    if (firstOfType == points.end() || firstOfType->first.first != type) {
        Log::Info("字典没有注册该红点就永不显示{}", typeNames.at(static_cast<std::size_t>(type)));
    }
}
