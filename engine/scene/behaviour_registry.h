#pragma once

#include <memory>
#include <string>

#include "engine/base/text.h"

namespace Orvane {

class Behaviour;

/// The behaviour types that templates may name.
class BehaviourRegistry {
public:
    template <class T>
    BehaviourRegistry& Add(std::string name) {
        _factories[std::move(name)] = []() -> Behaviour* { return new T(); };
        return *this;
    }

    /// Null for an unknown name.
    std::unique_ptr<Behaviour> Create(std::string_view name) const;

private:
    TextMap<Behaviour* (*)()> _factories;
};

} // namespace Orvane
