/*
 * Takes the player from login through the anti-addiction check to the permission step. Login and
 * the check for an earlier login end in the same event, which closes the login panel. The check
 * needs an open id, so without one the player is sent back to that panel. The code that comes back
 * then decides whether to go on, start again or quit.
 */
#include "platform/sdk/TapTapSdkHandler.h"

#include <algorithm>
#include <cctype>

#include "engine/device/Desktop.h"
#include "platform/consent/TapTapLoginPanel.h"
#include "platform/online/InternalFuncMgr.h"
#include "platform/sdk/SDKManager.h"
#include "shell/events/EventCenter.h"
#include "shell/panels/PanelMgr.h"
#include "shell/startup/Game.h"

namespace {

constexpr const char* gameKey = "vlmr2";

// The anti-addiction codes besides StoreAccount::mayPlay.
constexpr int loggedOut = 1000;
constexpr int accountSwitched = 1001;
constexpr int formAbandoned = 9002;
constexpr int outsidePlayHours = 1030;
constexpr int playTimeUsedUp = 1050;

void ShowNotice(const std::string& text, Action onConfirm) {
    PanelMgr::Instance().OpenTipsHint("提示", text, true, 0, std::move(onConfirm));
}

std::string LowerCaseChannel() {
    std::string name = ChannelName(Game::Instance().gameChannel);
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return name;
}

}  // namespace

void TapTapSdkHandler::Login() {
    account.Login([](int code) {
        // Cancelling is logged separately but handled like the other failures: no event is raised.
        if (code != StoreAccount::success) {
            Log::Warning("登录失败，错误码：{}", code);
            if (code == StoreAccount::cancelled) Log::Info("登录取消");
            return;
        }
        Log::Info("登录成功");
        PanelMgr::Instance().OpenFloatWindow("登录成功！");
        EventCenter::Call<EventDef::TapTapLoginPanel_Close>();
    });
}

void TapTapSdkHandler::CheckIfLoginAlready() {
    account.QueryLogin([](bool loggedIn) {
        if (!loggedIn) return PanelMgr::Instance().OpenFloatWindow("请登录！");
        Log::Info("已登录");
        EventCenter::Call<EventDef::TapTapLoginPanel_Close>();
    });
}

void TapTapSdkHandler::StartRealName() {
    account.FetchOpenId([this](const std::optional<std::string>& openId) {
        // The second request starts from the first one's answer, so the result arrives at least
        // two frames after the call.
        if (openId) return account.CheckAntiAddiction(*openId, [this](int code) { AntiAddictionCallBack(code); });
        PanelMgr::Instance().OpenPanel<TapTapLoginPanel>(PanelParentType::None);
        PanelMgr::Instance().OpenFloatWindow("请先登录！");
    });
}

void TapTapSdkHandler::AntiAddictionCallBack(int code) {
    switch (code) {
        case StoreAccount::mayPlay:
            // Stored before the next step is called, so that step can already read the player as
            // verified.
            Prefs::SetInt(SDKManager::verifiedKey, 1);
            return InternalFuncMgr::AskForPermissonAndAntiAddiction(gameKey, LowerCaseChannel());
        case loggedOut:
        case accountSwitched:
        case formAbandoned:
            // Runs the whole check again, beginning with the open id. With the settings' codes
            // {9002, 500} the first check lands here and the second reaches mayPlay.
            return StartRealName();
        case outsidePlayHours:
            // The application ends only when the player confirms the notice; the stored preference
            // is left as it was.
            return ShowNotice("抱歉，未成年人当前无法游玩！", engine::Desktop::Quit);
        case playTimeUsedUp:
            return ShowNotice("抱歉，您的游戏时间已达到上限！", engine::Desktop::Quit);
        default:
            return;
    }
}

void TapTapSdkHandler::AntiAddictionCallMsg(const std::string& msg) {
    // The notice can outlast this component, so the guard covers the captured pointer. The message
    // is escaped because it is shown inside the notice's text.
    ShowNotice("实名认证出错：" + Text::Escape(msg), Lifetime(this).Guard([this] { StartRealName(); }));
}
