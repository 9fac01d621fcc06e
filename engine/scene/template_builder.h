#pragma once

#include <vector>

#include "engine/base/json.h"

namespace Orvane {

class Behaviour;
class SceneObject;

/// Turns a resolved template into scene objects. Every copy finds its own parts, so nothing points at another copy.
class TemplateBuilder {
public:
    /// Leaves nothing behind when it throws.
    static SceneObject& Build(const JsonView& description, SceneObject& parent);

private:
    struct Pending {
        Behaviour* behaviour;
        JsonView settings;
    };

    void Populate(SceneObject& object, const JsonView& description);
    void AddBehaviour(SceneObject& object, std::string_view type, const JsonView& settings);
    void ConfigureAll() const;

    /// Children before parents.
    std::vector<Pending> _pending;
};

} // namespace Orvane
