#pragma once

#include <string_view>

#include "engine/base/json.h"

namespace Orvane::inline AudioDomain {

/// The "AudioConfig" asset. Volumes run from 0 to 1; the clips are the files of the assets' sound folder.
struct AudioConfigData {
    static constexpr std::string_view RESOURCE_PATH = "AudioConfig";

    void Fields(Archive& archive) {
        archive("_baseSfxVolume", baseSfxVolume);
        archive("_baseLoopVolume", baseLoopVolume);
        archive("_disableVolume", disableVolume);
        archive("_fadeSpeed", fadeSpeed);
        archive("_sfxSourceCount", sfxSourceCount);
    }

    float baseSfxVolume = 1.0f;
    float baseLoopVolume = 1.0f;
    float disableVolume = 0.0f;
    /// In volume a second.
    float fadeSpeed = 1.0f;
    /// How many effects can sound at once.
    int sfxSourceCount = 1;
};

} // namespace Orvane::inline AudioDomain
