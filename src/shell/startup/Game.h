#pragma once

#include <string>

#include "engine/Engine.h"

// Where a build is distributed, and where it is released.
enum class GameChannel { None = 0, _Taptap = 1, _Momoyu = 2, _Hykb = 3, _Qelm = 4, _AppStore = 5 };
enum class PushChannel { None = 0, appstore = 1, taptap = 2, mtg = 3, marevo = 4, hykb = 5, momoyu = 6 };

// The member's name without its underscore, such as "AppStore".
std::string ChannelName(GameChannel channel);

// Starts the game: installs and loads the tables, binds the commands, starts the platform services and, on
// EventDef::OnEnterGame, loads the game scene. It then stays for the whole process, answering the back key and the
// requests to end, drawing the touch effect and holding the flags below.
class Game : public Component {
public:
    static constexpr const char* gameScene = "Sence_1";
    // Preferences: 1 is on.
    static constexpr const char* debugKey = "GM";
    static constexpr const char* clickEffectKey = "ClickEffect";

    // Where the first scene never ran (a developer scene, a test), an idle one with the default flags.
    static Game& Instance();

    // Tells the player on the start screen why the game cannot start.
    void ReportStartFailure(const std::string& reason);

    // Messages from a phone's native layer.
    void OnIosIdfaMessage(const std::string& idfaCode);
    void OnIosProtectionMessage(const std::string& gameInfo);
    void OnIosVersionMessage(const std::string& gameInfoAndVersion);

    void Awake() override;
    void Start() override;
    void Update() override;

    bool isDebugPack = false;     // Debug mode.
    bool ableToDownload = false;  // The save transfer screen offers downloads.
    bool withClickEffect = false;
    // Set in the first scene.
    GameChannel gameChannel = static_cast<GameChannel>(node.Number("gameChannel"));
    PushChannel pushChannel = static_cast<PushChannel>(node.Number("pushChannel"));
    bool censored = node.Flag("censored");  // Video buttons carry the advertising mark.

private:
    void ReadSettings();
    void ReadPreferences();
    void OnTablesInstalled();
    void OnEnterGame();
    void OnBackKey();
    void OnEndRequest();
    void ShowClickEffect();

    static inline Ref<Game> current;
};
