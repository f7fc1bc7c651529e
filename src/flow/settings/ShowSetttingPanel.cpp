/*
 * Saves the volumes as the audio sources have them, not as the sliders stand, and publishes the
 * component through S on waking.
 */
#include "flow/settings/ShowSetttingPanel.h"

#include "shell/audio/AuditionManage.h"

REGISTER_COMPONENT(ShowSetttingPanel);

void ShowSetttingPanel::SaveSetting() {
    AuditionManage& audio = AuditionManage::Instance();
    Prefs::SetFloat(AuditionManage::musicVolumeKey, audio.audioSource_bgm.Volume());
    Prefs::SetFloat(AuditionManage::effectVolumeKey, audio.audioSource_this.Volume());
}

void ShowSetttingPanel::Awake() {
    S = this;
}
