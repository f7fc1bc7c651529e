#pragma once

#include "engine/Engine.h"
#include "engine/device/Sound.h"

// The sound effects; each is the clip "Audition/effect/<name>".
enum class AudioEffectType {
    workKeyboard = 0,
    workPen = 1,
    hit = 2,
    message = 3,
    signName = 4,
    jumpStuff = 5,
    moneyGot = 6,
    starAppear = 7,
};

// The game's sound: the music, one effect at a time, and the typing that is heard while the writer works.
// The music starts with the first use.
class AuditionManage : public Component {
public:
    // The preferences that hold the two volumes, and their value when sound is on.
    static constexpr const char* effectVolumeKey = "RoleAd";
    static constexpr const char* musicVolumeKey = "MainCm";
    static constexpr float defaultVolume = 0.7F;

    static AuditionManage& Instance();

    // Cuts off the effect before it.
    void PlayEffect(AudioEffectType type);
    // The same on a note of a rising scale, 1 to 10.
    void PlayEffectWithGamut(AudioEffectType type, int gamut);

    // Applies the stored effect volume.
    void SetSavedVoice();
    // Silences the typing while the writer is only thinking.
    void SetMuteByGouse(bool isMute) { workingMuteByGousi = isMute; }

    void Awake() override;
    void Update() override;

    // The players, for changing their volume.
    engine::SoundSource audioSource_this;  // Effects.
    engine::SoundSource audioSource_bgm;
    engine::SoundSource audioSource_work{node};  // Held still with the game beneath, as the writer is.
    bool workingMuteByGousi = false;
};
