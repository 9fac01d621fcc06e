/*
 * Puts together a random look from layers, tints and optional parts. Configure resolves the layers
 * once, and Randomize first clears the old look, then goes through the groups in their configured
 * order and asks Choose for a part of each. That order matters, since a tall part shuts out
 * headwear in the groups after it.
 */
#include "game/scene/npc/customer_randomizer_tcp.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "game/data/common/enumerable_extension.h"
#include "game/data/config/retaurant_configuration.h"
#include "game/scene/npc/figure_layer.h"
#include "game/services/abstraction/i_level_service.h"

namespace Pellory {

void CustomerRandomizerTcp::Configure(const JsonView& settings) {
    settings.Read("groups", _allParts);
    for (CharacterPartsGroup& group : _allParts) {
        group.layer = Part<FigureLayer>(group.layerName);
    }
    settings.Read("bodyTints", _bodyTints);
    settings.Read("headTints", _headTints);
    _body = Part<FigureLayer>("body");
    _head = Part<FigureLayer>("head");
    _hands = Part<FigureLayer>("hands");
    _eyes = Part("eyes");
}

void CustomerRandomizerTcp::Randomize() {
    // A group that draws nothing is skipped below, so without this it would keep the part from the
    // previous visit.
    Clean();
    Random& random = GetEngine().Rng();
    const Gender gender = NewChance5050() ? Gender::Female : Gender::Male;
    _body->SetTint(IEnumarableExtension::GetRandomItem(_bodyTints, random));
    // Drawn once and used for both layers, so that head and hands match.
    const Color skin = IEnumarableExtension::GetRandomItem(_headTints, random);
    _head->SetTint(skin);
    _hands->SetTint(skin);

    bool hasRoomForHat = true;
    for (const CharacterPartsGroup& group : _allParts) {
        const CharacterPart* part = Choose(group, gender);
        if (!part || (group.type == PartType::HeadAccessories && !hasRoomForHat)) {
            continue;
        }
        group.layer->SetLook(part->look);
        if (!group.tints.empty()) {
            group.layer->SetTint(random.Pick(group.tints));
        }
        // Once false, this stays false for the remaining groups. Tall hair must therefore be
        // listed before the hats; listed after them, it would not keep a hat off.
        hasRoomForHat &= !part->isTall;
        // Comparing addresses works because Choose returns pointers into this same group. The eyes
        // are hidden for the first pair of glasses only.
        if (group.type == PartType::Glasses && part == &group.parts.front()) {
            SetEyesActivated(false);
        }
    }
}

const CharacterPart* CustomerRandomizerTcp::Choose(const CharacterPartsGroup& group, Gender gender) const {
    const RetaurantConfiguration* level = _levelService->CurrentLevelConfigurationData();
    // A forced pair skips the enabled flag, the gender and the chance. Without a current level the
    // ordinary draw below applies.
    if (group.type == PartType::Glasses && !group.parts.empty() && level && level->ForceSunglassesForCustomers()) {
        return &group.parts.front();
    }

    std::vector<const CharacterPart*> suitable;
    for (const CharacterPart& part : group.parts) {
        if (part.enabled && (part.genderExclusive == Gender::None || part.genderExclusive == gender)) {
            suitable.push_back(&part);
        }
    }
    Random& random = GetEngine().Rng();
    if (!group.multiActivate) {
        return NewRandom01() <= group.chance ? IEnumarableExtension::GetRandomItem(suitable, random) : nullptr;
    }
    const CharacterPart* candidate = nullptr;
    for (const CharacterPart* part : suitable) {
        // Later parts replace earlier ones. With a chance of 0.5 and three suitable parts, the
        // last is worn in about 1/2 of the draws, the second in 1/4, the first in 1/8, and none in
        // 1/8.
        candidate = NewRandom01() <= group.chance ? part : candidate;
    }
    return candidate;
}

float CustomerRandomizerTcp::NewRandom01() const {
    return GetEngine().Rng().Value();
}

void CustomerRandomizerTcp::Clean() {
    for (const CharacterPartsGroup& group : _allParts) {
        group.layer->SetLook({});
    }
    SetEyesActivated(true);
}

} // namespace Pellory
