#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Engine.h"

struct CloudObject;

// Fetches the online configuration into the preferences when the game scene starts, and refills the daily videos.
class VersionManage : public Component {
public:
    // Preferences: the two posters' small and big pictures and their links. Empty when there is none.
    static constexpr const char* smallPostKey = "SmallPostUrl";
    static constexpr const char* bigPostKey = "BigPostUrl";
    static constexpr const char* postLinkKey = "PushUrl";
    static constexpr const char* smallPropagandaKey = "SmallPropagandaUrl";
    static constexpr const char* bigPropagandaKey = "BigPropagandaUrl";
    static constexpr const char* propagandaLinkKey = "PushProUrl";

    static inline Ref<VersionManage> S;

    // Joins the players' chat group and reports the statistic.
    void JionQQ();

    // Compares dotted versions over the target's fields. An empty current version is lower; a bad one gives false.
    static bool CurVersionIsLowerThanTarget(std::string_view curVer, std::string_view targetVer);
    static bool CurVersionIsHigherThanTarget(std::string_view curVer, std::string_view targetVer);
    static bool CurVersionEqualsToTarget(std::string_view curVer, std::string_view targetVer);

    // Store what a cloud object says, or the defaults for null.
    static void HandleTimeStampInfo(const CloudObject* info);
    void HandleAdLimitInfo(const CloudObject* info);
    static void HandlePostAndPropaganda(const CloudObject* info);
    static void HandleQQGroupInfo(const CloudObject* info);

    // Refills the videos when the server's time, in Unix milliseconds, falls on a new day.
    static void SetAdLimit(std::int64_t timestamp);
    // Fetches the posters and the chat group's key. A failed or malformed answer changes nothing.
    void GetOnlineJsonSt();

    // Downloads an update package behind a progress bar, and installs it if its SHA-256 is the one in the settings.
    void DownLaodApk(const std::string& url);
    // Posts a URL-encoded form; the answer's body comes in a later frame, empty after a failure.
    static void Post(Lifetime owner, const std::string& url, const std::string& data, const std::string& referer,
                     std::function<void(const std::string&)> onBody);

    void Awake() override;
    void Start() override;
};
