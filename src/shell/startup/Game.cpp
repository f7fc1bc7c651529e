#include "shell/startup/Game.h"

#include <algorithm>

#include "config/DataTable.h"
#include "engine/device/Desktop.h"
#include "engine/device/Http.h"
#include "flow/clock/Main.h"
#include "flow/saves/ArchiveMgr.h"
#include "flow/saves/ArchivePanel.h"
#include "platform/sdk/SDKManager.h"
#include "platform/services/Settings.h"
#include "records/RoleDataModel.h"
#include "shell/effects/CommonParticleController.h"
#include "shell/events/GameContext.h"
#include "shell/panels/PanelMgr.h"
#include "shell/pools/ObjectPoolManager.h"
#include "shell/startup/GameCtrlManager.h"
#include "shell/startup/MyUpdate.h"
#include "shell/startup/StartScreen.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/PathConstant.h"
#include "shell/util/Utf8.h"

REGISTER_COMPONENT(Game);

std::string ChannelName(GameChannel channel) {
    switch (channel) {
        case GameChannel::_Taptap:
            return "Taptap";
        case GameChannel::_Momoyu:
            return "Momoyu";
        case GameChannel::_Hykb:
            return "Hykb";
        case GameChannel::_Qelm:
            return "Qelm";
        case GameChannel::_AppStore:
            return "AppStore";
        default:
            return "None";
    }
}

namespace {

// How a game ends that the system ended before it could be saved.
constexpr int unsavedExitStatus = 1;

// A table file that was missing, unreadable or malformed ("itemAsset为空"), or whose ids stopped the load. The checks
// of the rows' contents only log what they find.
bool TablesAreBroken(const std::vector<std::string>& loadErrors) {
    return std::ranges::any_of(loadErrors, [](const std::string& line) {
        return line.ends_with("Asset为空") || line.starts_with("该ID无法转");
    });
}

}  // namespace

Game& Game::Instance() {
    if (!current) current = Node::Create("Game").Add<Game>();
    return *current;
}

void Game::Awake() {
    if (current && current.Get() != this) current->node.Destroy();
    current = this;
    node.KeepAcrossScenes();
}

void Game::Start() {
    MyUpdate* installer = node.Get<MyUpdate>();
    if (!installer) return;
    ReadSettings();
    ReadPreferences();
    installer->Init([this] { OnTablesInstalled(); }, [this](const std::string& reason) { ReportStartFailure(reason); });
}

// The settings file may overrule the first scene.
void Game::ReadSettings() {
    const Settings& settings = Settings::Current();
    censored = settings.censored.value_or(censored);
    for (int value = 0; value <= static_cast<int>(GameChannel::_AppStore); ++value) {
        const auto channel = static_cast<GameChannel>(value);
        if (settings.channel == ChannelName(channel)) gameChannel = channel;
    }
}

void Game::ReadPreferences() {
    if (!Prefs::Has(debugKey)) Prefs::SetInt(debugKey, 0);
    if (!Prefs::Has(clickEffectKey)) Prefs::SetInt(clickEffectKey, 1);
    isDebugPack = Prefs::GetInt(debugKey) == 1;
    withClickEffect = Prefs::GetInt(clickEffectKey) == 1;
}

void Game::OnTablesInstalled() {
    const Log::Capture load;
    DataTable::LoadTableData(isDebugPack);
    if (TablesAreBroken(load.errors)) return ReportStartFailure("游戏数据表已损坏，请重新安装游戏。");
    GameContext::MapBindings();
    EventCenter::AddListener<EventDef::OnEnterGame>(this, [this] { OnEnterGame(); });
    EventCenter::AddListener<EventDef::OnClickEffectStateChanged>(this, [this](bool on) { withClickEffect = on; });
    SDKManager::Instance().InitSDK();
}

void Game::OnEnterGame() {
    Log::Info("初始化进入游戏load scene1");
    PanelMgr::RequireLogin();
    Scene::Load(gameScene);
    // The title itself opens no dialog, so nothing else would bring up the login.
    Timer::NextFrame(this, [] { PanelMgr::Instance(); });
}

void Game::ReportStartFailure(const std::string& reason) {
    Log::Error("游戏启动失败：{}", reason);
    if (StartScreen::S) StartScreen::S->ShowFailure(reason);
}

void Game::Update() {
    if (Frame::BackWentDown()) OnBackKey();
    OnEndRequest();
    if (withClickEffect && Frame::PointerWentDown()) ShowClickEffect();
}

void Game::OnBackKey() {
    Log::Info("game点击了退出");
    if (Scene::Find("MainMenu") || Scene::Find("ArchivePanel")) return;
    if (GameCtrlManager::Instance().GetTimeFlowStatus() != GameTimeFlow::Flow) return;
    PanelMgr::Instance().OpenPanel<ArchivePanel>(PanelParentType::None, ArichiveOpenType::OnGameSave);
}

// On the title the game ends at once. A game in play is asked about by the close button, as its save screen asks; the
// system's request saves it as 保存并退出 does and then ends it, since nobody may be there to answer.
void Game::OnEndRequest() {
    using engine::Desktop::EndRequest;
    const EndRequest request = engine::Desktop::EndRequested();
    if (request == EndRequest::none || !RoleDataModel::Instance().InitOk || !ArchiveMgr::S) return;
    Log::Info("{}要求退出，游戏时间{}年{}月{}日 {:02}:00", request == EndRequest::system ? "系统" : "关闭窗口",
              Main::Year(), Main::Moon, Main::Day, Main::TimeShow());
    if (request == EndRequest::system) {
        // Nobody may see the notice of a failed save, so the terminal and the session's log are told too.
        if (!ArchiveMgr::S->SaveBeforeTheEnd()) {
            Log::Error("ending unsaved: the game could not be saved into {}: {}",
                       PathConstant::GetArchiveSavePath(ArchiveMgr::S->OpenArchiveNum),
                       ArchiveMgr::S->LastSaveFailure());
            engine::Desktop::SetExitStatus(unsavedExitStatus);
        }
        return;
    }
    engine::Desktop::TakeEndRequest();
    // The hour the player closed at is the hour kept: time stands from this frame on, not from the question's first.
    Main::TimeFlow = false;
    ArchivePanel::AskBeforeClosing();
}

void Game::ShowClickEffect() {
    const Node effect = ObjectPoolManager::Instance().GetObjcectFromPool(ObjectPoolSingle::Particle_OnClick,
                                                                         PathConstant::particle_onClick, true);
    if (!effect) return;
    effect.SetWorldPosition(Frame::PointerPosition());
    effect.GetOrAdd<CommonParticleController>()->Init(CommonParticleType::OnClick, false);
}

void Game::OnIosIdfaMessage(const std::string& idfaCode) {
    Log::Info("获取到的idfaCode为：{}", idfaCode);
    Prefs::SetInt("VerifyIDFA", CommonUtil::ToInt32(idfaCode));
}

void Game::OnIosProtectionMessage(const std::string&) {
    const std::string& host = Settings::Current().hosts.web;
    if (host.empty()) return;
    PanelMgr::Instance().OpenLoadingPanel();
    engine::Http::Send(this, {.url = host + "/index.php/app/user/getNoveListConf", .timeoutSeconds = 3},
                       [](const engine::Http::Response&) { EventCenter::Call<EventDef::CloseLoadingPanel>(); });
}

void Game::OnIosVersionMessage(const std::string& gameInfoAndVersion) {
    Log::Info("OnIosVersionMessage获取到的gameInfo-version为：{}", gameInfoAndVersion);
    const std::vector<std::string> fields = Utf8::Split(gameInfoAndVersion, ':');
    if (fields.size() >= 3) Log::Info("OC获取的版本号为：{}", fields[2]);
}
