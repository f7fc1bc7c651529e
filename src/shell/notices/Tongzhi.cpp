/*
 * Shows one toast at a time: CreatTongzhi fills the slot, and Update holds it opaque, fades it and
 * destroys it, which frees the slot for the next message.
 */
#include "shell/notices/Tongzhi.h"

REGISTER_COMPONENT(Tongzhi);

namespace {

constexpr const char* toastTemplate = "Notices/Toast";
constexpr float opaqueSeconds = 0.5F;
constexpr float fadePerSecond = 0.6F;
constexpr float faintest = 0.05F;

}  // namespace

void Tongzhi::Awake() {
    S = this;
}

void Tongzhi::CreatTongzhi(const std::string& text) {
    if (toast) return;
    toast = Node::Instantiate(toastTemplate, Scene::Find("TopCanvas"));
    Text(toast.Require("TongzhiText")).Set(text);
    existTimer = opaqueSeconds;
}

void Tongzhi::Update() {
    if (!toast) return;
    if (existTimer > 0) {
        existTimer -= Frame::Delta();
        return;
    }
    // From full opacity the fade to 0.05 takes about 1.6 seconds, so a toast lasts about 2.1 in
    // all.
    toast.SetAlpha(toast.Alpha() - fadePerSecond * Frame::Delta());
    if (toast.Alpha() < faintest) toast.Destroy();
}
