#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/CloudObject.h"

// The settings file (`--settings`): which outside services exist, and which of them are to fail. It is one JSON object
// shaped like this struct, and every key is optional. With none of them the game runs offline on its local defaults.
//
//     {"hosts": {"web": "http://127.0.0.1:8000"},
//      "cloudObjects": {"AdLimitInfo": {"AdLimitNum": 5}},
//      "fail": {"adLoad": true, "antiAddictionCodes": [9002, 1030]}}
struct Settings {
    // The settings in force. Tests change them in place.
    static Settings& Current();
    // Puts a file's settings in force. On failure nothing changes, and the answer is one line that quotes no value.
    static std::optional<std::string> Load(const std::string& path);

    // Base addresses, http or https, kept without a trailing slash. Empty: the local default serves.
    struct Hosts {
        std::string web;         // Save transfer, the first time source and the protection notice.
        std::string checkTime;   // The second time source.
        std::string api;         // The third.
        std::string timeConfig;  // The two time addresses that are stored when the cloud names none.
        std::string shopTime;
        std::string onlineConfig;  // Posters and the chat group's key.
        std::string cloud;         // Cloud objects.
        std::string contribution;  // Avatar upload.
        std::string downloadPage;  // The page that the house links to.
        std::string verification;  // The real-name check.
        std::string idLookup;      // The ID-card lookup.
    } hosts;

    // This game at the store.
    struct Store {
        std::string clientId;
        std::string clientToken;
        std::string serverUrl;
        std::string appId;
        std::string appLink;        // A game's page, http or https, up to the "?app_id=".
        std::string communityHost;  // A base address like those above.
        std::string groupLabelId;   // Of the discussion board.
    } store;

    // The account with the video provider.
    struct Ads {
        std::int64_t mediaId = 0;
        std::string mediaKey;
        std::int64_t spaceId = 0;
    } ads;

    // The accounts with the real-name check and the ID-card lookup.
    struct Identity {
        std::string accessKey;
        std::string accessSecret;
        std::string appCodeScheme;
        std::string appCode;
    } identity;

    struct ChatGroup {
        std::string key;   // Used when the cloud names none.
        std::string link;  // http or https.
    } chatGroup;

    // An update package is installed only when its SHA-256, 64 hexadecimal digits in either case, is this.
    std::string updateSha256;

    // In place of the first scene's values: one of the names that ChannelName gives, and the censored build.
    std::optional<std::string> channel;
    std::optional<bool> censored;

    // What the local cloud store holds besides its packaged objects, by class name.
    std::map<std::string, CloudObject> cloudObjects;

    // Switches for playing the failure paths.
    struct Failures {
        bool network = false;  // The device reports that it is offline.
        bool serverTime = false;
        bool onlineConfig = false;
        bool cloud = false;
        bool saveTransfer = false;
        bool avatarUpload = false;
        bool links = false;
        bool adStart = false;
        bool adLoad = false;
        bool adReward = false;  // The video plays, but its reward is not verified.
        bool profile = false;   // The player's profile cannot be fetched.
        int loginCode = 0;      // Not 0: the login fails with this code. 80002 is the player's cancelling.
        std::vector<int> antiAddictionCodes;  // The answers of successive checks; those after them pass.
    } fail;
};
