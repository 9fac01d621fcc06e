#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "game/pellory.h"
#include "game/scene/abstraction/i_environment_object_randomizer.h"

namespace Orvane {
class SpriteRenderer;
} // namespace Orvane

namespace Pellory {

/// Shows one of its children, each a model of car.
class CarRandomizer final : public Behaviour, public IEnvironmentObjectRandomizer {
public:
    void DisableAll() override;
    void Randomize() override;

private:
    void Configure(const JsonView& settings) override;

    std::vector<SceneObject*> _carObjects;
};

/// Colours the rider of a bicycle or a scooter.
class BicycleRandomizer final : public Behaviour, public IEnvironmentObjectRandomizer {
public:
    void DisableAll() override { ShowRider(false); }
    void Randomize() override;

private:
    void Configure(const JsonView& settings) override;
    void ShowRider(bool isShown);

    std::vector<Color> _colors;
    std::vector<Color> _hatColors;
    SpriteRenderer* _body = nullptr;
    SpriteRenderer* _head = nullptr;
    SpriteRenderer* _hat = nullptr;
};

} // namespace Pellory
