/*
 * Finds reward icons through the configuration tables and empties lists into the normal pools.
 */
#include "shell/pools/OpenUIManager.h"

#include <ranges>

#include "config/DataTable.h"
#include "shell/pools/ObjectPoolManager.h"
#include "shell/util/PathConstant.h"

namespace {

// Empty when there is no such icon.
std::string IconPath(AwardType awardType, int settingId) {
    // A missing row and a row without a picture name both give the empty path, so SetIconImage has
    // a single failure to test.
    const auto pathOf = [](const char* folder, const auto* row) {
        return row && !row->uiName.empty() ? folder + row->uiName : "";
    };
    switch (awardType) {
        case AwardType::Item:
            return pathOf(PathConstant::IconItemPath, DataTable::FindItemSetting(settingId));
        case AwardType::Property:
            return pathOf(PathConstant::IconPropertyPath, DataTable::FindPropertySetting(settingId));
        default:
            return "";
    }
}

// Serves the log message only; types other than Item and Property read "None".
const char* NameOf(AwardType awardType) {
    if (awardType == AwardType::Item) return "Item";
    return awardType == AwardType::Property ? "Property" : "None";
}

}  // namespace

void OpenUIManager::SetIconImage(Image image, AwardType awardType, int settingId) {
    const std::string path = IconPath(awardType, settingId);
    if (path.empty()) {
        Log::Error("找不到该图片，类型为{}配置id为{}", NameOf(awardType), settingId);
        return;
    }
    image.SetSprite(path);
}

void OpenUIManager::ClearAllChildObj(Node trans, ObjectPoolSingle singleType) {
    // A copy, because each return takes a child away from `trans`.
    const std::vector<Node> children = trans.Children();
    for (const Node child : children | std::views::reverse) {
        // The caller's kind and the normal pool apply, whatever pool a child came from. List items
        // returned this way do not run Closed, so their Clear and OnCloseIng are skipped.
        ObjectPoolManager::Instance().DisappearObjectToPool(singleType, child, false);
    }
}
