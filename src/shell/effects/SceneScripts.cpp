/*
 * Gives a node one simple rule, mostly to destroy itself on a condition. Dan tests its condition
 * every frame, while the two slower components share the repeating timer of DestroyWhen.
 */
#include "shell/effects/SceneScripts.h"

REGISTER_COMPONENT(Dan);
REGISTER_COMPONENT(Destoryit);
REGISTER_COMPONENT(DestoryKA);
REGISTER_COMPONENT(Close);
REGISTER_COMPONENT(ListenToggle);

namespace {

constexpr float danFloor = -1300;
constexpr float destoryitFloor = -1400;

// The test is a plain function pointer, so a lambda passed here cannot capture anything.
void DestroyWhen(Node node, bool (*isSpent)(Node)) {
    constexpr float firstLook = 0.1F;
    Timer::Every(node, firstLook, 1, [node, isSpent] {
        if (isSpent(node)) node.Destroy();
    });
}

}  // namespace

void Dan::Update() {
    if (node.Position().y < danFloor) node.Destroy();
}

void Destoryit::Awake() {
    DestroyWhen(node, [](Node piece) { return piece.Position().y < destoryitFloor; });
}

void DestoryKA::Awake() {
    DestroyWhen(node, [](Node piece) { return piece.Alpha() <= 0; });
}

void Close::Awake() {
    Button(Bind("btn_close")).OnClick(this, [this] { CloseIt(); });
}

void ListenToggle::Start() {
    // Read once, so the theme's name must already be under the toggle when Start runs.
    themeName = Text(node.Find("Themename(Clone)")).Get();
    Toggle(node).OnChanged(this, [](bool on) {
        if (!on) Log::Info("空");
    });
}
