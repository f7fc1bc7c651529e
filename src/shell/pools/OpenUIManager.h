#pragma once

#include "engine/Engine.h"
#include "shell/pools/ObjectPoolSingle.h"
#include "shell/util/GameEnums.h"

// Small services for screens that show rewards and lists.
namespace OpenUIManager {

// Shows the icon of an item or property. One without an icon is logged and leaves the image as it is.
void SetIconImage(Image image, AwardType awardType, int settingId);

// Returns every child to the normal pool of a kind.
void ClearAllChildObj(Node trans, ObjectPoolSingle singleType);

}  // namespace OpenUIManager
