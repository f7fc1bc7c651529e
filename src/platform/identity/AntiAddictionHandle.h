#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/device/Http.h"
#include "shell/util/DateTime.h"

struct CloudObject;

// How a verification ended.
enum class RealNameResType {
    none = 0,
    Success_Adult = 1,
    Success_Minor = 2,
    Fail_EmptyName = 3,
    Fail_EmptyId = 4,
    Fail_IllegalNo = 5,
    Fail_IllegalName = 6,
    Fail_TokenAccessTimeOut = 7,
    Fail_TokenAccessError = 8,
    Fail_TokenOutOfDate = 9,
    Fail_VerifyServerTimeOut = 10,
    Fail_VerifyServerError = 11,
    Fail_Mismatch = 12,
    Fail_TriedTooManyTimes = 13,
};

// The game's own real-name check and play hours for minors, for builds without the store's. No flow starts it.
// Names and numbers are never logged, and go only to the verification host of the settings; without one, the check
// character decides.
class AntiAddictionHandle : public Component {
public:
    // The scene's, made when first needed.
    static AntiAddictionHandle& Instance();

    // Fetches the service's settings from the cloud.
    void Init();
    void OnApiGot(const CloudObject* api);

    // The entry point: lets a verified player pass, tests a minor's hours, or opens the form.
    void VerifyAntiAddiction(bool subscriber);
    void CheckRealNameAndAntiAddiction();

    // Verifies what was entered into the form. Ignored while a verification is running.
    void RealNameAndAntiAddiction(const std::string& id, const std::string& name);
    void OnRealNameCall(RealNameResType result, const std::string& message = "");

    // A minor may play from 20:00 to 21:00, server time, at weekends and on holidays.
    void AntiAddiction();
    void CheckIfGameAllowedToPlay(std::int64_t milliseconds);
    void OpenPlayableTimeLeftTipPanel(float minutes);
    void OnServerHolidayJudgerNotFountCall();

    static bool VerifyIDcardNo(std::string_view number);
    static bool IsAdult(const DateTime& birth, const DateTime& now);
    // Whether the game's version is in a list joined by "," or "，".
    static bool VersionContains(std::string_view list);
    static void SaveAndQuitGame();

    void Awake() override;
    void Update() override;

    bool isTesting = node.Flag("isTesting");  // Verifies anew at every start.

private:
    struct Applicant {
        std::string id;
        std::string name;
    };
    // Where a part of the check applies.
    enum class Scope { Nowhere = 0, ListedVersions = 1, Everywhere = 2 };

    bool Applies(Scope scope) const;
    void FetchToken(const Applicant& applicant);
    void AskService(const Applicant& applicant);
    void OnServiceAnswer(const Applicant& applicant, const std::string& answer);
    void DecideByAge(const std::string& id);
    void SendBehindOverlay(engine::Http::Request request, std::function<void(const engine::Http::Response&)> onReply);

    static inline Ref<AntiAddictionHandle> current;
    static inline std::string token;

    bool isVerifing = false;
    bool timeCountDown = false;
    bool onlineBlockWorks = false;
    float timeLeft = -1;

    std::string url_verifyRealNameAPI;
    std::string url_accessTokenAPI;
    std::string accessKey;
    std::string accessSecret;
    std::string blockGameVersion;
    Scope localBlockStatus = Scope::Everywhere;
    Scope onlineBlockStatus = Scope::Everywhere;
};
