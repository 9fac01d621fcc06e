#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "framework/core/injection/i_service_provider.h"
#include "game/pellory.h"

namespace Pellory {

/// The places where tips are left; a path names one by its position in the list.
class TipManager final : public Behaviour {
public:
    void Initialization(IServiceProvider& serviceProvider);

    const std::vector<SceneObject*>& TipPoints() const { return _tipPoins; }

private:
    void Configure(const JsonView& settings) override;

    std::vector<SceneObject*> _tipPoins;
};

} // namespace Pellory
