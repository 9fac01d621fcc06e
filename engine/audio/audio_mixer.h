#pragma once

#include <array>
#include <deque>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/text.h"
#include "engine/scene/engine_system.h"

namespace Orvane {

class Engine;

/// Owns the clips, the sources and the volume of each group.
class AudioMixer final : public EngineSystem {
public:
    /// Silent without a device.
    AudioMixer(Engine& engine, IAudioDevice* device) : _engine(engine), _device(device) {}

    /// The file sound/<name>.ogg or .wav among the assets; null when there is none.
    const AudioClip* FindClip(std::string_view name);
    /// It lasts as long as the engine. Sources beyond the device's voices are silent.
    AudioSource& CreateSource(EAudioGroup group);
    const std::deque<AudioSource>& Sources() const { return _sources; }

    /// From 0 to 1; starts at 1.
    float GroupVolume(EAudioGroup group) const { return _groupVolumes[static_cast<std::size_t>(group)]; }
    void SetGroupVolume(EAudioGroup group, float volume);

    void Update() override;

private:
    Engine& _engine;
    IAudioDevice* _device;
    TextMap<AudioClip> _clips;
    std::deque<AudioSource> _sources;
    std::array<float, 2> _groupVolumes{1, 1};
};

} // namespace Orvane
