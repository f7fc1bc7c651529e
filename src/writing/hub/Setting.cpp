/*
 * Builds the settings window from its template and ties two sliders to the volumes of the audio
 * sources. Moving a slider changes the sound at once, while closing, thanks and quitting are
 * handed to CloseCreat.
 */
#include "writing/hub/Setting.h"

#include "flow/settings/ShowSetttingPanel.h"
#include "shell/audio/AuditionManage.h"
#include "shell/display/UIUtil.h"
#include "writing/hub/CloseCreat.h"

REGISTER_COMPONENT(Setting);

namespace {

void Connect(Slider slider, engine::SoundSource& source) {
    slider.SetValue(source.Volume() / ShowSetttingPanel::basicVoiceRate, false);
    slider.OnChanged(slider, [&source](float value) { source.SetVolume(value * ShowSetttingPanel::basicVoiceRate); });
}

}  // namespace

void Setting::Awake() {
    S = this;
}

void Setting::OpenSetting() {
    if (window) return;
    window = Node::Instantiate(kTemplate, Scene::Find("Event2"));
    UIUtil::SetThePostion(window);
    UIUtil::PanelScale(window.Require("Image"));

    AuditionManage& audio = AuditionManage::Instance();
    Connect(window.Require("Image/BgmCon"), audio.audioSource_bgm);
    Connect(window.Require("Image/FBXcon"), audio.audioSource_this);
    Button(window.Require("btn_close")).OnClick(this, [this] { CloseCreat::CloseSetting(window); });
    Button(window.Require("btn_thanks")).OnClick(this, CloseCreat::ShowThanksPanel);
    Button(window.Require("btn_quit")).OnClick(this, [this] { CloseCreat::CloseGame(window); });
}
