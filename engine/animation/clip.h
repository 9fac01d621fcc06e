#pragma once

#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/base/json.h"

namespace Orvane {

/// Position, rotation and scale go into the object's pose; Alpha is that of the Graphic on it.
ORVANE_ENUM(EClipProperty, X, Y, Rotation, Scale, ScaleX, ScaleY, Opacity, Alpha, Active);

/// Keyframes for the properties of an object and its parts.
struct Clip {
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        /// Of the way to this key.
        EEase ease = EEase::InOut;
    };

    struct Track {
        float ValueAt(float time) const;

        std::string target;
        EClipProperty property = EClipProperty::X;
        std::vector<Key> keys;
    };

    std::vector<Track> tracks;
    float length = 0.0f;
    bool isLooping = false;
};

void Transfer(Archive& archive, Clip& clip);

} // namespace Orvane
