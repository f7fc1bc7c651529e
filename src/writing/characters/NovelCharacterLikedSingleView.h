#pragma once

#include "shell/panels/SingleViewBase.h"

namespace RoleData {
class NovelCharacterData;
}

// A novel's character with the number of readers who like them.
class NovelCharacterLikedSingleView : public SingleViewBase {
public:
    void Init(const RoleData::NovelCharacterData& character, int likes);
};
