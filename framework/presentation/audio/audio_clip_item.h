#pragma once

#include <string>

#include "engine/audio/audio_clip.h"

namespace Orvane::inline AudioDomain {

/// A clip under a name other than its own.
struct AudioClipItem {
    std::string name;
    const AudioClip* clip = nullptr;
};

} // namespace Orvane::inline AudioDomain
