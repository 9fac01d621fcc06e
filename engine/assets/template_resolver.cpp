/*
 * Turns an object template into a plain tree by working in the templates, arguments, styles and
 * part changes it names. Expand loads one template, fills in its parameters, applies styles and
 * passes the tree to ResolveObject, which calls Expand again for each "use". Overlay does the
 * merging throughout, always with the more specific side as the changes. Trees are altered as
 * copies, so the cached documents stay as they were read.
 */
#include "engine/assets/template_resolver.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"

namespace Orvane {
namespace {

// Counts templates being expanded inside one another, not the total used: the 25th level throws,
// which ends a template that leads back to itself.
constexpr int MAX_NESTING = 24;

/// Removes the member and gives it; null when there is none.
Json Take(Json& object, const char* key) {
    Json value;
    if (const auto found = object.find(key); found != object.end()) {
        value = std::move(*found);
        object.erase(found);
    }
    return value;
}

Json* FindNamed(Json& objects, const Json& name) {
    for (Json& object : objects) {
        // A null name matches nothing, so children without a name are added by Overlay and not
        // merged into one another. Among equal names the first wins.
        if (!name.is_null() && object.value("name", Json()) == name) {
            return &object;
        }
    }
    return nullptr;
}

/// The nearest descendant of that name, as SceneObject::Find would give it.
Json* FindPart(Json& object, std::string_view path) {
    // Each part of the path is searched level by level below the last find, which is itself left
    // out. "Panel/Title" takes the nearest Panel and then the nearest Title under it, even if
    // other objects lie between them.
    Json* found = &object;
    for (const std::string_view name : Split(path, '/')) {
        std::vector<Json*> queue{std::exchange(found, nullptr)};
        for (std::size_t next = 0; next < queue.size() && !found; ++next) {
            if (const auto children = queue[next]->find("children"); children != queue[next]->end()) {
                found = FindNamed(*children, name);
                for (Json& child : *children) {
                    queue.push_back(&child);
                }
            }
        }
        if (!found) {
            break;
        }
    }
    return found;
}

/// Objects merge, children merge by name, null removes, and anything else replaces.
void Overlay(Json& base, const Json& changes) {
    // For example, {"size": {"x": 1, "y": 2}} overlaid with {"size": {"y": null}} leaves {"size":
    // {"x": 1}}. Children of the base keep their order, and those without a match go to the end.
    for (const auto& [key, value] : changes.items()) {
        if (value.is_null()) {
            base.erase(key);
        } else if (key == "children" && base.contains(key)) {
            for (const Json& child : value) {
                if (Json* existing = FindNamed(base[key], child.value("name", Json()))) {
                    Overlay(*existing, child);
                } else {
                    base[key].push_back(child);
                }
            }
        } else if (value.is_object() && base.contains(key) && base[key].is_object()) {
            Overlay(base[key], value);
        } else {
            base[key] = value;
        }
    }
}

void Substitute(Json& node, const Json& parameters) {
    if (node.is_structured()) {
        for (Json& child : node) {
            Substitute(child, parameters);
        }
        return;
    }
    if (!node.is_string() || node.get_ref<const std::string&>().find('$') == std::string::npos) {
        return;
    }
    // A text that is just "$count" takes the argument with its type, while "${count}" is filled in
    // as text: with count = 3, "$count" becomes the number 3 and "x${count}" becomes "x3".
    // Placeholders without a parameter stay as they are.
    auto text = node.get<std::string>();
    for (const auto& [name, value] : parameters.items()) {
        if (text == "$" + name) {
            node = value;
            return;
        }
        text = ReplaceAll(text, "${" + name + "}", value.is_string() ? value.get<std::string>() : value.dump());
    }
    node = text;
}

class Resolver {
public:
    explicit Resolver(Assets& assets) : _assets(assets) {}

    Json Expand(std::string_view name, const Json& arguments) {
        if (++_nesting > MAX_NESTING) {
            throw DataError(fmt::format("\"{}\" uses itself", name));
        }
        Json object = _assets.Document(name).Raw();
        Json parameters = Take(object, "params");
        // Arguments replace the defaults of the same name. Without "params" the null turns into an
        // object here.
        if (!arguments.is_null()) {
            parameters.update(arguments);
        }
        // Parameters come first, since they may supply style names and the "with" values for inner
        // templates. Styles come before resolving, so that a "use" or "children" from a style is
        // worked in as well.
        Substitute(object, parameters);
        ApplyStyles(object);
        ResolveObject(object);
        --_nesting;
        return object;
    }

private:
    void ResolveObject(Json& object) {
        if (object.contains("children")) {
            for (Json& child : object["children"]) {
                ResolveObject(child);
            }
        }
        // Set aside until the base is merged, because the paths may lead to children that only the
        // base brings.
        Json parts = Take(object, "parts");
        if (const Json base = Take(object, "use"); !base.is_null()) {
            Json merged = Expand(base.get<std::string>(), Take(object, "with"));
            if (!merged.contains("name")) {
                // An object without a name of its own or from its base is called after the
                // template it uses.
                merged["name"] = base;
            }
            Overlay(merged, object);
            object = std::move(merged);
        }
        for (auto& [path, changes] : parts.items()) {
            Json* part = FindPart(object, path);
            if (!part) {
                throw DataError(fmt::format("\"parts\" names \"{}\", which is not there", path));
            }
            // The changes may hold children with a "use" of their own, which must be worked in
            // before they are merged.
            ResolveObject(changes);
            Overlay(*part, changes);
        }
    }

    void ApplyStyles(Json& node) {
        if (!node.is_structured()) {
            return;
        }
        for (auto& [key, child] : node.items()) {
            // An argument called "style" is a value to pass on.
            if (key != "with") {
                ApplyStyles(child);
            }
        }
        if (!node.is_object() || !node.contains("style")) {
            return;
        }
        Json styled = Json::object();
        // A single text is walked as one element, so "style" may be one name or a list. Later
        // styles win over earlier ones, and the node's own keys win over them all.
        for (const Json& name : Take(node, "style")) {
            Json style = _assets.Document(THEME_NAME)["styles"].Required(name.get<std::string>()).Raw();
            ApplyStyles(style);
            Overlay(styled, style);
        }
        Overlay(styled, node);
        node = std::move(styled);
    }

    Assets& _assets;
    int _nesting = 0;
};

} // namespace

Json ResolveTemplate(Assets& assets, std::string_view name) {
    // Outside the try, so the error for a missing asset passes unchanged; later errors are
    // reported through the document.
    const JsonView document = assets.Document(name);
    try {
        Json object = Resolver(assets).Expand(name, nullptr);
        object["name"] = name;
        return object;
    } catch (const std::exception& error) {
        document.Fail(error.what());
    }
}

} // namespace Orvane
