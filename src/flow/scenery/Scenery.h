#pragma once

#include "engine/Engine.h"

// The sky, the stars and the lights around the house, which follow the hour. Each change fades over one game hour.
class Scenery : public Component {
public:
    enum class Phase { Night, Dawn, Day, Dusk };

    // Sets everything for an hour at once.
    void InitTimeEffect(int theTime, int houseLevel);
    // Starts the change that is due at a new hour, if any.
    void ChangeTimeEffect(int theTime);
    // Even days are cloudy.
    void SetCloudShow() const;

private:
    void ShowSky(Phase phase, int houseLevel, float seconds) const;
    void ShowDaylight(bool day, int houseLevel, float seconds) const;
    void ShowStar();
    void HideStar();
    void PlayStars() const;

    Image rimg_skyBefore = Bind("rimg_skyBefore");
    Image rimg_skyAfter = Bind("rimg_skyAfter");  // Fades in over the other.
    Image rimg_darkNight = Bind("rimg_darkNight");
    std::array<Node, 4> buildingLights{Bind("rimg_bgBackLeftDownLight"), Bind("rimg_bgBackRightDownLight"),
                                       Bind("rimg_bgForeLeftDownLight"), Bind("rimg_bgForeRightDownLight")};
    Figure ske_star = Bind("ske_star");
    Node obj_cloud = Bind("obj_cloud");
};
