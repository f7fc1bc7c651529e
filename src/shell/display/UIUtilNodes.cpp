/*
 * Plays the pop of dialogs and buttons and offers small operations on the node tree. Scales and
 * times are read from the config table on each call, so nothing is cached here. Each pop is two
 * tweens, the second started when the first completes, and ends at scale 1.
 */
#include <ranges>

#include "config/DataTable.h"
#include "shell/display/UIUtil.h"
#include "shell/pools/ObjectPoolManager.h"
#include "shell/util/CommonUtil.h"

namespace UIUtil {
namespace {

constexpr float percent = 100;
constexpr float milliseconds = 1000;

// The table holds whole numbers: 105 in percent gives 1.05, and 150 in milliseconds gives 0.15. A
// missing row gives 0.
float Configured(const std::string& key, float unit) {
    const GameConfigSetting* row = DataTable::FindGameConfigSetting(key);
    return row ? static_cast<float>(CommonUtil::ToInt32(row->val)) / unit : 0;
}

}  // namespace

float GetPanelScale() {
    return Configured("WindowScale", percent);
}

float GetWindowScaleTime() {
    return Configured("WindowScaleTime", milliseconds);
}

float GetPanelScaleBackTime() {
    return Configured("WindowScaleBackTime", milliseconds);
}

float GetBtnScale() {
    return Configured("BtnScale", percent);
}

float GetBtnScaleTime() {
    return Configured("BtnScaleTime", milliseconds);
}

Ease GetPanelEase() {
    return Ease::InOutSine;
}

void PanelScale(Node node, PanelStyle style) {
    if (style != PanelStyle::Scale) return;
    // The node has to start at 0, or the dialog would show at its old size before growing.
    node.SetScale(0);
    Tween::Scale(node, GetPanelScale(), GetWindowScaleTime()).OnComplete(node, [node] {
        Tween::Scale(node, 1, GetPanelScaleBackTime());
    });
}

void BtnScale(Node node) {
    Tween::Scale(node, GetBtnScale(), GetBtnScaleTime()).SetEase(GetPanelEase()).OnComplete(node, [node] {
        Tween::Scale(node, 1, GetBtnScaleTime());
    });
}

void ClearChildren(Node parent, ObjectPoolSingle single, bool isTemp) {
    if (single == ObjectPoolSingle::None) {
        parent.DestroyChildren();
        return;
    }
    // Walks a copy of the list from last to first, so children may leave the parent during the
    // loop.
    const std::vector<Node> children = parent.Children();
    for (const Node child : children | std::views::reverse) {
        ObjectPoolManager::Instance().DisappearObjectToPool(single, child, isTemp);
    }
}

void SetThePostion(Node node, float top, float bottom, float left, float right) {
    node.Stretch(top, bottom, left, right);
    node.SetScale(1);
}

Node Refer(Node node, std::string_view name) {
    while (node && node.Name() != name) node = node.ChildCount() > 0 ? node.Child(0) : Node();
    // When the chain of first children ends without a match, this is an empty node.
    return node;
}

Button AddClickEvent(Node node, std::string_view name, Lifetime owner, std::function<void(Node)> callback) {
    const Node found = Refer(node, name);
    // If the node found is not a button, nothing is registered and the caller gets an empty
    // Button.
    if (!Button::Is(found)) return {};
    // The callback receives the node that was found, not the one the search began from.
    Button(found).OnClick(owner, [found, callback = std::move(callback)] { callback(found); });
    return found;
}

}  // namespace UIUtil
