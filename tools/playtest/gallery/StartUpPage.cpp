#include "engine/Engine.h"
#include "playtest/Gallery.h"
#include "playtest/Player.h"

// The window of a launch whose data folder another game holds.
GALLERY_PAGE(alreadyOpen) {
    Scene::Load("AlreadyOpen");
    Player::Wait(0.5F);
    Gallery::Shot("notice");
}
