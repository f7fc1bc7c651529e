#pragma once

enum class GameTimeFlow { None = 0, Flow = 1, Stop = 2 };

// The switch through which menus and the main screen stop and restart game time.
class GameCtrlManager {
public:
    static GameCtrlManager& Instance();

    // Anything but Flow stops it.
    void ControlTimeFlow(GameTimeFlow timeFlow);
    GameTimeFlow GetTimeFlowStatus() const;
};
