#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Orvane {

/// A sound file. Get one from `AudioMixer::FindClip` and keep the pointer: it lasts as long as the engine.
class AudioClip {
public:
    AudioClip(std::string name, std::filesystem::path file) : _name(std::move(name)), _file(std::move(file)) {}

    const std::string& Name() const { return _name; }
    const std::filesystem::path& File() const { return _file; }
    /// In seconds, read from the file itself, so it needs no sound card; 0 when it is neither WAV nor Ogg Vorbis.
    float Length() const;

private:
    std::string _name;
    std::filesystem::path _file;
    mutable std::optional<float> _length;
};

} // namespace Orvane
