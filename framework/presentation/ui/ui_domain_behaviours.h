#pragma once

namespace Orvane {
class BehaviourRegistry;
} // namespace Orvane

namespace Orvane::inline UIDomain {

void RegisterUIDomainBehaviours(BehaviourRegistry& registry);

} // namespace Orvane::inline UIDomain
