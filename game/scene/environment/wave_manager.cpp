/*
 * Plays wave animations, each in a routine of its own with random sprites and pauses.
 * Initialization prepares a shared set of waits and the sprite collection, then listens for the
 * first finished level load, which starts one routine per wave.
 */
#include "game/scene/environment/wave_manager.h"

#include "engine/animation/animation.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "framework/core/resource/i_sprite_database.h"
#include "game/data/common/event_extension.h"
#include "game/data/keys/sprite_collection_key.h"

namespace Pellory {
namespace {

// Waits run from 2.5 to about 4.5 seconds: a draw of 1.3 gives 3.8.
constexpr float SHORTEST_WAIT = 2.5f;
constexpr float WAIT_SPREAD = 2.0f;

} // namespace

void WaveManager::Configure(const JsonView& settings) {
    for (Animation* animation : PartsIn<Animation>("")) {
        _waves.push_back({animation, animation->Object().GetBehaviour<SpriteRenderer>()});
        if (!_waves.back().spriteRenderer) {
            settings.Fail("a wave needs a SpriteRenderer");
        }
    }
}

void WaveManager::Initialization(IServiceProvider& serviceProvider) {
    for (float& wait : _randomWaits) {
        wait = SHORTEST_WAIT + GetEngine().Rng().Range(0.0f, WAIT_SPREAD);
    }
    _waveSprites = serviceProvider.GetRequiredService<ISpriteDatabase>().FindSpriteCollection(
        SpriteCollectionKey::WavesSpriteCollection);
    serviceProvider.SetProperties(_event);
    ListenToEvent<EEventType::OnLoadLevelDone>(*_event, {this, &WaveManager::OnLoadLevelDone});
}

void WaveManager::OnLoadLevelDone() {
    // Later level loads must not start a second routine for the same wave, so the listener goes
    // after the first.
    RemoveEventListener<EEventType::OnLoadLevelDone>(*_event, {this, &WaveManager::OnLoadLevelDone});
    for (const Wave& wave : _waves) {
        StartRoutine(Roll(wave));
    }
}

// The wave is taken by value, so the suspended routine keeps its own copy of the two pointers.
Routine WaveManager::Roll(Wave wave) {
    Random& random = GetEngine().Rng();
    wave.spriteRenderer->SetAlpha(0.0f);
    co_await WaitForSeconds(random.Range(0.0f, WAIT_SPREAD));
    // Without a sprite collection the routine ends here, leaving the wave at zero alpha.
    while (_waveSprites) {
        wave.spriteRenderer->SetSprite((*_waveSprites)[random.Range(0, _waveSprites->ItemCount())]);
        wave.animation->Play();
        co_await WaitForSeconds(random.Pick(_randomWaits));
    }
}

} // namespace Pellory
