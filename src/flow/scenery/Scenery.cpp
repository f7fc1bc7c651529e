/*
 * Turns the hour of the game clock into sky pictures, house lights and stars. InitTimeEffect works
 * the whole state out from any hour, while ChangeTimeEffect acts only on the hours at which
 * something changes and counts on the earlier changes having been made. Both end in the same
 * ShowSky, ShowDaylight, ShowStar and HideStar, which differ only in the seconds they are given.
 * The villa level swaps in its own pictures and lights layers that belong to HouseManage.
 */
#include "flow/scenery/Scenery.h"

#include "flow/clock/Main.h"
#include "home/state/HouseManage.h"
#include "shell/util/PathConstant.h"
#include "shell/util/RandomManager.h"

REGISTER_COMPONENT(Scenery);

namespace {

using Phase = Scenery::Phase;

constexpr int villaLevel = 9;  // It has skies of its own, a pool and a landscape.
constexpr float starAlpha = 160.0F / 255;
constexpr int starShowEveryDays = 3;

// The hours at which things change.
constexpr int starsOut = 4;
constexpr int dawn = 5;
constexpr int roomLight = 6;
constexpr int daytime = 7;
constexpr int dusk = 17;
constexpr int roomDark = 18;
constexpr int night = 20;
constexpr int starsIn = 21;

// Night runs over midnight, so it is tested from both ends: 20 to 23 and 0 to 4 are Night, 5 and 6
// Dawn, 7 to 16 Day, 17 to 19 Dusk.
Phase PhaseAt(int hour) {
    if (hour < dawn || hour >= night) return Phase::Night;
    if (hour < daytime) return Phase::Dawn;
    return hour < dusk ? Phase::Day : Phase::Dusk;
}

const char* SkyPicture(Phase phase, int houseLevel) {
    using namespace PathConstant;
    // Indexed by the number of the Phase, so both rows must keep the enum's order: Night, Dawn,
    // Day, Dusk.
    constexpr std::array city{sky_night, sky_dawn, sky_daytime, sky_dusk};
    constexpr std::array villa{sky_night_new, sky_dawn_new, sky_daytime_new, sky_dusk_new};
    return (houseLevel == villaLevel ? villa : city).at(static_cast<size_t>(phase));
}

std::array<Node, 2> VillaLayers(Phase phase) {
    const HouseManage& house = *HouseManage::S;
    // Same order as Phase here too; a phase added or moved there has to be moved in both arrays.
    const std::array pools{house.rimg_pool_night, house.rimg_pool_dawn, house.rimg_pool_day, house.rimg_pool_dusk};
    const std::array backs{house.rimg_back_night, house.rimg_back_dawn, house.rimg_back_day, house.rimg_back_dusk};
    return {pools.at(static_cast<size_t>(phase)), backs.at(static_cast<size_t>(phase))};
}

void FadeTo(Node layer, float alpha, float seconds) {
    if (!layer) return;
    // An earlier fade still running would go on changing the alpha against the new one.
    Tween::KillAll(layer);
    if (seconds > 0) {
        Tween::Fade(layer, alpha, seconds);
    } else {
        layer.SetAlpha(alpha);
    }
}

void FadeIn(Node layer, float seconds) {
    layer.SetAlpha(0);
    FadeTo(layer, 1, seconds);
}

}  // namespace

void Scenery::InitTimeEffect(int theTime, int houseLevel) {
    rimg_darkNight.SetSprite(houseLevel == villaLevel ? "House/back_dark_big" : "House/back_dark_small");
    // Zero seconds puts sky and daylight in place at once. The stars have no such argument and
    // fade over Main::sleepTime here as well.
    ShowSky(PhaseAt(theTime), houseLevel, 0);
    ShowDaylight(theTime >= roomLight && theTime < roomDark, houseLevel, 0);
    if (theTime >= starsOut && theTime < starsIn) {
        HideStar();
    } else {
        ShowStar();
    }
}

void Scenery::ChangeTimeEffect(int theTime) {
    if (HouseManage::S->houseIsCreating) return;
    const int level = HouseManage::S->HouseLevel;
    switch (theTime) {
        case starsOut:
            return HideStar();
        case starsIn:
            return ShowStar();
        case roomLight:
        case roomDark:
            return ShowDaylight(theTime == roomLight, level, Main::sleepTime);
        case dawn:
        case daytime:
        case dusk:
        case night:
            // Each of these four hours is the first of its phase, so the hour before gives the
            // phase that is ending: at 17, PhaseAt(16) is Day, which lies beneath while Dusk fades
            // in.
            rimg_skyBefore.SetSprite(SkyPicture(PhaseAt(theTime - 1), level));
            return ShowSky(PhaseAt(theTime), level, Main::sleepTime);
        default:
            return;
    }
}

void Scenery::SetCloudShow() const {
    obj_cloud.SetActive(Main::Day % 2 == 0);
}

void Scenery::ShowSky(Phase phase, int houseLevel, float seconds) const {
    rimg_skyAfter.SetSprite(SkyPicture(phase, houseLevel));
    FadeIn(rimg_skyAfter, seconds);
    if (houseLevel != villaLevel) return;
    for (const Node layer : VillaLayers(phase)) {
        // The layers of the phase before stay visible, so the new ones must come in front to fade
        // in over them. The pool is moved first and the landscape after it.
        layer.MoveToFront();
        FadeIn(layer, seconds);
    }
}

void Scenery::ShowDaylight(bool day, int houseLevel, float seconds) const {
    const HouseManage& house = *HouseManage::S;
    const float light = day ? 1 : 0;
    // The dark picture runs opposite to the lights: by day it goes to 0 as they go to 1.
    FadeTo(rimg_darkNight, 1 - light, seconds);
    if (houseLevel == villaLevel) {
        FadeTo(house.rimg_floor_day, light, seconds);
        FadeTo(house.rimg_ladder_day, light, seconds);
        return;
    }
    for (const Node building : buildingLights) FadeTo(building, light, seconds);
    FadeTo(house.rimg_diLight, light, seconds);
    if (day) ske_star.SetActive(false);
}

void Scenery::ShowStar() {
    Tween::KillAll(ske_star);
    // Stars still fading out are active and rise from the alpha they have reached; only hidden
    // ones start from 0.
    if (!ske_star.IsActive()) ske_star.SetAlpha(0);
    ske_star.SetActive(true);
    Tween::Fade(ske_star, starAlpha, Main::sleepTime).OnComplete(this, [this] { PlayStars(); });
}

void Scenery::HideStar() {
    Tween::KillAll(ske_star);
    Tween::Fade(ske_star, 0, Main::sleepTime).OnComplete(this, [this] { ske_star.SetActive(false); });
}

void Scenery::PlayStars() const {
    // On days that divide by 3, such as 3 and 6, one special animation plays once and the idle
    // loop follows; on day 4 the idle loop starts straight away.
    if (Main::Day % starShowEveryDays != 0) return ske_star.Play("star_idle", true);
    ske_star.Play(RandomManager::Next(0, 2) == 1 ? "star_bling" : "star_shooting", false);
    ske_star.Queue("star_idle", true);
}
