#pragma once

#include "engine/base/delegate.h"

namespace Orvane::inline AudioDomain {

/// Gives the audio system its place in the frame.
class IAudioEventHandler {
public:
    virtual ~IAudioEventHandler() = default;

    virtual void RegisterUpdate(Action<> audioUpdate) = 0;
};

} // namespace Orvane::inline AudioDomain
