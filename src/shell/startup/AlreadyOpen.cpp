/*
 * Fills the window's texts once, then lets a timer count down and quit unless the button does so
 * first.
 */
#include "shell/startup/AlreadyOpen.h"

#include <fmt/format.h>

#include <string>

#include "engine/device/Desktop.h"

REGISTER_COMPONENT(AlreadyOpen);

void AlreadyOpen::Awake() {
    // Broken where the sentence breaks, rather than before its last character.
    std::string shown = notice;
    const std::string comma = "，";
    const std::string process = holder ? fmt::format("（进程{}）", *holder) : "";
    // With holder 42 the first line ends in "（进程42），". The notice must contain this comma, or
    // replace throws.
    shown.replace(shown.find(comma), comma.size(), process + comma + "\n");
    txt_notice.Set(shown);
    ShowSecondsLeft();
    btn_ok.OnClick(this, engine::Desktop::Quit);
    Timer::Every(this, 1, 1, [this] {
        // 5 is on screen before the first tick, so the fifth tick quits.
        if (--secondsLeft <= 0) return engine::Desktop::Quit();
        ShowSecondsLeft();
    });
}

void AlreadyOpen::ShowSecondsLeft() {
    txt_countdown.Set(fmt::format("同一份存档只能在一个窗口里玩，\n这个窗口{}秒后自动关闭。", secondsLeft));
}
