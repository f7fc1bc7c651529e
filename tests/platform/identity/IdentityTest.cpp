/*
 * Checks who may play, for how long and for how much money, from the form of an identity number to
 * the answer of a verification service. The RealName tests fill in the real form and read the
 * outcome from a notice on screen and from the stored standing. Their loopback server plays the
 * service: a GET fetches a token and a POST carries the name and number. Tests that use it set the
 * host in the settings before they open the form. Ages depend on the virtual clock, so birth dates
 * are chosen around its current day.
 */
#include <gmock/gmock.h>

#include "app/Version.h"
#include "engine/core/WallClock.h"
#include "engine/device/Desktop.h"
#include "platform/identity/AntiAddictionHandle.h"
#include "platform/identity/IdentifyPanel.h"
#include "platform/identity/IdentityHandle.h"
#include "platform/identity/RealNameAuthentication.h"
#include "platform/sdk/SDKManager.h"
#include "platform/services/Settings.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "records/RoleDataModel.h"
#include "shell/panels/PanelMgr.h"
#include "support/LoopbackServer.h"

namespace {

// An invented number with the right check character. The virtual clock stands on Monday 2 March 2026.
std::string Number(const std::string& birth, const std::string& region = "110000") {
    // Six digits of region, eight of birth date and three zeros make 17 characters; the loop tries
    // the eleven possible check characters as the 18th. If none is accepted, the result is an
    // empty string.
    for (const char check : std::string_view("0123456789X")) {
        const std::string number = region + birth + "000" + check;
        if (AntiAddictionHandle::VerifyIDcardNo(number)) return number;
    }
    return "";
}

// Selects the old text before typing, so a field filled in by an earlier attempt is replaced and
// not appended to.
void Enter(const char* field, const std::string& text) {
    Player::Tap(field);
    Player::Key("select-all");
    Player::Type(text);
}

// The stored result: 1 for a player who passed, 0 for a minor held to the permitted hours, -1
// while there is no result.
int Standing() {
    return Prefs::GetInt(SDKManager::verifiedKey);
}

TEST(ResidentNumber, NeedsAProvinceARealDateAndItsCheckCharacter) {
    using namespace RealNameAuthentication;
    EXPECT_TRUE(CheckIDCard18("11010519491231002X"));  // The standard's own example.
    EXPECT_TRUE(CheckIDCard18("11010519491231002x"));
    // In order: a wrong check character, sixteen characters instead of eighteen, a letter among
    // the digits, 30 February, and a region that belongs to no province.
    for (const std::string& bad :
         {std::string("110105194912310021"), std::string("1101051949123100"), std::string("11010519491231A02X"),
          Number("19900230"), Number("19900101", "100000")}) {
        EXPECT_FALSE(CheckIDCard18(bad)) << bad;
    }
    // The older form has a two-digit year and no check character, so the date is what tells these
    // two apart: 850101 is a day, while 851301 has a thirteenth month.
    EXPECT_TRUE(CheckIDCard15("110000850101000"));
    EXPECT_FALSE(CheckIDCard15("110000851301000"));
}

TEST(AgeRules, ChangeOnTheBirthday) {
    // On 2 March 2026 these players are 7, 8, 16, 17 and 18 years old. A birthday counts from the
    // day itself, and one day short still gives the lower age. The cap -1 means no limit.
    const std::vector<std::pair<const char*, int>> caps{
        {"2018-03-03", 0}, {"2018-03-02", 50}, {"2010-03-02", 100}, {"2008-03-03", 100}, {"2008-03-02", -1}};
    for (const auto& [birth, cap] : caps) EXPECT_EQ(IdentityHandle::SingleTopUpAmount(birth), cap) << birth;

    // The holiday list mixes a trailing comma, a Windows line end and a last line with neither,
    // and the last entry must still be found.
    Files::Write(Files::DataDir() + "/2020_data.txt", "2026-01-01,\r\n2026-05-01");
    // 1 May is in the list and allows three hours; 9 May is not and allows an hour and a half. The
    // player is 17 on both days.
    EXPECT_EQ(IdentityHandle::Instance().LimitGameTotalTime({2026, 5, 1}, "2009-01-01"), 10800);
    EXPECT_EQ(IdentityHandle::Instance().LimitGameTotalTime({2026, 5, 9}, "2009-01-01"), 5400);
}

TEST(IdentifyPanelTest, MarksTheRoleAndForgetsWhatWasTyped) {
    Setups::StartRole();
    const Node panel = PanelMgr::Instance().OpenPanel<IdentifyPanel>(PanelParentType::None)->node;
    Player::Wait(0.5F);
    // A valid number without a name is tried first and must be turned down with a request for the
    // name.
    Enter("input_num", Number("19900101"));
    Player::Tap("btn_confirm");
    Player::Expect("请输入姓名");
    Enter("input_name", "林");
    Player::Tap("btn_confirm");
    EXPECT_TRUE(RoleDataModel::Instance().GetIdentifyInfo());
    // The number must not stay readable in the field once it has been accepted.
    EXPECT_EQ(Input(panel.Require("input_num")).Get(), "");
}

class RealName : public testing::Test {
protected:
    // Brings up the form from a fresh launch. A test may call it again after changing the
    // settings.
    static void OpenForm() {
        Setups::Launch();
        // A standing left from before would decide the matter, and the form would not be needed.
        Prefs::Delete(SDKManager::verifiedKey);
        AntiAddictionHandle::Instance().Init();
        Player::Wait(0.1F);
        AntiAddictionHandle::Instance().VerifyAntiAddiction(false);
        Player::Wait(0.5F);
    }
    // Sends the form and waits up to five seconds for the expected notice. Closing the notice at
    // the end leaves the form free for the next attempt.
    static void Submit(const std::string& number, const std::string& expected) {
        Enter("inputField_name", "林青山");
        Enter("inputField_ID", number);
        Player::Tap("btn_submit");
        Player::Until(expected, 5);
        Player::Wait(0.5F);
        Player::Tap("btn_ok");
    }
    void AnswerWith(const std::string& body, int status = 200) {
        const std::lock_guard lock(mutex);
        answer = {status, body};
    }

    // Sends the requests of one method on: to `to` followed by their path and query, or, with `to` empty, to their
    // own address marked as moved.
    struct Detour {
        // Empty until Redirect is called, and an empty method matches no request, so by default
        // nothing is redirected.
        std::string method;
        int status = 0;
        std::string to;
    };
    void Redirect(Detour way) {
        const std::lock_guard lock(mutex);
        detour = std::move(way);
    }

    static constexpr const char* tokenAnswer = R"({"status": 200, "data": {"access_token": "t0ken"}})";
    // Guards answer and detour, which the test changes while the server's handler may be reading
    // them.
    std::mutex mutex;
    LoopbackServer::Reply answer;
    Detour detour;
    // Declared last because its handler uses the members above: they have to exist before the
    // server starts and outlive it when the fixture is destroyed.
    LoopbackServer server{[this](const LoopbackServer::Request& request) -> LoopbackServer::Reply {
        const std::lock_guard lock(mutex);
        // A request that already carries the mark is let through; otherwise a redirect to the same
        // address would go round forever.
        if (request.method == detour.method && !request.target.ends_with("moved")) {
            // The mark becomes the query if there is none and is added to an existing one, so the
            // address stays well formed.
            const char* mark = request.target.find('?') == std::string::npos ? "?moved" : "&moved";
            return {detour.status, "", detour.to.empty() ? request.target + mark : detour.to + request.target};
        }
        if (request.method == "GET") return {200, tokenAnswer};
        return answer;
    }};
};

TEST_F(RealName, WithoutAServiceTheNumberDecides) {
    OpenForm();
    Submit(Number("19900230"), "请输入正确的身份证号码！");
    // Born on 2 March 2008, this player turns 18 on the clock's current day and passes as an
    // adult.
    Submit(Number("20080302"), "实名认证已通过");
    EXPECT_EQ(Standing(), 1);
    // Closing the form must also release its hold on the flow of game time.
    EXPECT_EQ(PanelMgr::Instance().GetBlockTimeFlowCount(), 0);
}

TEST_F(RealName, APlayerWhoWillNotSayMayQuit) {
    OpenForm();
    Player::Tap("退出游戏");
    EXPECT_TRUE(engine::Desktop::QuitRequested());
    EXPECT_EQ(Standing(), -1);
}

TEST_F(RealName, AMinorPlaysOnlyInTheWeekendHour) {
    OpenForm();
    // Five days after Monday is Saturday, and the further 10 hours 58 minutes bring the clock to
    // two minutes before the permitted time ends.
    engine::WallClock::Advance((5 * 24 + 10) * 3600 + 58 * 60);
    Submit(Number("20120101"), "今日游戏时间还剩余2分钟");
    EXPECT_EQ(Standing(), 0);
    // The remaining two minutes are 120 seconds, so 125 leaves a little room.
    Player::Until("今日游戏时间已到达上限", 125);
    Player::Wait(0.5F);
    Player::Tap("退出游戏");
    EXPECT_TRUE(engine::Desktop::QuitRequested());

    // Asking again after the end must give the notice for being outside the hours, not the one for
    // time used up.
    AntiAddictionHandle::Instance().VerifyAntiAddiction(false);
    Player::Until("当前并非游戏时间", 1);
}

TEST_F(RealName, OnlyAMatchPassesAndNothingPersonalIsLogged) {
    Settings::Current().hosts.verification = server.Url();
    Settings::Current().identity.accessSecret = "s3cret";
    OpenForm();
    const Log::Capture log;
    const std::string number = Number("19900101");
    // Each row gives the body, the HTTP status and the notice. The first four arrive with HTTP 200
    // and fail by their content, the last two by the HTTP status itself.
    const std::vector<std::tuple<const char*, int, const char*>> failures{
        {R"({"status": 500})", 200, "实名认证验证失败"},
        {"<html>", 200, "实名认证验证失败"},
        {R"({"status": 401})", 200, "token已过期"},
        {R"({"status": 400, "code": 10025})", 200, "不匹配"},
        {"", 500, "未请求到服务器"},
        {"", 0, "未请求到服务器"}};
    for (const auto& [body, status, text] : failures) {
        AnswerWith(body, status);
        Submit(number, text);
        // A failure leaves the standing undecided, so the same form can be sent again.
        EXPECT_EQ(Standing(), -1) << body;
    }
    AnswerWith(R"({"status": 200, "code": 10000})");
    Submit(number, "实名认证已通过");
    EXPECT_EQ(Standing(), 1);
    // The token fetched by the GET has to travel with the number in the POST.
    EXPECT_THAT(server.Requests().back().body, testing::HasSubstr("token=t0ken&idCard=" + number));
    // The number is passed as a C string because the braced list needs elements of a single type.
    for (const std::string secret : {number.c_str(), "林青山", "s3cret", "t0ken"}) EXPECT_FALSE(log.Contains(secret));
}

// The name, the number and the service's key and secret stay with the verification host, whatever it answers.
TEST_F(RealName, ARedirectToAnotherServerIsAFailedRequest) {
    // This server would confirm any player. A redirect that was followed here would therefore show
    // up as a pass instead of a failure.
    const LoopbackServer elsewhere([](const LoopbackServer::Request& request) -> LoopbackServer::Reply {
        return {200, request.method == "GET" ? tokenAnswer : R"({"status": 200, "code": 10000})"};
    });
    Settings::Current().hosts.verification = server.Url();
    Settings::Current().identity.accessSecret = "s3cret";
    AnswerWith(R"({"status": 200, "code": 10000})");
    OpenForm();
    // Both steps are tried, the token's GET and the verification's POST, each with 302 and with
    // 307, which keeps method and body. The last row moves the POST within the same host and may
    // pass; it stands last because it settles the standing.
    const std::vector<std::tuple<Detour, const char*, int>> cases{
        {{"GET", 302, elsewhere.Url()}, "未请求到服务器", -1},
        {{"GET", 307, elsewhere.Url()}, "未请求到服务器", -1},
        {{"POST", 302, elsewhere.Url()}, "未请求到服务器", -1},
        {{"POST", 307, elsewhere.Url()}, "未请求到服务器", -1},
        {{"POST", 307, ""}, "实名认证已通过", 1}};
    for (const auto& [detour, notice, standing] : cases) {
        Redirect(detour);
        Submit(Number("19900101"), notice);
        EXPECT_EQ(Standing(), standing) << detour.method << " " << detour.status << " " << detour.to;
    }
    EXPECT_TRUE(elsewhere.Requests().empty());
    // The redirected POST arrived at the marked address with its form data still in the body.
    EXPECT_THAT(server.Requests().back().target, testing::EndsWith("?moved"));
    EXPECT_THAT(server.Requests().back().body, testing::HasSubstr("realName="));
}

TEST(IdLookup, AnswersWithAnErrorStatusButNotWithARedirectElsewhere) {
    Setups::Launch();
    const LoopbackServer elsewhere([](const LoopbackServer::Request&) { return LoopbackServer::Reply{200, "别处"}; });
    const LoopbackServer server([&elsewhere](const LoopbackServer::Request& request) -> LoopbackServer::Reply {
        // Has to come before the number is read, since std::stoi would throw on the word moved.
        if (request.target.ends_with("moved")) return {200, "查到了"};
        // The query chooses the reply: q=404 makes the server answer with status 404.
        const int status = std::stoi(request.target.substr(request.target.find('=') + 1));
        // A query ending in 3 is sent on within the same host, the others towards the second
        // server. For 404 the address is mere decoration, as that status does not redirect.
        return {status, "答复", request.target.ends_with("3") ? "?q=moved" : elsewhere.Url() + request.target};
    });
    Settings::Current().hosts.idLookup = server.Url();
    Settings::Current().identity.appCode = "c0de";
    // A refused redirect gives an empty text and a line in the log. An error status still hands
    // over its body, and a redirect within the host is followed to its answer.
    const std::vector<std::tuple<const char*, const char*, bool>> cases{
        {"q=302", "", true}, {"q=307", "", true}, {"q=404", "答复", false}, {"q=303", "查到了", false}};
    for (const auto& [query, body, failed] : cases) {
        const Log::Capture log;
        // Kept optional because an empty text is a valid answer and must differ from no answer
        // yet.
        std::optional<std::string> answer;
        RealNameAuthentication::RealNameRequest(Lifetime::Forever(), query,
                                                [&](const std::string& text) { answer = text; });
        Player::WaitUntil([&] { return answer.has_value(); }, query, 5);
        EXPECT_EQ(answer, body) << query;
        EXPECT_EQ(log.Contains("身份证查询失败：服务器把请求转给了别的服务器"), failed) << query;
    }
    EXPECT_TRUE(elsewhere.Requests().empty());
}

TEST_F(RealName, TheFifthAttemptEndsTheGameUnsent) {
    Settings::Current().hosts.verification = server.Url();
    OpenForm();
    // Four attempts are on record, so the next is the fifth. It must end the game before even a
    // token is requested.
    Prefs::SetInt("OnlineVerifiedTimes", 4);
    Submit(Number("19900101"), "次数过多");
    EXPECT_TRUE(engine::Desktop::QuitRequested());
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(RealName, TheCloudChoosesTheVersionsButNotTheHost) {
    Settings::Current().hosts.verification = "https://verify.example";
    // A reference into the live settings, so the change made further down reaches the second
    // launch.
    auto& api = Settings::Current().cloudObjects["PivateAntiAddictionApi"].fields;
    // The listed version is not the running one, so no form is needed and the player passes. The
    // cloud also offers an address for the token, which must be ignored.
    api = {
        {"LocalBlock", 1}, {"OnlineBlock", "2"}, {"BlockGameVersion", "0.1"}, {"Url_AccessToken", server.Url() + "/"}};
    OpenForm();
    EXPECT_EQ(Standing(), 1);

    // The running version now joins the list, after a full-width comma, and the form is required.
    api["BlockGameVersion"] = "0.1，" + AppVersion();
    OpenForm();
    Submit(Number("19900101"), "未请求到服务器");
    // The failed request went to the configured host; the address offered by the cloud was not
    // contacted.
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
