#include "platform/services/Settings.h"

#include <gtest/gtest.h>

#include "engine/core/Files.h"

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
}
