#pragma once

#include <array>
#include <vector>

#include "engine/scene/behaviour.h"
#include "framework/core/event/i_event.h"
#include "framework/core/injection/i_service_provider.h"
#include "framework/core/resource/sprite_collection.h"
#include "game/pellory.h"

namespace Orvane {
class Animation;
class SpriteRenderer;
} // namespace Orvane

namespace Pellory {

/// Rolls each of its children up the beach at moments of its own, until the restaurant is gone.
class WaveManager final : public Behaviour {
public:
    void Initialization(IServiceProvider& serviceProvider);

private:
    struct Wave {
        Animation* animation;
        SpriteRenderer* spriteRenderer;
    };

    void Configure(const JsonView& settings) override;
    void OnLoadLevelDone();
    Routine Roll(Wave wave);

    std::vector<Wave> _waves;
    std::array<float, 10> _randomWaits{};
    const SpriteCollection* _waveSprites = nullptr;
    IEvent* _event = nullptr;
};

} // namespace Pellory
