/*
 * Plays music, effects and the writing loop on three separate sources, so that one does not cut
 * off another. The first call of Instance() creates the component, and Awake starts the music.
 * Update then compares what the writer is doing with the state of the writing loop, and starts or
 * stops it. Effects and the writing loop both take their volume from one stored preference.
 */
#include "shell/audio/AuditionManage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "home/state/HouseManage.h"
#include "rules/role/Role.h"
#include "shell/startup/GameCtrlManager.h"
#include "shell/util/PathConstant.h"

namespace {

// The order must match the values of AudioEffectType, because ClipOf uses the value as the index;
// at() throws for one past the end.
constexpr std::array effectNames{"workKeyboard", "workPen",   "hit",      "message",
                                 "signName",     "jumpStuff", "moneyGot", "starAppear"};
// Semitones of a major scale over an octave and a half.
constexpr std::array gamutToPitchArray{1, 3, 5, 7, 8, 10, 12, 13, 15, 17};

std::string ClipOf(AudioEffectType type) {
    return std::string(PathConstant::audioEffect) + effectNames.at(static_cast<std::size_t>(type));
}

float SavedEffectVolume() {
    return Prefs::GetFloat(AuditionManage::effectVolumeKey, AuditionManage::defaultVolume);
}

// What the writer is heard working with; none while no work is being done.
std::optional<AudioEffectType> WritingSound() {
    if (GameCtrlManager::Instance().GetTimeFlowStatus() != GameTimeFlow::Flow) return std::nullopt;
    // The null tests come first, as either object may be absent and both are dereferenced here and
    // below.
    if (!Role::S || !HouseManage::S || Role::S->NowMod.type != RoleType::Working) return std::nullopt;
    return HouseManage::S->DeskLevel != 0 ? AudioEffectType::workKeyboard : AudioEffectType::workPen;
}

}  // namespace

AuditionManage& AuditionManage::Instance() {
    static Ref<AuditionManage> instance;
    // Tested on each call, so an empty handle gets a new holder, which is kept across scenes to
    // let the music run on.
    if (!instance) {
        const Node holder = Node::Create("[AuditionManage]");
        holder.KeepAcrossScenes();
        instance = holder.Add<AuditionManage>();
    }
    return *instance;
}

void AuditionManage::Awake() {
    audioSource_bgm.SetLoop(true);
    audioSource_bgm.SetVolume(Prefs::GetFloat(musicVolumeKey, defaultVolume));
    audioSource_bgm.Play("Audition/BGM");
    audioSource_work.SetLoop(true);
    SetSavedVoice();
}

void AuditionManage::SetSavedVoice() {
    if (!Prefs::Has(effectVolumeKey)) Prefs::SetFloat(effectVolumeKey, defaultVolume);
    // Caps the stored value: 1.0 is applied as 0.7, while 0.3 stays 0.3.
    const float volume = std::min(SavedEffectVolume(), defaultVolume);
    audioSource_this.SetVolume(volume);
    audioSource_work.SetVolume(volume);
}

void AuditionManage::PlayEffect(AudioEffectType type) {
    // PlayEffectWithGamut leaves its pitch on this shared source, so a plain effect has to reset
    // it.
    audioSource_this.SetPitch(1);
    audioSource_this.Play(ClipOf(type));
}

void AuditionManage::PlayEffectWithGamut(AudioEffectType type, int gamut) {
    // Notes outside 1 to 10 are pulled to the nearest end, then shifted to a zero-based index.
    // Note 8 reads 13 semitones, and 2^(13/12) plays the clip at about 2.12 times its pitch.
    const int semitones = gamutToPitchArray[std::clamp<int>(gamut, 1, gamutToPitchArray.size()) - 1];
    audioSource_this.SetPitch(std::exp2(static_cast<float>(semitones) / 12));
    audioSource_this.Play(ClipOf(type));
}

void AuditionManage::Update() {
    const std::optional<AudioEffectType> sound = WritingSound();
    if (!sound) {
        if (audioSource_work.IsPlaying()) audioSource_work.Stop();
        return;
    }
    if (audioSource_work.IsPlaying() || workingMuteByGousi) return;
    const float gain = sound == AudioEffectType::workPen ? 2 : 1;  // A pen is quieter than a keyboard.
    // Set at each start, because pen and keyboard share this source but not their gain.
    audioSource_work.SetVolume(gain * SavedEffectVolume());
    audioSource_work.Play(ClipOf(*sound));
}
