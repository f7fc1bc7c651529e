/*
 * Loads five scenes in turn and pictures each after 5.9 seconds, tapping 开始 first in TimingTrial.
 */
#include "engine/Engine.h"
#include "playtest/Gallery.h"
#include "playtest/Player.h"

GALLERY_PAGE(devscenes) {
    for (const std::string scene : {"RankRace", "BiteMouse", "LianLianKan", "TimingTrial", "MotionTrial"}) {
        Scene::Load(scene);
        Player::Wait(5.9F);
        if (scene == "TimingTrial") Player::Tap("开始");
        Gallery::Shot(scene);
    }
}
