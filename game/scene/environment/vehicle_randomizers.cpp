/*
 * Varies the look of vehicles, either by showing one car model out of several or by recolouring a
 * rider. Both randomizers can be run again on the same object, as each call replaces the previous
 * choice.
 */
#include "game/scene/environment/vehicle_randomizers.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "game/data/common/enumerable_extension.h"

namespace Pellory {

void CarRandomizer::Configure(const JsonView& settings) {
    _carObjects = PartsIn("");
    // Randomize picks from this list without checking it, so an empty one is reported while
    // configuring.
    if (_carObjects.empty()) {
        settings.Fail("needs a car to choose");
    }
}

void CarRandomizer::DisableAll() {
    for (SceneObject* car : _carObjects) {
        car->SetActive(false);
    }
}

void CarRandomizer::Randomize() {
    // Hides the model from the previous call; otherwise two cars could show at once.
    DisableAll();
    GetEngine().Rng().Pick(_carObjects)->SetActive(true);
}

void BicycleRandomizer::Configure(const JsonView& settings) {
    settings.Read("colors", _colors);
    settings.Read("hatColors", _hatColors);
    _body = Part<SpriteRenderer>("rider");
    _head = Part<SpriteRenderer>("head");
    _hat = Part<SpriteRenderer>("helmet");
}

void BicycleRandomizer::Randomize() {
    _hat->SetColor(IEnumarableExtension::GetRandomItem(_hatColors, GetEngine().Rng()));
    _body->SetColor(IEnumarableExtension::GetRandomItem(_colors, GetEngine().Rng()));
    ShowRider(true);
}

void BicycleRandomizer::ShowRider(bool isShown) {
    for (SpriteRenderer* part : {_body, _head, _hat}) {
        part->SetActive(isShown);
    }
}

} // namespace Pellory
