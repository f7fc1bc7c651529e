#include "writing/characters/NovelCharacterLikedSingleView.h"

REGISTER_COMPONENT(NovelCharacterLikedSingleView);

void NovelCharacterLikedSingleView::Init(const RoleData::NovelCharacterData&, int) {
    engine::NotBuilt();
}
