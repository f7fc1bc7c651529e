/*
 * Plays effects through the shared audio singleton and reads volume, pitch and clip back from its
 * sound sources. The typing test changes role, desk level and time flag, and steps one frame
 * before each reading.
 */
#include "shell/audio/AuditionManage.h"

#include <gtest/gtest.h>

#include "flow/clock/Main.h"
#include "home/state/HouseManage.h"
#include "rules/role/Role.h"

namespace {

TEST(AuditionManage, CapsTheEffectVolumeAndPitchesOnlyNotes) {
    Prefs::SetFloat(AuditionManage::effectVolumeKey, 1);
    AuditionManage& audio = AuditionManage::Instance();
    EXPECT_FLOAT_EQ(audio.audioSource_this.Volume(), 0.7F);

    // Equal-tempered semitones: 2^(1/12) is 1.0595 and 2^(17/12) is 2.6697. Input 0 sounds like 1
    // and 11 like 10, so both ends of the range are held.
    const std::pair<int, float> notes[] = {{0, 1.0595F}, {1, 1.0595F}, {10, 2.6697F}, {11, 2.6697F}};
    for (const auto& [gamut, pitch] : notes) {
        audio.PlayEffectWithGamut(AudioEffectType::starAppear, gamut);
        EXPECT_NEAR(audio.audioSource_this.Pitch(), pitch, 0.001);
    }
    // The last note left the source at 2.6697, so a plain effect has to set the pitch back to 1.
    audio.PlayEffect(AudioEffectType::moneyGot);
    EXPECT_EQ(audio.audioSource_this.Pitch(), 1);
    EXPECT_EQ(audio.audioSource_this.Clip(), "Audition/effect/moneyGot");
}

TEST(AuditionManage, TypingIsHeardOnlyWhileAWriterWorksAndTimeFlows) {
    const engine::SoundSource& typing = AuditionManage::Instance().audioSource_work;
    const auto heard = [&] {
        Frame::Step(0.02F);
        return typing.IsPlaying() ? typing.Clip() : "";
    };
    const Node home = Node::Create("Home");
    home.Add<Role>()->NowMod.type = RoleType::Working;
    HouseManage* house = home.Add<HouseManage>();

    Main::TimeFlow = true;
    EXPECT_EQ(heard(), "Audition/effect/workPen");
    Main::TimeFlow = false;
    EXPECT_EQ(heard(), "");
    Main::TimeFlow = true;
    house->DeskLevel = 1;
    EXPECT_EQ(heard(), "Audition/effect/workKeyboard");
    // Time still flows here, so the silence can come just from the writer being gone.
    home.Destroy();
    EXPECT_EQ(heard(), "");
}

}  // namespace
