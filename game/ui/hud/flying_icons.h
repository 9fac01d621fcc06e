#pragma once

#include "engine/scene/behaviour.h"
#include "framework/core/injection/i_service_provider.h"
#include "framework/core/pool/i_pool.h"
#include "framework/presentation/audio/i_audio_effect.h"
#include "game/pellory.h"

namespace Pellory {

/// Showers of coins and gems that gather at this object and fly into the wallet.
class FlyingIcons final : public Behaviour {
public:
    void Initialization(IServiceProvider& services);
    void FlyCoins(SceneObject& target) { StartRoutine(PourCoins(target)); }
    void FlyGems(SceneObject& target, int count) { StartRoutine(PourGems(target, count)); }

private:
    Routine PourCoins(SceneObject& target);
    Routine PourGems(SceneObject& target, int count);
    void CreateAnimationObjects(std::string_view poolKey, SceneObject& target);

    IPool* _pool = nullptr;
    IAudioEffect* _audioEffect = nullptr;
};

} // namespace Pellory
