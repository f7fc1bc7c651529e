#pragma once

// One-rule components that a template can put on a piece of decoration.

#include "engine/Engine.h"

// Destroys a falling piece once it is far below the screen.
class Dan : public Component {
public:
    void Update() override;
};

// The same, looking only once a second.
class Destoryit : public Component {
public:
    void Awake() override;
};

// Destroys a fading piece once it is invisible, looking once a second.
class DestoryKA : public Component {
public:
    void Awake() override;
};

// Destroys its node when the button "btn_close" inside it is tapped.
class Close : public Component {
public:
    void Awake() override;
    void CloseIt() { node.Destroy(); }
};

// Notes in the log when a theme's toggle is switched off.
class ListenToggle : public Component {
public:
    void Start() override;

    std::string themeName;
};
