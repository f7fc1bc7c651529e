#include "platform/services/Settings.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "shell/startup/Game.h"
#include "shell/util/JsonText.h"
#include "shell/util/Utf8.h"

namespace {

std::optional<std::string> LoadText(const std::string& text) {
    const std::string path = engine::Files::DataDir() + "/settings.json";
    EXPECT_TRUE(engine::Files::Write(path, text));
    return Settings::Load(path);
}

}  // namespace

TEST(Settings, LoadsWhatTheFileNamesAndDefaultsTheRest) {
    ASSERT_EQ(LoadText(R"({"hosts": {"web": "http://127.0.0.1:8000/"}, "censored": true,
                           "cloudObjects": {"AdLimitInfo": {"AdLimitNum": 5, "Note": "7"}},
                           "fail": {"adLoad": true, "antiAddictionCodes": [9002, 1030]}})"),
              std::nullopt);
    const Settings& settings = Settings::Current();
    EXPECT_EQ(settings.hosts.web, "http://127.0.0.1:8000");
    EXPECT_EQ(settings.censored, true);
    EXPECT_EQ(settings.channel, std::nullopt);
    EXPECT_EQ(settings.cloudObjects.at("AdLimitInfo").Integer("AdLimitNum"), 5);
    EXPECT_EQ(settings.cloudObjects.at("AdLimitInfo").Integer("Note"), std::nullopt);
    EXPECT_TRUE(settings.fail.adLoad);
    EXPECT_FALSE(settings.fail.adStart);
    EXPECT_EQ(settings.fail.antiAddictionCodes, (std::vector{9002, 1030}));
}

TEST(Settings, ABadFileChangesNothingAndQuotesNoValue) {
    Settings::Current().hosts.web = "http://kept";
    EXPECT_TRUE(Settings::Load(engine::Files::DataDir() + "/missing.json"));
    for (const char* text : {R"({"store": {"clientToken": "secret)", "[]", R"({"hosts": "secret"})",
                             R"({"hosts": {"web": "file:///secret"}})", R"({"fail": {"ad\nStart": true}})",
                             R"({"hosts": {"web": "http://new"}, "ads": {"mediaId": "secret"}})",
                             R"({"fail": {"loginCode": 4294967296}})"}) {
        const std::optional<std::string> error = LoadText(text);
        ASSERT_TRUE(error) << text;
        EXPECT_EQ(error->find("secret"), std::string::npos) << *error;
        EXPECT_EQ(error->find('\n'), std::string::npos) << *error;
        EXPECT_EQ(Settings::Current().hosts.web, "http://kept") << text;
    }
    const std::string deep = R"({"hosts": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    EXPECT_THAT(LoadText(deep).value_or(""), testing::HasSubstr("nests deeper than 64 levels"));
    const std::string wide = R"({"fail": {"antiAddictionCodes": [0)" + std::string(JsonText::maxValues, ',') + "]}}";
    EXPECT_THAT(LoadText(wide).value_or(""), testing::HasSubstr("holds more than 524288 values"));
    EXPECT_EQ(Settings::Current().hosts.web, "http://kept");
}

TEST(Settings, AnUnknownKeyIsNamedInALineOfSaneLength) {
    const std::string name(5'000'000, 'k');
    const std::optional<std::string> error = LoadText(R"({")" + name + R"(": 1})");
    ASSERT_TRUE(error);
    EXPECT_THAT(*error, testing::HasSubstr('"' + name.substr(0, 64) + "...\" is no setting"));
    EXPECT_LT(error->size(), 200U) << error->substr(0, 200);
}

TEST(Settings, AChannelADigestAndTheLinksMustBeOnesThatServe) {
    const std::string digest = "9f86d081884c7d659a2feaa0c55ad015A3BF4F1B2B0B822CD15D6C15B0F00A08";
    for (int value = 0; value <= static_cast<int>(GameChannel::_AppStore); ++value) {
        const std::string name = ChannelName(static_cast<GameChannel>(value));
        ASSERT_EQ(LoadText(R"({"channel": ")" + name + R"("})"), std::nullopt) << name;
        EXPECT_EQ(Settings::Current().channel, name);
    }
    ASSERT_EQ(LoadText(R"({"updateSha256": ")" + digest + R"(", "chatGroup": {"link": "HTTPS://chat.example/j"},
                           "store": {"appLink": "http://store.example/app"}})"),
              std::nullopt);
    EXPECT_EQ(Settings::Current().updateSha256, digest);
    EXPECT_EQ(Settings::Current().chatGroup.link, "HTTPS://chat.example/j");
    ASSERT_EQ(LoadText(R"({"updateSha256": "", "chatGroup": {"link": ""}, "store": {"appLink": ""}})"), std::nullopt);
    ASSERT_EQ(LoadText(R"({"hosts": {"web": "https://[::1]:65535/", "api": "http://time-2.example_net", "cloud":
                           "http://127.0.0.1:1"}, "chatGroup": {"link": "http://chat.example:8080?j=1"}})"),
              std::nullopt);
    EXPECT_EQ(Settings::Current().hosts.web, "https://[::1]:65535");

    Settings::Current().hosts.web = "http://kept";
    const std::vector<std::pair<std::string, std::string>> refused{
        {"channel", "Steam"},
        {"channel", "appstore"},
        {"updateSha256", "secret"},
        {"updateSha256", digest.substr(1) + "g"},
        {"updateSha256", digest + "0"},
        {"updateSha256", digest.substr(0, 40)},
        {"chatGroup.link", "javascript:alert(1)"},
        {"chatGroup.link", "httpx://chat.example"},
        {"store.appLink", "file:///home/secret"},
        {"store.appLink", "store.example/app"},
        {"store.clientToken", "t\r\nX-Other: 1"},
        {"identity.appCode", "code\x7F"},
        {"cloudObjects.Info.Note", "tab\t"},
        {"hosts.web", "http://127.0.0.1:0"},
        {"hosts.web", "http://127.0.0.1:-1"},
        {"hosts.cloud", "http://127.0.0.1:99999"},
        {"hosts.api", "http://127.0.0.1:"},
        {"hosts.api", "http://"},
        {"hosts.api", "https:///"},
        {"hosts.cloud", "http://127.0.0.1:18001@127.0.0.2:18003"},
        {"hosts.cloud", "http://user@127.0.0.2"},
        {"hosts.web", "http://127.0.0.1/time"},
        {"hosts.web", "http://[::1"},
        {"hosts.timeConfig", "http://" + std::string(50'000'000, 'h')},
        {"store.communityHost", "http://a b"},
        {"chatGroup.link", "http://"},
        {"chatGroup.link", "https://?join"},
        {"store.appLink", "http://me@store.example/app"}};
    for (const auto& [key, value] : refused) {
        nlohmann::json file;
        file[nlohmann::json::json_pointer("/" + Utf8::ReplaceAll(key, ".", "/"))] = value;
        const std::optional<std::string> error = LoadText(file.dump());
        ASSERT_TRUE(error) << key << " " << value;
        EXPECT_THAT(*error, testing::HasSubstr('"' + key + '"'));
        EXPECT_EQ(error->find(value), std::string::npos) << *error;
        EXPECT_EQ(error->find('\n'), std::string::npos) << *error;
        EXPECT_EQ(Settings::Current().hosts.web, "http://kept") << *error;
    }
}

// A host's name may be as long as a name on the web may be, 253 characters, whatever port follows it.
TEST(Settings, AHostNameIsAtMostTwoHundredAndFiftyThreeCharacters) {
    const auto named = [](size_t length) { return std::string(length - 4, 'h') + ".net"; };
    struct Case {
        std::string key;
        std::string value;
        bool taken;
    };
    const std::vector<Case> cases{
        {"hosts.web", "http://" + named(253), true},
        {"hosts.web", "https://" + named(253) + ":65535", true},
        {"chatGroup.link", "http://" + named(253) + ":8080/join?group=1", true},
        {"hosts.web", "http://" + named(254), false},
        {"hosts.cloud", "http://" + named(254) + ":1", false},
        {"hosts.api", "http://" + named(261), false},
        {"chatGroup.link", "http://" + named(254) + "/join", false},
        {"hosts.web", "http://[" + std::string(252, ':') + "]", false},
    };
    for (const Case& c : cases) {
        nlohmann::json file;
        file[nlohmann::json::json_pointer("/" + Utf8::ReplaceAll(c.key, ".", "/"))] = c.value;
        const std::optional<std::string> error = LoadText(file.dump());
        EXPECT_EQ(!error, c.taken) << c.value.size() << " " << error.value_or("");
        if (error) {
            EXPECT_THAT(*error, testing::HasSubstr('"' + c.key + '"'));
        }
    }
}
