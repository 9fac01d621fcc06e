/*
 * Checks the mixer's timing and volumes against a mocked device, so nothing is heard. Stepping the
 * test engine is what moves the mixer's time on.
 */
#include "engine/audio/audio_mixer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/i_audio_device.h"
#include "tests/support/test_engine.h"

namespace Orvane {
namespace {

using namespace std::string_literals;

class MockAudioDevice : public IAudioDevice {
public:
    MOCK_METHOD(void, Play, (int, const std::filesystem::path&, bool, float), (override));
    MOCK_METHOD(void, SetVolume, (int, float), (override));
    MOCK_METHOD(void, Stop, (int), (override));
};

class AudioMixerTest : public testing::Test {
protected:
    /// Half a second: 4000 samples of one byte, 8000 a second.
    static std::string Wav() {
        // The `s` suffix keeps the zero bytes, at which a plain literal would be cut off.
        return "RIFF\xC4\x0F\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\xA0\x0F\0\0"s +
               std::string(4000, '\x80');
    }

    // Declared before the engine, so that it outlives the mixer that is given its address.
    testing::NiceMock<MockAudioDevice> device;
    Testing::TestEngine engine{{.files = {{"sound/Ding.wav", Wav()}}, .hasGameAssets = false}};
    AudioMixer& mixer = engine->AddSystem<AudioMixer>(*engine, &device);
};

TEST_F(AudioMixerTest, ADelayedClipStartsLateAndEndsAfterItsLength) {
    EXPECT_EQ(mixer.FindClip("Absent"), nullptr);
    AudioSource& source = mixer.CreateSource(EAudioGroup::Effects);
    source.SetClip(mixer.FindClip("Ding"));
    EXPECT_FLOAT_EQ(source.Clip()->Length(), 0.5f);

    EXPECT_CALL(device, Play).Times(0);
    source.Play(1);
    engine.Step(0.9);
    // The newer expectation is matched before the one that forbids the call. The clip runs from
    // 1.0 to 1.5 s: still playing at 1.4, over at 1.6.
    EXPECT_CALL(device, Play(0, source.Clip()->File(), false, 1.0f));
    engine.Step(0.5);
    EXPECT_TRUE(source.IsPlaying());
    engine.Step(0.2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioMixerTest, AGroupVolumeScalesOnlyItsOwnSources) {
    mixer.CreateSource(EAudioGroup::Effects);
    mixer.CreateSource(EAudioGroup::Music).SetVolume(0.5f);

    // Source 0 may be told its unchanged volume again, but another value would match no
    // expectation and fail. Source 1 gets 0.5 times 0.5.
    EXPECT_CALL(device, SetVolume(0, 1.0f)).Times(testing::AnyNumber());
    EXPECT_CALL(device, SetVolume(1, 0.25f));
    mixer.SetGroupVolume(EAudioGroup::Music, 0.5f);
}

} // namespace
} // namespace Orvane
