/*
 * Builds a copy of a template in stages, each finished for the whole copy before the next: create
 * objects and behaviours, configure, activate, wake. A behaviour can thus look for its parts in
 * Configure, when all of them exist. Populate gathers the behaviours in _pending, whose order the
 * configuring and waking follow.
 */
#include "engine/scene/template_builder.h"

#include <fmt/core.h>

#include "engine/scene/behaviour.h"
#include "engine/scene/behaviour_registry.h"
#include "engine/scene/engine.h"

namespace Orvane {

SceneObject& TemplateBuilder::Build(const JsonView& description, SceneObject& parent) {
    TemplateBuilder builder;
    SceneObject& root = parent.CreateChild("");
    try {
        builder.Populate(root, description);
        builder.ConfigureAll();
        root.RefreshActivity();
        for (const Pending& pending : builder._pending) {
            pending.behaviour->Wake();
        }
    } catch (...) {
        // Retire comes first, while the objects are still in the tree; dropping what Detach
        // returns then deletes them.
        root.Retire();
        root.Detach();
        throw;
    }
    parent.NotifyChildrenChanged();
    return root;
}

void TemplateBuilder::Populate(SceneObject& object, const JsonView& description) {
    for (const JsonView& child : description["children"].Items()) {
        Populate(object.CreateChild(""), child);
    }
    for (const auto& [key, value] : description.Members()) {
        if (key == "name") {
            object._name = value.As<std::string>();
        } else if (key == "active") {
            // Set directly, as SetActive would call behaviours while the copy is half built.
            object._isActiveSelf = value.As<bool>();
        } else if (key == "position") {
            object.SetLocalPosition(value.As<Vector2>());
        } else if (key == "rotation") {
            object.SetLocalRotation(value.As<float>());
        } else if (key == "scale") {
            object.SetLocalScale(value.As<Vector2>());
        } else if (key == "opacity") {
            object.SetOpacity(value.As<float>());
        } else if (key != "children" && value) {
            AddBehaviour(object, key, value);
        }
    }
}

void TemplateBuilder::AddBehaviour(SceneObject& object, std::string_view type, const JsonView& settings) {
    std::unique_ptr<Behaviour> behaviour = object.GetEngine().Behaviours().Create(type);
    if (!behaviour) {
        // A misspelt key such as "positon" ends here, since Populate takes unknown keys for
        // behaviour types. Fail must not return: the next line uses the pointer.
        settings.Fail("no such behaviour or key");
    }
    settings.Read("enabled", behaviour->_isEnabled);
    _pending.push_back({&object.Attach(std::move(behaviour)), settings});
}

void TemplateBuilder::ConfigureAll() const {
    for (const auto& [behaviour, settings] : _pending) {
        try {
            behaviour->Configure(settings);
        } catch (const DataError& error) {
            const std::string location = settings.Location();
            // With the location "a/b", the message "a/b/c: bad" passes as it is, and "no part"
            // becomes "a/b: no part".
            if (std::string_view(error.what()).starts_with(location)) {
                throw;
            }
            throw DataError(fmt::format("{}: {}", location, error.what()));
        }
    }
}

} // namespace Orvane
