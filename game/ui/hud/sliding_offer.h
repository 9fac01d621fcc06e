#pragma once

#include "engine/scene/behaviour.h"
#include "game/pellory.h"

namespace Orvane {
class Animation;
} // namespace Orvane

namespace Pellory {

/// An icon that slides in from the side of the screen while there is something to take.
class SlidingOffer : public Behaviour {
protected:
    void Configure(const JsonView& settings) override;
    bool IsIn() const { return _isIn; }
    /// Plays again if the icon is in already.
    void SlideIn();
    void SlideOut();

private:
    Animation* _chestInAnimation = nullptr;
    bool _isIn = false;
};

} // namespace Pellory
