/*
 * Gives names to the places a tap can reach and finds them again by name. ListTargets sorts what
 * the probe reports by position, then builds each name from its owner and object, numbering
 * repeats. FindTarget searches such a list, first by name and then by scene path.
 */
#include "tools/playtest/tap_targets.h"

#include <map>

#include <fmt/core.h>

#include "engine/base/text.h"
#include "engine/ui/ui_probe.h"
#include "framework/presentation/ui/i_screen_item.h"

namespace Pellory {
namespace {

// Outside any screen, climbs to the ancestor just below the scene's root and uses its name.
std::string OwnerName(const UiProbe::Target& target) {
    if (target.isInWorld) {
        return "World/" + target.object->Parent()->Name();
    }
    if (const auto* screen = target.object->GetBehaviourInParents<IScreenItem>()) {
        return std::string(screen->ScreenName());
    }
    const SceneObject* top = target.object;
    while (top->Parent()->Parent()) {
        top = top->Parent();
    }
    return top->Name();
}

// Pieces must appear in order, but steps between them may be skipped:
// ShopScreen/gemPack2/buyButton fits Canvas/ShopScreen/list/gemPack2/buyButton.
bool PathMatches(std::string_view path, std::span<const std::string_view> pieces) {
    const std::vector<std::string_view> steps = Split(path, '/');
    auto piece = pieces.begin();
    for (const std::string_view step : std::span(steps).first(steps.size() - 1)) {
        // The last piece is held back for the path's last step, so an ancestor of the same name
        // cannot use it up.
        if (piece != pieces.end() - 1 && *piece == step) {
            ++piece;
        }
    }
    return piece == pieces.end() - 1 && *piece == steps.back();
}

} // namespace

std::vector<TapTarget> ListTargets(Engine& engine) {
    std::vector<UiProbe::Target> found = UiProbe::Targets(engine);
    // Sorting comes before naming, because the numbers of namesakes follow this order. They can
    // shift when the layout moves.
    std::ranges::stable_sort(found, {},
                             [](const UiProbe::Target& target) { return std::pair(target.point.y, target.point.x); });

    std::vector<TapTarget> targets;
    std::map<std::string, int> namesakes;
    for (const UiProbe::Target& target : found) {
        std::string name = OwnerName(target) + '/' + target.object->Name();
        if (const int count = ++namesakes[name]; count > 1) {
            name += fmt::format("[{}]", count);
        }
        targets.push_back({std::move(name), target.object->Path(), target.point, target.text, target.object});
    }
    return targets;
}

const TapTarget* FindTarget(std::span<const TapTarget> targets, std::string_view name) {
    auto found = std::ranges::find(targets, name, &TapTarget::name);
    if (found == targets.end()) {
        const std::vector<std::string_view> pieces = Split(name, '/');
        found =
            std::ranges::find_if(targets, [&](const TapTarget& target) { return PathMatches(target.path, pieces); });
    }
    // Points into the caller's list and lives no longer than it.
    return found != targets.end() ? &*found : nullptr;
}

} // namespace Pellory
