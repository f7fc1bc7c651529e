#pragma once

#include <cstdint>
#include <optional>

#include "engine/Engine.h"

// The screen of a launch whose data folder a running game holds: it tells the player to go back to that window, and
// closes by itself a few seconds later, having touched nothing in the folder.
class AlreadyOpen : public Component {
public:
    // What the player is told, on the window and on standard error.
    static constexpr const char* notice = "笔耕五年已在运行，请回到已打开的窗口。";
    static constexpr int secondsShown = 5;
    // The running game's process, when its lock names it; the window names it too.
    static inline std::optional<std::int64_t> holder;

    void Awake() override;

private:
    void ShowSecondsLeft();

    Text txt_notice = Bind("txt_notice");
    Text txt_countdown = Bind("txt_countdown");
    Button btn_ok = Bind("btn_ok");
    int secondsLeft = secondsShown;
};
