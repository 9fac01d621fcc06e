/*
 * Makes a new behaviour from its registered name and hands its ownership to the caller.
 */
#include "engine/scene/behaviour_registry.h"

#include "engine/scene/behaviour.h"

namespace Orvane {

std::unique_ptr<Behaviour> BehaviourRegistry::Create(std::string_view name) const {
    const auto found = _factories.find(name);
    return std::unique_ptr<Behaviour>(found == _factories.end() ? nullptr : found->second());
}

} // namespace Orvane
