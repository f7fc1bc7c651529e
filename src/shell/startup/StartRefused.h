#pragma once

#include <string>

#include "engine/Engine.h"

// The screen of a launch that cannot start on its data folder or its settings file: why, naming the folder or the file
// and what the player can do, until the player quits. It touches nothing in the folder.
class StartRefused : public Component {
public:
    // What the player is told; set before the scene is loaded.
    static inline std::string reason;

    void Awake() override;

private:
    Text txt_failure = Bind("txt_failure");
    Button btn_quit = Bind("btn_quit");
};
