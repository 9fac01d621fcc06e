/*
 * Plays the slide animations and remembers whether the icon is in.
 */
#include "game/ui/hud/sliding_offer.h"

#include "engine/animation/animation.h"

namespace Pellory {

namespace {

constexpr std::string_view CHEST_IN_ANIMATION = "ChestInAnimation";
constexpr std::string_view CHEST_OUT_ANIMATION = "ChestOutAnimation";

} // namespace

void SlidingOffer::Configure(const JsonView&) {
    _chestInAnimation = Part<Animation>();
}

void SlidingOffer::SlideIn() {
    _isIn = true;
    _chestInAnimation->Play(CHEST_IN_ANIMATION);
}

void SlidingOffer::SlideOut() {
    // Two events can both ask to slide out; the first clears the flag, so the second does not
    // replay the animation.
    if (std::exchange(_isIn, false)) {
        _chestInAnimation->Play(CHEST_OUT_ANIMATION);
    }
}

} // namespace Pellory
