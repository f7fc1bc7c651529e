#pragma once

#include <string>

#include "engine/Engine.h"

// What the player sees while the game starts, and what went wrong when it cannot.
class StartScreen : public Component {
public:
    static inline Ref<StartScreen> S;

    void ShowFailure(const std::string& reason);

    void Awake() override;

private:
    Node obj_loading = Bind("obj_loading");
    Node obj_failure = Bind("obj_failure");
    Text txt_failure = Bind("txt_failure");
    Button btn_quit = Bind("btn_quit");
};
