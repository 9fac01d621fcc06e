#pragma once

#include <string_view>

#include "engine/base/geometry.h"
#include "framework/core/pool/i_poolable.h"
#include "game/pellory.h"

namespace Orvane {
class SceneObject;
}

namespace Pellory {

class HeroPackData;

/// What the reward service needs of the card that sells a team of heroes.
class IHeroPackCard : public IPoolable {
public:
    virtual std::string_view ProductPackName() const = 0;
    virtual void SetTransformProperties(SceneObject& parent, Vector2 localPosition, Vector2 localScale) = 0;
    virtual void SetData(const HeroPackData& heroPackData) = 0;
    virtual void OnShow() = 0;
};

} // namespace Pellory
