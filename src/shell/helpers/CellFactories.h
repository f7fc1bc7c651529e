#pragma once

#include "engine/Engine.h"
#include "shell/util/GameEnums.h"

class ItemView;
class SingleAwardView;
class SingleConsumeView;
class TheSingleView;
class ThemeItemView;
struct AwardData;

namespace RoleData {
class ItemData;
}

// Opens the pooled cells that show items, themes, rewards and costs. Each answers null without a parent.
namespace UIUtil {

// Makes a resource icon stand for an item or a property, whose tooltip a tap then shows.
void InitSingleView(TheSingleView* view, AwardType awardType, int awardId);

// List items, which PanelMgr::CloseAllSingle takes away.
ItemView* CreateSingleItemView(Node parent, const RoleData::ItemData& itemData, bool isFromKnapsack, bool isPublic);
ThemeItemView* CreateThemeItemView(Node parent, const RoleData::ItemData& itemData, bool canHandle);

// Cells of the pools SingleAward and SingleConsume.
SingleAwardView* CreateSingleAward(Node parent, const AwardData& awardData);
SingleConsumeView* CreateSingleCosume(Node parent, const AwardData& awardData);

}  // namespace UIUtil
