/*
 * Registers the two dim panels by name, each under the name of its class.
 */
#include "framework/presentation/ui/ui_domain_behaviours.h"

#include "engine/scene/behaviour_registry.h"
#include "framework/presentation/ui/image_black_panel.h"
#include "framework/presentation/ui/sprite_black_panel.h"

namespace Orvane::inline UIDomain {

void RegisterUIDomainBehaviours(BehaviourRegistry& registry) {
    registry.Add<ImageBlackPanel>("ImageBlackPanel").Add<SpriteBlackPanel>("SpriteBlackPanel");
}

} // namespace Orvane::inline UIDomain
