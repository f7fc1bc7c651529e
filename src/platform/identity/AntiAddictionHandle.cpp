/*
 * Decides whether and how long the player may play. VerifyAntiAddiction reads the stored standing:
 * an unverified player gets the name panel, a minor the check of the hour. An entered name and
 * number pass local tests, then the token and the service when online, then the age test; the
 * outcome reaches OnRealNameCall, which frees isVerifing and stores the new standing. For a minor
 * within the play hour, Update counts down to the end of it. Addresses, keys and scopes come from
 * Settings in Awake and may be replaced by the cloud object that Init requests.
 */
#include "platform/identity/AntiAddictionHandle.h"

#include <algorithm>

#include "app/Version.h"
#include "engine/device/Desktop.h"
#include "flow/saves/ArchiveMgr.h"
#include "platform/identity/IdentityHandle.h"
#include "platform/identity/RealNameAuthentication.h"
#include "platform/sdk/SDKManager.h"
#include "platform/services/JsonReply.h"
#include "platform/services/ServiceCall.h"
#include "platform/services/Settings.h"
#include "records/RoleDataModel.h"
#include "rules/manager/RoleManager.h"
#include "shell/events/EventCenter.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CGameTime.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/TimeDateExp.h"
#include "shell/util/Utf8.h"

REGISTER_COMPONENT(AntiAddictionHandle);

namespace {

using enum RealNameResType;

// The values of SDKManager::verifiedKey.
constexpr int unverified = -1;
// Kept between starts, so that the hour and the age are checked again each time.
constexpr int minor = 0;
constexpr int unrestricted = 1;

constexpr const char* mismatchesKey = "OnlineVerifiedTimes";
constexpr const char* birthdayKey = "VerifyBirthday";
constexpr int mismatchesAllowed = 3;
constexpr int adultAge = 18;
constexpr int playHour = 20;

// The verification service.
constexpr float serviceTimeout = 3;
constexpr int statusOk = 200;
constexpr int statusRefused = 400;
constexpr int statusTokenExpired = 401;
constexpr int codeMatch = 10000;
constexpr std::array mismatchCodes{10025, 10026, 10064, 10082};

constexpr const char* noServerText = "未请求到服务器，请检查您的网络后再尝试。";

void Tell(const std::string& text) {
    PanelMgr::Instance().OpenRealNameTipsHintPanel("提示", text, "");
}

// Like Tell, but with a button that saves and quits.
void TellAndQuit(const std::string& text) {
    PanelMgr::Instance().OpenRealNameTipsHintPanel("提示", text, "退出游戏", AntiAddictionHandle::SaveAndQuitGame);
}

// The two timeouts have no case of their own and fall to the default, which speaks of the network.
std::string FailureText(RealNameResType failure, const std::string& message) {
    switch (failure) {
        case Fail_EmptyName:
            return "请输入姓名！";
        case Fail_EmptyId:
            return "请输入身份证号码！";
        case Fail_IllegalNo:
            return "请输入正确的身份证号码！";
        case Fail_IllegalName:
            return "请输入正确的姓名！";
        case Fail_TokenAccessError:
            return "实名认证token请求失败，错误信息为：" + message + "\n请联系游戏运营人员检查token的返回参数。";
        case Fail_TokenOutOfDate:
            return "实名认证token已过期，请再次点击认证以重新获取。若再次出现此提示，请联系游戏运营人员。";
        case Fail_VerifyServerError:
            return "实名认证验证失败，错误信息为：" + message + "\n请联系游戏运营人员检查验证的返回参数。";
        case Fail_Mismatch:
            return "姓名和身份证号码不匹配，请重新输入！";
        default:
            return noServerText;
    }
}

// Cuts the service's message to 120 characters to keep the dialog readable; an answer without a
// message gives an empty text.
std::string MessageOf(const std::string& answer) {
    constexpr std::size_t longestShown = 120;
    return Utf8::Substring(JsonReply::Text(answer, "/message").value_or(""), 0, longestShown);
}

// The token request carries the access keys in its query, which must not reach the log. An address
// without a question mark is returned whole.
std::string WithoutQuery(const std::string& url) {
    return url.substr(0, url.find('?'));
}

// True from 20:00:00 to 20:59:59 on Saturdays, Sundays and holidays. The holiday lookup is reached
// only in that hour and only on weekdays.
bool IsPlayHour(const DateTime& now) {
    const bool weekend = now.DayOfWeek() == 0 || now.DayOfWeek() == 6;
    return now.hour == playHour && (weekend || IdentityHandle::Instance().IsHolidayByDate(now));
}

}  // namespace

// The first call creates the node; Awake then stores the component in current for later calls.
AntiAddictionHandle& AntiAddictionHandle::Instance() {
    return current ? *current : *Node::Create("AntiAddictionHandle").Add<AntiAddictionHandle>();
}

void AntiAddictionHandle::Awake() {
    current = this;
    // A null object loads the local settings, so the handle can work before the cloud has
    // answered.
    OnApiGot(nullptr);
    onlineBlockWorks = true;
}

void AntiAddictionHandle::Init() {
    SDKManager::Instance().GetPivateAntiAddictionApi(this, [this](const CloudObject* api) { OnApiGot(api); });
}

void AntiAddictionHandle::OnApiGot(const CloudObject* api) {
    const Settings& settings = Settings::Current();
    const std::string& host = settings.hosts.verification;
    url_verifyRealNameAPI = host + "/s/api/ocr/cloudCode/IdCard";
    url_accessTokenAPI = host + "/s/api/getAccessToken/?accessKey=";
    accessKey = settings.identity.accessKey;
    accessSecret = settings.identity.accessSecret;
    // The strictest scopes apply until a cloud object says otherwise.
    localBlockStatus = onlineBlockStatus = Scope::Everywhere;
    blockGameVersion.clear();
    if (!api) return;

    const auto text = [api](const char* field) { return api->Text(field).value_or(""); };
    // The cloud may move the endpoints, but not off the host of the settings.
    const auto address = [&](const char* field) { return text(field).starts_with(host + "/") ? text(field) : ""; };
    // The slash after the host matters: for a host "H", "H/x" passes and "H.other/x" does not. A
    // field that is missing or fails the test leaves the address empty instead of keeping the one
    // from the settings.
    url_verifyRealNameAPI = address("Url_VerifyRealName");
    url_accessTokenAPI = address("Url_AccessToken");
    accessKey = text("AccessKey");
    accessSecret = text("AccessSecret");
    blockGameVersion = text("BlockGameVersion");
    // A missing LocalBlock leaves the scope at Everywhere. The value is saturated so that a large
    // one cannot wrap round into a valid scope.
    if (const auto local = api->Integer("LocalBlock"))
        localBlockStatus = static_cast<Scope>(Arithmetic::Saturate(*local));
    onlineBlockStatus = static_cast<Scope>(CommonUtil::ToInt32(text("OnlineBlock")));
}

void AntiAddictionHandle::VerifyAntiAddiction(bool subscriber) {
    // Stops a countdown from an earlier check, which could otherwise quit the game during this
    // one.
    timeCountDown = false;
    if (!Prefs::Has(SDKManager::verifiedKey)) {
        // The subscriber flag counts only while no standing is stored; later calls go by the
        // stored one.
        Prefs::SetInt(SDKManager::verifiedKey, subscriber ? unrestricted : unverified);
    }
    if (isTesting) Prefs::SetInt(SDKManager::verifiedKey, unverified);
    if (Prefs::GetInt(SDKManager::verifiedKey) != unrestricted) CheckRealNameAndAntiAddiction();
}

bool AntiAddictionHandle::Applies(Scope scope) const {
    // A number that matches neither scope applies to no version.
    return scope == Scope::Everywhere || (scope == Scope::ListedVersions && VersionContains(blockGameVersion));
}

void AntiAddictionHandle::CheckRealNameAndAntiAddiction() {
    isVerifing = false;
    // The service is used only when both scopes apply. If the local one does not, the check is
    // dropped altogether and the player is stored as unrestricted.
    onlineBlockWorks = Applies(localBlockStatus) && Applies(onlineBlockStatus);
    if (!Applies(localBlockStatus) && !isTesting) return Prefs::SetInt(SDKManager::verifiedKey, unrestricted);

    // Each new check gives the player a fresh set of attempts.
    Prefs::SetInt(mismatchesKey, 0);
    const int standing = Prefs::GetInt(SDKManager::verifiedKey, unverified);
    if (standing == minor) AntiAddiction();
    if (standing == unverified) PanelMgr::Instance().OpenRealNamePanel();
}

void AntiAddictionHandle::RealNameAndAntiAddiction(const std::string& id, const std::string& name) {
    // A second tap is ignored while a check is running. Each way out below must end in
    // OnRealNameCall, or the flag would stay up and block further attempts.
    if (std::exchange(isVerifing, true)) return;
    if (name.empty()) return OnRealNameCall(Fail_EmptyName);
    if (id.empty()) return OnRealNameCall(Fail_EmptyId);
    // The check character alone does not prove a real date, so the birth date is parsed too;
    // DecideByAge relies on it.
    if (!VerifyIDcardNo(id) || !IdentityHandle::ParseDate(IdentityHandle::ExtractIDCard18(id))) {
        return OnRealNameCall(Fail_IllegalNo);
    }

    const bool online = (onlineBlockWorks || isTesting) && !Settings::Current().hosts.verification.empty();
    // Without the service the number alone decides, by the birth date in it.
    if (!online) return DecideByAge(id);
    // The count must exceed 3: after four mismatches the fifth attempt is turned away.
    if (Prefs::GetInt(mismatchesKey) > mismatchesAllowed) return OnRealNameCall(Fail_TriedTooManyTimes);
    // A token already held is used again; it is dropped when a request fails or the service calls
    // it expired.
    token.empty() ? FetchToken({id, name}) : AskService({id, name});
}

// Covers the screen while a request runs. The overlay is closed before onReply, on success and
// failure alike, so that it is gone when a result dialog opens.
void AntiAddictionHandle::SendBehindOverlay(engine::Http::Request request, ServiceCall::Reply onReply) {
    PanelMgr::Instance().OpenLoadingPanel();
    request.timeoutSeconds = serviceTimeout;
    ServiceCall::Send(this, request,
                      [url = WithoutQuery(request.url), onReply = std::move(onReply)](const auto& reply) {
                          EventCenter::Call<EventDef::CloseLoadingPanel>();
                          if (!reply.ok) Log::Error("实名认证请求失败：{}（{}）", ServiceCall::Failure(reply), url);
                          onReply(reply);
                      });
}

void AntiAddictionHandle::FetchToken(const Applicant& applicant) {
    using engine::Http::PercentEncode;
    const std::string credentials = PercentEncode(accessKey) + "&accessSecret=" + PercentEncode(accessSecret);
    // An empty address stays empty, so the keys are not appended to nothing.
    const std::string url = url_accessTokenAPI.empty() ? "" : url_accessTokenAPI + credentials;
    SendBehindOverlay({.url = url}, [this, applicant](const engine::Http::Response& reply) {
        if (!reply.ok) return OnRealNameCall(Fail_TokenAccessTimeOut);
        const std::int64_t status = JsonReply::Integer(reply.body, "/status").value_or(0);
        // Another status, or an answer without a token, leaves the token empty and ends in the
        // error below.
        token = status == statusOk ? JsonReply::Text(reply.body, "/data/access_token").value_or("") : "";
        if (token.empty()) {
            return OnRealNameCall(Fail_TokenAccessError,
                                  fmt::format("Status:{},Message:{}", status, MessageOf(reply.body)));
        }
        Log::Info("成功获取了token：");
        // The applicant was captured by copy, as the reply comes after FetchToken has returned.
        AskService(applicant);
    });
}

void AntiAddictionHandle::AskService(const Applicant& applicant) {
    using engine::Http::PercentEncode;
    // The values are percent-encoded because a name may hold characters outside ASCII, and an
    // ampersand would split the form.
    const engine::Http::Request request{
        .url = url_verifyRealNameAPI,
        .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
        .body = fmt::format("token={}&idCard={}&realName={}", PercentEncode(token), PercentEncode(applicant.id),
                            PercentEncode(applicant.name))};
    SendBehindOverlay(request, [this, applicant](const engine::Http::Response& reply) {
        if (reply.ok) return OnServiceAnswer(applicant, reply.body);
        // The next attempt then starts with a new token.
        token.clear();
        OnRealNameCall(Fail_VerifyServerTimeOut);
    });
}

// Reads the status before the code. An expired token is not renewed here; the player has to try
// again. Status 400 goes on to the codes just as 200 does, since a mismatch may come with either.
void AntiAddictionHandle::OnServiceAnswer(const Applicant& applicant, const std::string& answer) {
    const std::int64_t status = JsonReply::Integer(answer, "/status").value_or(0);
    const std::int64_t code = JsonReply::Integer(answer, "/code").value_or(0);
    if (status == statusTokenExpired) {
        token.clear();
        OnRealNameCall(Fail_TokenOutOfDate);
    } else if (status != statusOk && status != statusRefused) {
        Log::Error("实名认证服务异常，状态码：{}", status);
        OnRealNameCall(Fail_VerifyServerError, fmt::format("Status:{},Message:{}", status, MessageOf(answer)));
    } else if (code == codeMatch) {
        DecideByAge(applicant.id);
    } else if (std::ranges::find(mismatchCodes, code) != mismatchCodes.end()) {
        // Only a mismatch counts against the limit; faults of the service or the network do not.
        Prefs::SetInt(mismatchesKey, Prefs::GetInt(mismatchesKey) + 1);
        OnRealNameCall(Fail_Mismatch);
    } else {
        OnRealNameCall(Fail_VerifyServerError, fmt::format("code：{},message:{}", code, MessageOf(answer)));
    }
}

void AntiAddictionHandle::DecideByAge(const std::string& id) {
    const std::string birthDate = IdentityHandle::ExtractIDCard18(id);
    if (IdentityHandle::IsMeetAge18(birthDate)) return OnRealNameCall(Success_Adult);
    // Stored only for minors, so that CheckIfGameAllowedToPlay can tell when they come of age.
    Prefs::SetString(birthdayKey, birthDate);
    OnRealNameCall(Success_Minor);
}

void AntiAddictionHandle::OnRealNameCall(RealNameResType result, const std::string& message) {
    // Lowered before the result is handled, so the player can try again after a failure.
    isVerifing = false;
    switch (result) {
        case none:
            return;
        case Success_Adult:
            EventCenter::Call<EventDef::CloseRealNamePanel>();
            Prefs::SetInt(SDKManager::verifiedKey, unrestricted);
            Tell("实名认证已通过，祝您游戏愉快！");
            // An open TapTapLoginPanel closes on this event and goes on to the store's real-name
            // check.
            return EventCenter::Call<EventDef::TapTapLoginPanel_Close>();
        case Success_Minor:
            EventCenter::Call<EventDef::CloseRealNamePanel>();
            Prefs::SetInt(SDKManager::verifiedKey, minor);
            return AntiAddiction();
        case Fail_TriedTooManyTimes:
            return TellAndQuit("您填写错误的姓名与身份证次数过多，即将退出游戏！");
        default:
            // The message comes from the service, so it is escaped before it enters the dialog's
            // text.
            return Tell(FailureText(result, Text::Escape(message)));
    }
}

void AntiAddictionHandle::AntiAddiction() {
    RoleManager::Instance().SearchTimeStamp(this, [this](std::int64_t now) { CheckIfGameAllowedToPlay(now); });
}

void AntiAddictionHandle::CheckIfGameAllowedToPlay(std::int64_t milliseconds) {
    // A time of -1 stands for no answer. While the online check is in force the game is then not
    // allowed to go on.
    if (milliseconds == -1 && onlineBlockWorks) return TellAndQuit(noServerText);

    const DateTime now = TimeDateExp::GetDateTime13(milliseconds);
    const std::optional<DateTime> birth = IdentityHandle::ParseDate(Prefs::GetString(birthdayKey));
    // A minor who has turned 18 since the last check is released for good. Without a readable
    // birthday the hour decides.
    if (birth && IsAdult(*birth, now)) return Prefs::SetInt(SDKManager::verifiedKey, unrestricted);
    if (!IsPlayHour(now)) {
        return TellAndQuit("根据防沉迷要求，当前并非游戏时间，您可在周六周日或法定节日的20:00到21:00进行游戏。");
    }
    // Seconds to the end of the hour: at 20:15:30 it is 45 * 60 - 30 = 2670, or 44.5 minutes,
    // which the notice rounds up to 45.
    timeLeft = static_cast<float>((60 - now.minute) * 60 - now.second);
    timeCountDown = true;
    OpenPlayableTimeLeftTipPanel(timeLeft / 60);
}

void AntiAddictionHandle::OpenPlayableTimeLeftTipPanel(float minutes) {
    Tell(fmt::format("今日游戏时间还剩余{}分钟！", Arithmetic::Ceil(minutes)));
}

void AntiAddictionHandle::OnServerHolidayJudgerNotFountCall() {
    TellAndQuit(noServerText);
}

void AntiAddictionHandle::Update() {
    if (!timeCountDown) return;
    timeLeft -= Frame::Delta();
    if (timeLeft >= 0) return;
    timeLeft = 0;
    // Lowered so that the notice comes once and not in every later frame.
    timeCountDown = false;
    TellAndQuit("今日游戏时间已到达上限！");
}

bool AntiAddictionHandle::VerifyIDcardNo(std::string_view number) {
    return RealNameAuthentication::HasValidCheckCharacter(number);
}

bool AntiAddictionHandle::IsAdult(const DateTime& birth, const DateTime& now) {
    // Whole years count, so a player is an adult from 18 completed years on.
    return IdentityHandle::WholeYears(birth, now) >= adultAge;
}

bool AntiAddictionHandle::VersionContains(std::string_view list) {
    // Full-width commas are turned into plain ones first, so both kinds separate versions. An
    // entry must match in full: "1.10" does not cover 1.1.
    const std::vector<std::string> versions = Utf8::Split(Utf8::ReplaceAll(list, "，", ","), ',');
    return std::ranges::find(versions, AppVersion()) != versions.end();
}

void AntiAddictionHandle::SaveAndQuitGame() {
    // Saves only when the archive manager exists and the role data is loaded, so that an unloaded
    // role is not written; the game quits either way.
    if (ArchiveMgr::S && RoleDataModel::Instance().InitOk) ArchiveMgr::S->AutoSave("");
    engine::Desktop::Quit();
}
