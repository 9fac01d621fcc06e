#pragma once

#include "engine/base/trackable.h"

namespace Orvane {

/// A part of the engine that exists once, such as input or the renderer. Hooks run in the order the systems were added.
class EngineSystem : public Trackable {
public:
    virtual ~EngineSystem() = default;

    /// First in the frame: the place to deliver input.
    virtual void BeginFrame() {}
    /// After the behaviours' Update and the routines.
    virtual void Update() {}
    /// After the behaviours' LateUpdate: the place for layout.
    virtual void LateUpdate() {}
    /// Only in frames that are drawn; must change nothing the game can see.
    virtual void Draw() {}
    virtual void EndFrame() {}
};

} // namespace Orvane
