/*
 * Judges music and effects by what can be heard, read from the mixer's sources as pairs of clip
 * and volume. Steps of five seconds let a fade finish, while a single frame catches it under way.
 */
#include "engine/audio/audio_mixer.h"
#include "tests/support/framework_fixture.h"

namespace Orvane {
namespace {

class AudioTest : public Testing::FrameworkFixture {
protected:
    // Leaves out sources at zero volume, so a muted loop counts as silent even if its source plays
    // on.
    std::vector<std::pair<const AudioClip*, float>> Audible() {
        std::vector<std::pair<const AudioClip*, float>> audible;
        for (const AudioSource& source : GetEngine().GetSystem<AudioMixer>().Sources()) {
            if (source.IsPlaying() && source.Volume() > 0.0f) {
                audible.emplace_back(source.Clip(), source.Volume());
            }
        }
        return audible;
    }

    const AudioClip waltz{"Waltz", "waltz.wav"};
    const AudioClip polka{"Polka", "polka.wav"};
};

TEST_F(AudioTest, ACrossFadeEndsWithOnlyTheNewPieceAtAnyVolume) {
    constexpr auto LAYER = EAudioLoopLayer::LoopGroup1;
    Start();
    auto& music = Get<IAudioLoop>();
    music.PlayLoop(&waltz, 0.5f, LAYER);
    Step(5);
    music.PlayLoop(&polka, 0.3f, LAYER);
    StepFrame();
    EXPECT_EQ(Audible().size(), 2u);
    Step(5);
    EXPECT_EQ(Audible(), (std::vector{std::pair{&polka, 0.3f}}));

    music.MuteGroupLoopSource(LAYER);
    Step(5);
    EXPECT_TRUE(Audible().empty());
    music.UnmuteGroupLoopSource(LAYER);
    Step(5);
    EXPECT_EQ(Audible(), (std::vector{std::pair{&polka, 0.3f}}));
}

TEST_F(AudioTest, EffectsTakeTurnsAndTheSwitchesSurviveARestart) {
    // With a source count of zero the module still plays one effect at a time: the polka replaces
    // the waltz, at its own 0.5 and not the configured 0.7. The unknown name stops nothing.
    setup.files = {
        {"tables/AudioConfig.json", R"({"_sfxSourceCount": 0, "_baseSfxVolume": 0.7, "_baseLoopVolume": 0.6})"}};
    Start();
    Get<IAudioEffect>().PlayEffect(&waltz);
    Get<IAudioEffect>().PlayEffect(&polka, 0.5f);
    Get<IAudioEffect>().PlayEffect("Unknown");
    EXPECT_EQ(Audible(), (std::vector{std::pair{&polka, 0.5f}}));

    // Off and on again, so the stored value must be the last one set.
    Get<IAudioEffect>().SetSfxEnableState(false);
    Get<IAudioEffect>().SetSfxEnableState(true);
    Get<IAudioLoop>().SetMusicEnableState(false);
    Restart();
    EXPECT_TRUE(Get<IAudioEffect>().SfxEnableState());
    EXPECT_FALSE(Get<IAudioLoop>().MusicEnableState());
}

} // namespace
} // namespace Orvane
