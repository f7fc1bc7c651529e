#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "flow/FlowTest.h"
#include "flow/saves/SaveTransfer.h"
#include "platform/services/Settings.h"
#include "playtest/Player.h"
#include "playtest/Process.h"
#include "playtest/Setups.h"
#include "shell/util/JsonText.h"
#include "support/LoopbackServer.h"
#include "support/PeakMemory.h"
#include "support/UntrustedServer.h"

namespace {

using Reply = LoopbackServer::Reply;
using Request = LoopbackServer::Request;

// The length of a value in a record, as the record's wire format writes it.
std::string LengthOf(size_t length) {
    std::string bytes;
    for (; length >= 0x80; length >>= 7) bytes += static_cast<char>((length & 0x7f) | 0x80);
    return bytes + static_cast<char>(length);
}

// Twenty million empty elements of a repeated field, two bytes each: forty megabytes that would take more than a
// gigabyte once read. Only the server builds them, when asked, so that the game's memory holds no copy but what it
// downloads. They are built by doubling, at the speed of a copy, since a server that takes seconds to answer looks
// stalled.
std::string TwentyMillion(std::string_view element) {
    constexpr size_t size = 2 * 20'000'000;
    std::string elements(element);
    elements.reserve(size);
    while (elements.size() < size) elements.append(elements, 0, std::min(elements.size(), size - elements.size()));
    return elements;
}

// A role whose house list holds twenty million empty houses.
std::string EmptyHouses() {
    const std::string houses = TwentyMillion(std::string_view("\x0a\x00", 2));
    return "\x72" + LengthOf(houses.size()) + houses;
}
// An account that has redeemed twenty million empty gift codes.
std::string EmptyCodes() {
    return TwentyMillion(std::string_view("\x5a\x00", 2));
}
const std::string manyHousesMark = "(twenty million empty houses)";
const std::string manyCodesMark = "(twenty million empty gift codes)";

std::string Nested(size_t levels) {
    return std::string(levels, '[') + std::string(levels, ']');
}

// Far deeper than any JSON the game reads; too large for a time or cloud answer, not for the online configuration.
const std::string deep = Nested(100'000);
// As deep as that and more than the game reads, yet small enough to pass the cap of every service.
const std::string deepButSmall = Nested(5'000);
// Made only when asked, as every test of this program would otherwise hold it.
const std::string& Huge() {
    static const std::string huge(50'000'000, 'h');
    return huge;
}
// Far longer than any address the game keeps, yet small enough to pass the cap of every service.
const std::string long10k(10'000, 'h');

// An answer of the online configuration with one of its values in the place of the poster's address.
std::string ConfigWithPoster(const std::string& address) {
    return R"({"data": {"api": {"group_now": {"group_key_android": "key"}, "rec_queue": {
        "rec_1": {"game_tapid": "1", "game_icon": "small", "game_post_H": ")" +
           address + R"("}, "rec_2": {"game_tapid": "2", "game_icon": "", "game_post_H": ""}}}}})";
}

// One service that answers what no game would send.
struct Hostile {
    const char* service;
    void (*connect)(Settings& settings, const std::string& url);
    const char* path;  // The answer below goes to requests whose target starts so; any other gets 404.
    std::string answer;
    std::string said;                             // What the game must say of it, in the log or on screen.
    bool (*play)(std::string& notice) = nullptr;  // What the player does after the start; true when it is over.
    SlotFolder::Contents files{};                 // Not empty: answered by the last segment of the path instead.
};

// Asks for a save from the server, once, and keeps what the game says of the outcome.
bool Download(std::string& notice) {
    constexpr std::string_view asked = "\x01";
    if (!notice.empty()) return notice != asked;
    notice = asked;
    SaveTransfer::Download(engine::Lifetime::Forever(), "a", 1,
                           [&notice](const SaveTransfer::Outcome& outcome) { notice = outcome.notice; });
    return false;
}

// Starts the game against a server that answers as hostile does: the game plays on and says what it must, and neither
// the slot a download goes to nor the account changes. With boundPeak, the game's memory also stays small throughout.
void Face(const Hostile& hostile, bool boundPeak = false) {
    SCOPED_TRACE(hostile.service);
    engine::Files::Remove(engine::Files::DataDir() + "/preferences.ini");
    const LoopbackServer server([&](const Request& request) {
        if (!request.target.starts_with(hostile.path)) return Reply{404, ""};
        if (hostile.files.empty()) return Reply{200, hostile.answer};
        const auto file = hostile.files.find(request.target.substr(request.target.rfind('/') + 1));
        if (file == hostile.files.end()) return Reply{404, ""};
        if (file->second == manyHousesMark) return Reply{200, EmptyHouses()};
        return Reply{200, file->second == manyCodesMark ? EmptyCodes() : file->second};
    });
    const std::string intoSlot = PathConstant::GetArchiveSavePath(SaveTransfer::downloadSlot);
    const SlotFolder::Contents slotBefore = SlotFolder::Read(intoSlot);
    const std::optional<std::string> accountBefore = engine::Files::Read(PathConstant::GetPublicDataPath());
    const Settings before = Settings::Current();
    hostile.connect(Settings::Current(), server.Url());
    EXPECT_TRUE(Process::RunApart([&] {
        const engine::Log::Capture log;
        Setups::Launch();
        std::string notice;
        const auto over = [&] { return hostile.play ? hostile.play(notice) : log.Contains(hostile.said); };
        Player::WaitUntil(over, hostile.said, 30);
        if (hostile.play) {
            EXPECT_THAT(notice, testing::HasSubstr(hostile.said));
        }
        Player::Wait(1);
        if (boundPeak) {
            std::cout << "peak memory: " << PeakMegabytes() << " MB\n";
            if (peakIsBounded) {
                EXPECT_LT(PeakMegabytes(), 256);
            }
        }
    }));
    EXPECT_EQ(SlotFolder::Read(intoSlot), slotBefore);
    EXPECT_EQ(engine::Files::Read(PathConstant::GetPublicDataPath()), accountBefore);
    Settings::Current() = before;
    const std::optional<std::string> kept = engine::Files::Read(engine::Files::DataDir() + "/preferences.ini");
    ASSERT_TRUE(kept);
    EXPECT_LT(kept->size(), 16'384U);
}

}  // namespace

// Every service is started against a server whose JSON nests far deeper than any the game reads, or that sends a
// value far longer than the game keeps: the game plays on, says which service failed and why, and keeps none of it.
TEST(HostileServers, NeitherCrashTheGameNorSwellWhatItKeeps) {
    // A whole save on the server, but for a value nested too deep in its person, which the game does not read.
    ASSERT_TRUE(Process::RunApart([] {
        Setups::StartRole();
        FlowTest::SaveAndQuit();
    }));
    SlotFolder::Contents uploaded = SlotFolder::Read(PathConstant::GetArchiveSavePath(0));
    std::string& person = uploaded.at(SlotFolder::personFile);
    ASSERT_TRUE(person.starts_with('{'));
    // The same save with a shallow value of more parts than any the game writes, each of which is built larger than
    // its text.
    SlotFolder::Contents wide = uploaded;
    std::string parts = "[{}";
    for (size_t part = 0; part < JsonText::maxValues / 2; ++part) parts += ",{}";
    wide.at(SlotFolder::personFile).insert(1, R"("unread": )" + parts + "],");
    person.insert(1, R"("unread": )" + deep + ",");

    const auto web = [](Settings& s, const std::string& url) { s.hosts.web = url; };
    const auto checkTime = [](Settings& s, const std::string& url) { s.hosts.checkTime = url; };
    const auto api = [](Settings& s, const std::string& url) { s.hosts.api = url; };
    const auto cloud = [](Settings& s, const std::string& url) { s.hosts.cloud = url; };
    const auto onlineConfig = [](Settings& s, const std::string& url) { s.hosts.onlineConfig = url; };
    const std::vector<Hostile> cases{
        {"web time", web, "/timestamp.php", R"({"time_long": )" + deep + "}",
         "网站的时间服务没有答复：服务器的答复过大"},
        {"web time, small", web, "/timestamp.php", R"({"time_long": )" + deepButSmall + "}",
         "时间接口[0]（hosts.web）跳出：答复格式有误"},
        {"checkTime", checkTime, "/checktime", R"(Output={"t":)" + deep + "};", "校时服务没有答复：服务器的答复过大"},
        {"checkTime, small", checkTime, "/checktime", R"(Output={"t":)" + deepButSmall + "};",
         "时间接口[1]（hosts.checkTime）跳出：答复格式有误"},
        {"api time", api, "/?s=App.Timestamp", R"({"data":{"timestamp":)" + deep + "}}",
         "时间接口服务没有答复：服务器的答复过大"},
        {"api time, small", api, "/?s=App.Timestamp", R"({"data":{"timestamp":)" + deepButSmall + "}}",
         "时间接口[2]（hosts.api）跳出：答复里没有可信的时间"},
        {"cloud", cloud, "/classes/", R"({"results": )" + deep + "}", "云端查询AdLimitInfo对象失败：服务器的答复过大"},
        {"cloud, small", cloud, "/classes/", R"({"results": )" + deepButSmall + "}",
         "云端查询AdLimitInfo对象失败：答复格式有误"},
        {"onlineConfig", onlineConfig, "/items/api/8", R"({"data": )" + deep + "}", "在线配置请求失败：答复格式有误"},
        {"onlineConfig's poster", onlineConfig, "/items/api/8", ConfigWithPoster(Huge()),
         "在线配置请求失败：服务器的答复过大"},
        {"onlineConfig's long poster", onlineConfig, "/items/api/8", ConfigWithPoster(long10k), "在线配置请求失败"},
        {"cloud's time address", cloud, "/classes/TimeStampUrlInfo",
         R"({"results": [{"PivateUrl": ")" + Huge() + R"("}]})", "云端查询TimeStampUrlInfo对象失败：服务器的答复过大"},
        {"cloud's long time address", cloud, "/classes/TimeStampUrlInfo",
         R"({"results": [{"PivateUrl": ")" + long10k + R"("}]})", "TimeStamp_Pivate的值过长或含控制字符"},
        {"settings' time address",
         [](Settings& s, const std::string&) { s.cloudObjects["TimeStampUrlInfo"].fields["PivateUrl"] = Huge(); }, "/",
         "", "TimeStamp_Pivate的值过长或含控制字符"},
        {"save download", web, "/Archives/", "", "JsonPerson.json：内容无法解析", Download, uploaded},
        {"save download, wide", web, "/Archives/", "", "JsonPerson.json：内容无法解析", Download, wide},
    };
    for (const Hostile& hostile : cases) Face(hostile);
}

// A save record from the server holding twenty million empty elements (houses in the slot's record, gift codes in the
// account) is refused before it is read: the game stays small, and neither the slot nor the account changes.
TEST(HostileServers, ASwollenRecordIsRefusedUnread) {
    ASSERT_TRUE(Process::RunApart([] {
        Setups::StartRole();
        FlowTest::SaveAndQuit();
    }));
    const SlotFolder::Contents saved = SlotFolder::Read(PathConstant::GetArchiveSavePath(0));
    SlotFolder::Replace(PathConstant::GetArchiveSavePath(SaveTransfer::downloadSlot), saved);
    ASSERT_TRUE(engine::Files::Exists(PathConstant::GetPublicDataPath()));
    const auto web = [](Settings& s, const std::string& url) { s.hosts.web = url; };
    for (const auto& [name, swollen, said] :
         {std::tuple{SlotFolder::recordFile, manyHousesMark, "RoleDataModel：文件过大"},
          std::tuple{"PublicData", manyCodesMark, "PublicData（公共数据）：文件过大"}}) {
        SlotFolder::Contents files = saved;
        files[name] = swollen;
        Face({"save download, many houses", web, "/Archives/", "", said, Download, files}, true);
    }
}

// A time host whose certificate does not verify is told as such, by its name, and not as a server that is down.
TEST(HostileServers, ACertificateThatDoesNotVerifyIsToldByTheHostsName) {
    if (!UntrustedServer::Available()) GTEST_SKIP() << "no openssl to serve from";
    UntrustedServer server(engine::Files::DataDir());
    ASSERT_FALSE(server.Url().empty());
    Settings::Current().hosts.web = server.Url();
    const engine::Log::Capture log;
    Setups::Launch();
    const std::string said = "网站的时间服务没有答复：服务器127.0.0.1的证书无法验证";
    Player::WaitUntil([&] { return log.Contains(said); }, said, 30);
}
