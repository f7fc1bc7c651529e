#pragma once

#include <string_view>

#include "engine/Engine.h"

// Fetches the online configuration into the preferences when the game scene starts, and refills the daily videos.
class VersionManage : public Component {
public:
    // Preferences: the small pictures of the two posters on the wall. Empty when there is none.
    static constexpr const char* smallPostKey = "SmallPostUrl";
    static constexpr const char* smallPropagandaKey = "SmallPropagandaUrl";

    static inline Ref<VersionManage> S;

    // Joins the players' chat group and reports the statistic.
    void JionQQ();

    // Compares dotted versions over the target's fields. An empty current version is lower; a bad one gives false.
    static bool CurVersionIsLowerThanTarget(std::string_view curVer, std::string_view targetVer);
    static bool CurVersionIsHigherThanTarget(std::string_view curVer, std::string_view targetVer);
    static bool CurVersionEqualsToTarget(std::string_view curVer, std::string_view targetVer);

    void Awake() override;
};
