/*
 * Checks what the game accepts from the network: version numbers, the ad quota, the online
 * configuration, posters, update packages and transferred files. A loopback server chooses its
 * reply by path, so pointing a host setting at another path is how a test picks a good, broken or
 * missing answer. Results mostly land in the stored preferences or the log, and since answers
 * arrive over later frames, tests wait for a stored value or log line before checking. Failure
 * cases usually store a good value first and then check that it survived.
 */
#include <gmock/gmock.h>

#include "engine/device/Desktop.h"
#include "platform/ads/ADController.h"
#include "platform/online/VersionManage.h"
#include "platform/posters/AdPostPanel.h"
#include "platform/services/Device.h"
#include "platform/services/FileService.h"
#include "platform/services/Settings.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/PathConstant.h"
#include "shell/util/Utf8.h"
#include "support/LoopbackServer.h"

namespace {

using Reply = LoopbackServer::Reply;
using testing::ElementsAre;
using testing::HasSubstr;

// The first recommendation has characters that need escaping in its id, and the second has no
// pictures, so the stored poster and link have to come from the first. The same bytes later serve
// as the content of an update package.
constexpr const char* goodConfig = R"({"data": {"api": {"group_now": {"group_key_android": "key"}, "rec_queue": {
    "rec_1": {"game_tapid": "1&x=$y", "game_icon": "small", "game_post_H": "big"},
    "rec_2": {"game_tapid": "2", "game_icon": "", "game_post_H": ""}}}}})";

// A server whose answer is picked by the first segment of the path.
Reply ByPath(const LoopbackServer::Request& request) {
    const auto at = [&](const char* path) { return request.target.starts_with(path); };
    if (at("/config")) return {200, goodConfig};
    // Well formed but without recommendations. Its different key would give it away if part of it
    // were stored.
    if (at("/partial")) return {200, R"({"data": {"api": {"group_now": {"group_key_android": "other"}}}})"};
    if (at("/garbage")) return {200, "{\"data\": ["};
    if (at("/silent")) return {0, ""};
    // A complete picture in the plain-text bitmap format, one pixel wide and one high.
    if (at("/picture")) return {200, "P1 1 1 0 "};
    // Has to be tested before the shorter prefix /classes, which would match this path too.
    if (at("/classes/AdLimitInfo")) return {200, R"({"results": [{"AdLimitNum": 30}]})"};
    if (at("/classes")) return {200, R"({"results": []})"};
    // Milliseconds, sent as text; they fall on 15 January 2027.
    if (at("/timestamp.php")) return {200, R"({"time_long": "1800000000000"})"};
    if (at("/mobile.php") || at("/Archives")) return {200, "bytes"};
    // Paths with no entry above, such as /broken, get a server error.
    return {500, ""};
}

class Online : public testing::Test {
protected:
    // Runs an action and lets frames pass until the log has the line.
    static void Await(const std::string& line, const Action& action) {
        // The capture starts before the action, so a line written during the call itself is not
        // missed.
        const Log::Capture log;
        action();
        Player::WaitUntil([&] { return log.Contains(line); }, line, 12);
    }

    LoopbackServer server{ByPath};
    // A reference to the settings the game reads, so assigning to it changes the game's behaviour
    // at once.
    Settings& settings = Settings::Current();
};

TEST(Versions, AreComparedOverTheTargetsFields) {
    // Fields that are absent count as zero: 1.5 is read as 1.5.0 and lies below 1.5.5.
    for (const char* lower : {"1.5.4", "", "1.5", "1"}) {
        EXPECT_TRUE(VersionManage::CurVersionIsLowerThanTarget(lower, "1.5.5")) << lower;
    }
    // 1.10 is not lower, because fields are compared as numbers: 10 against 5. Compared as text it
    // would come first.
    for (const char* other : {"1.5.5", "1.6.0", "1.10", "1.x.5"}) {
        EXPECT_FALSE(VersionManage::CurVersionIsLowerThanTarget(other, "1.5.5")) << other;
    }
    EXPECT_TRUE(VersionManage::CurVersionIsHigherThanTarget("2", "1.9"));
    // The target has three fields, so the fourth one here is not looked at. In the next line the
    // shorter version is filled up with zeros instead.
    EXPECT_TRUE(VersionManage::CurVersionEqualsToTarget("1.5.5.1", "1.5.5"));
    EXPECT_TRUE(VersionManage::CurVersionEqualsToTarget("2", "2.0.0"));
}

TEST_F(Online, TheQuotaComesFromTheCloudAndTheServersDay) {
    settings.hosts.cloud = settings.hosts.web = server.Url();
    Setups::Launch();
    Player::WaitUntil([] { return Prefs::Has(ADController::adNumLeftKey); }, "the quota", 5);
    EXPECT_EQ(Prefs::GetInt(ADController::adNumLeftKey), 30);
    // The date is that of the server's timestamp, not of the game's own clock.
    EXPECT_EQ(Prefs::GetString("AdLimitDate"), "2027-01-15");
}

TEST_F(Online, ALimitThatIsNoNumberCountsAsTheDefault) {
    settings.cloudObjects["AdLimitInfo"].fields["AdLimitNum"] = "many";
    Setups::Launch();
    EXPECT_EQ(Prefs::GetInt(ADController::adNumLeftKey), 100);
}

// Each case is a device that has not had a limit yet.
TEST_F(Online, ALimitBelowNothingIsNoAnswer) {
    Setups::Launch();
    using Value = std::optional<std::variant<std::string, std::int64_t>>;
    // Negative numbers, text and a missing field give the default of 100, while 0 is a real limit
    // and is kept. Two to the power of 40 does not fit an int and is cut to the largest one.
    const std::vector<std::pair<Value, int>> cases{{-1, 100},
                                                   {std::numeric_limits<std::int64_t>::min(), 100},
                                                   {0, 0},
                                                   {7, 7},
                                                   {std::int64_t{1} << 40, std::numeric_limits<int>::max()},
                                                   {"5", 100},
                                                   {std::nullopt, 100}};
    for (const auto& [value, quota] : cases) {
        // A limit stored by the previous case would otherwise stay in force and hide the new one.
        Prefs::Delete("AdLimit");
        Prefs::Delete(ADController::adNumLeftKey);
        CloudObject info;
        if (value) info.fields["AdLimitNum"] = *value;
        VersionManage::S->HandleAdLimitInfo(&info);
        Player::WaitUntil([] { return Prefs::Has(ADController::adNumLeftKey); }, "the quota", 5);
        EXPECT_EQ(Prefs::GetInt(ADController::adNumLeftKey), quota) << quota;
        EXPECT_EQ(Prefs::GetInt("AdLimit"), quota) << quota;
    }
}

TEST_F(Online, OnlyAWholeConfigurationIsStored) {
    Setups::Launch();
    settings.store.appLink = "https://store.example/app";
    settings.hosts.onlineConfig = server.Url() + "/config";
    VersionManage::S->GetOnlineJsonSt();
    Player::WaitUntil([] { return Prefs::GetString(VersionManage::bigPostKey) == "big"; }, "the configuration", 5);
    // The id is escaped before it joins the link, so its & and = cannot add parameters of their
    // own.
    EXPECT_EQ(Prefs::GetString(VersionManage::postLinkKey),
              "https://store.example/app?app_id=1%26x%3D%24y&source=outer");

    // A missing part, JSON cut short, a server error and no usable reply, in that order.
    for (const char* path : {"/partial", "/garbage", "/broken", "/silent"}) {
        settings.hosts.onlineConfig = server.Url() + path;
        Await("在线配置请求失败：", [] { VersionManage::S->GetOnlineJsonSt(); });
        EXPECT_EQ(Prefs::GetString("QQInfo_Key"), "key") << path;
    }
}

// An address or key that no request could use, from a server or the settings, leaves the one stored before.
TEST_F(Online, WhatNoRequestCouldUseIsNotStored) {
    Setups::Launch();
    settings.hosts.onlineConfig = server.Url() + "/config";
    VersionManage::S->GetOnlineJsonSt();
    Player::WaitUntil([] { return Prefs::GetString(VersionManage::bigPostKey) == "big"; }, "the configuration", 5);

    std::string answer;
    // The handler reads answer by reference, so the loop below can change the reply without a new
    // server.
    LoopbackServer config([&](const LoopbackServer::Request&) { return Reply{200, answer}; });
    settings.hosts.onlineConfig = config.Url();
    // A key of 257 characters and an address of 2049 are too long. The backslash sequences in the
    // raw strings are JSON escapes and turn into real control characters when parsed.
    const std::vector<std::pair<std::string, std::string>> configs{{"key", std::string(257, 'k')},
                                                                   {"key", R"(k\r\nk)"},
                                                                   {"big", std::string(2049, 'b')},
                                                                   {"small", R"(http://a\u0000b)"}};
    for (const auto& [was, value] : configs) {
        // The quotation marks are part of the search, so the value "key" is replaced while names
        // that contain the word key stay intact.
        answer = Utf8::ReplaceAll(goodConfig, '"' + was + '"', '"' + value + '"');
        Await("过长或含控制字符", [] { VersionManage::S->GetOnlineJsonSt(); });
        EXPECT_EQ(Prefs::GetString("QQInfo_Key"), "key") << value.substr(0, 20);
        EXPECT_EQ(Prefs::GetString(VersionManage::bigPostKey), "big") << value.substr(0, 20);
        EXPECT_EQ(Prefs::GetString(VersionManage::smallPostKey), "small") << value.substr(0, 20);
    }

    Prefs::SetString("TimeStamp_Pivate", "http://time.example");
    // The line break in the second address would start a new header line if it were written into a
    // request.
    const std::vector<std::string> refused{std::string(2049, 'p'), "http://time.example/\r\nX: 1"};
    for (const std::string& value : refused) {
        CloudObject info;
        info.fields["PivateUrl"] = info.fields["TaobaoUrl"] = info.fields["BigPostUrl"] = value;
        info.fields["AddQQGroupKey_Android"] = std::string(257, 'k');
        const Log::Capture log;
        VersionManage::HandleTimeStampInfo(&info);
        VersionManage::HandlePostAndPropaganda(&info);
        VersionManage::HandleQQGroupInfo(&info);
        EXPECT_TRUE(log.Contains("TimeStamp_Pivate的值过长或含控制字符"));
        EXPECT_EQ(Prefs::GetString("TimeStamp_Pivate"), "http://time.example");
        EXPECT_EQ(Prefs::GetString(VersionManage::bigPostKey), "big");
        EXPECT_EQ(Prefs::GetString("QQInfo_Key"), "key");
    }
    // With no cloud object the key comes from the settings, and it is held to the same limit.
    settings.chatGroup.key = std::string(20'000'000, 'c');
    VersionManage::HandleQQGroupInfo(nullptr);
    EXPECT_EQ(Prefs::GetString("QQInfo_Key"), "key");
}

TEST_F(Online, APosterIsCachedOnlyUnderAPlainName) {
    Setups::StartRole();
    Prefs::SetString(VersionManage::postLinkKey, "https://store.example/promoted");
    // Opens the poster at the given path, taps its button and returns the link that opened. The
    // link leads to the promoted page only if the picture could be shown.
    const auto linkOfPosterAt = [this](const std::string& path) {
        Prefs::SetString(VersionManage::bigPostKey, server.Url() + path);
        auto* panel = PanelMgr::Instance().OpenPanel<AdPostPanel>(PanelParentType::None, AdPostPanel::poster);
        Player::Wait(0.5F);
        Player::Tap("前往预约");
        panel->Close();
        return engine::Desktop::OpenedUrls().back();
    };
    // The last segments are two dots, nothing, a name with a backslash, and a plain name followed
    // by a query full of slashes. The pictures are all shown, but just the last yields a usable
    // file name once its query is cut off.
    for (const char* path : {"/picture/a/..", "/picture/", "/picture/..\\x", "/picture/p1.png?v=/../../x"}) {
        EXPECT_THAT(linkOfPosterAt(path), HasSubstr("promoted")) << path;
    }
    EXPECT_THAT(Files::List(PathConstant::GetGameCacheFolderPath()), ElementsAre("p1.png"));

    // The server answers this path with an error, so the picture can only come from the file
    // cached as p1.png.
    EXPECT_THAT(linkOfPosterAt("/broken/p1.png"), HasSubstr("promoted")) << "from the cache";
    EXPECT_THAT(linkOfPosterAt("/broken/p2.png"), testing::Not(HasSubstr("promoted")));
    Player::Expect("海报图片加载失败：服务器答复出错（HTTP 500）");
    // The notice names the cause but must neither reveal the server's address nor blame a timeout.
    Player::ExpectAbsent("127.0.0.1");
    Player::ExpectAbsent("超时");
}

TEST_F(Online, AnUpdateIsInstalledOnlyWithTheExpectedDigest) {
    // Stands in for the device and records packages instead of installing them.
    struct Phone : Device {
        void InstallPackage(const std::string& file) override { installed.push_back(file); }
        std::vector<std::string> installed;
    } phone;
    Device::Use(&phone);
    Setups::Launch();
    const auto download = [this](const char* path) {
        // The address is captured by value because the action runs later, inside Await.
        return [url = server.Url() + path] { VersionManage::S->DownLaodApk(url); };
    };
    // No digest is configured yet, and without one even an intact package is refused.
    Await("校验失败", download("/config/game.apk"));
    // Paths under /config deliver exactly these bytes, so their digest is the one to expect.
    settings.updateSha256 = engine::Desktop::Sha256(goodConfig);
    Await("校验失败", download("/garbage/game.apk"));
    // The bytes would match here, but the path ends in two dots and gives no file name to save
    // under.
    Await("下载出错", download("/config/a/.."));
    Await("下载出错", download("/broken/game.apk"));
    // None of the four failed attempts may leave a package behind.
    EXPECT_FALSE(Files::Exists(Files::DataDir() + "/game.apk"));
    Await("更新包下载完成", download("/config/game.apk"));
    EXPECT_THAT(phone.installed, ElementsAre(Files::DataDir() + "/game.apk"));
    // The phone is local to this test, so the device must be put back before it goes out of scope.
    Device::Use(nullptr);
}

TEST_F(Online, FilesTravelToTheServerOrItsLocalStandIn) {
    std::optional<engine::Http::Response> answer;
    const auto keep = [&](const engine::Http::Response& response) { answer = response; };
    // Requires that nothing was answered inside the call, waits for the answer, then empties the
    // slot so the next transfer starts clean.
    const auto await = [&] {
        EXPECT_FALSE(answer) << "answered inside the call";
        Player::WaitUntil([&] { return answer.has_value(); }, "the answer", 5);
        engine::Http::Response response = std::move(*answer);
        answer.reset();
        return response;
    };
    const std::string file = Files::DataDir() + "/save";
    Files::Write(file, "bytes");
    const auto saves = FileService::Server::SaveTransfer;

    for (const std::string& host : {std::string(), server.Url()}) {
        settings.hosts.web = host;
        FileService::Upload(Lifetime::Forever(), saves, {file}, {"Archives", "a b"}, keep);
        EXPECT_TRUE(await().ok);
        FileService::Download(Lifetime::Forever(), saves, {"Archives", "a b", "save"}, {1024}, keep);
        EXPECT_EQ(await().body, "bytes");
        // A folder that climbs upwards is refused in both rounds.
        FileService::Upload(Lifetime::Forever(), saves, {file}, {"Archives", "../.."}, keep);
        EXPECT_FALSE(await().ok);
    }
    // Only the second round's upload and download were sent; the first round stayed local and the
    // refused upload did not leave the device.
    ASSERT_EQ(server.Requests().size(), 2U);
    EXPECT_THAT(server.Requests()[0].body, HasSubstr("/Archives/a b"));
    // The space is escaped in the request's address, while the upload above carries it unchanged
    // in its body.
    EXPECT_EQ(server.Requests()[1].target, "/Archives/a%20b/save");
}

}  // namespace
