#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <string_view>

#include "engine/base/file_system.h"

namespace Orvane {
namespace {

/// The little-endian 32-bit number `offset` bytes after a marker; 0 when either is missing.
std::uint32_t NumberAfter(std::string_view bytes, std::size_t marker, std::size_t offset) {
    std::uint32_t number = 0;
    if (marker != bytes.npos && marker + offset + 4 <= bytes.size()) {
        for (int i = 3; i >= 0; --i) {
            number = number << 8 | static_cast<unsigned char>(bytes[marker + offset + i]);
        }
    }
    return number;
}

float Seconds(std::uint32_t amount, std::uint32_t perSecond) {
    return perSecond > 0 ? static_cast<float>(amount) / perSecond : 0;
}

float LengthOf(std::string_view bytes) {
    if (bytes.starts_with("RIFF")) {
        // The data chunk's size over the format chunk's bytes a second.
        return Seconds(NumberAfter(bytes, bytes.find("data"), 4), NumberAfter(bytes, bytes.find("fmt "), 16));
    }
    // The last page's sample position over the first header's sample rate.
    return Seconds(NumberAfter(bytes, bytes.rfind("OggS"), 6), NumberAfter(bytes, bytes.find("\x01vorbis"), 12));
}

} // namespace

float AudioClip::Length() const {
    if (!_length) {
        _length = LengthOf(DiskFileSystem().Read(_file).value_or(""));
    }
    return *_length;
}

} // namespace Orvane
