#include "shell/audio/AuditionManage.h"

#include <gtest/gtest.h>

namespace {

TEST(AuditionManage, CapsTheEffectVolumeAndPitchesOnlyNotes) {
    Prefs::SetFloat(AuditionManage::effectVolumeKey, 1);
    AuditionManage& audio = AuditionManage::Instance();
    EXPECT_FLOAT_EQ(audio.audioSource_this.Volume(), 0.7F);

    const std::pair<int, float> notes[] = {{0, 1.0595F}, {1, 1.0595F}, {10, 2.6697F}, {11, 2.6697F}};
    for (const auto& [gamut, pitch] : notes) {
        audio.PlayEffectWithGamut(AudioEffectType::starAppear, gamut);
        EXPECT_NEAR(audio.audioSource_this.Pitch(), pitch, 0.001);
    }
    audio.PlayEffect(AudioEffectType::moneyGot);
    EXPECT_EQ(audio.audioSource_this.Pitch(), 1);
    EXPECT_EQ(audio.audioSource_this.Clip(), "Audition/effect/moneyGot");
}

}  // namespace
