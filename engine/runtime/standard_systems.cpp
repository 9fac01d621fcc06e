/*
 * Fills a bare engine with the renderer, the mixer and the user interface, then registers the
 * behaviour types under the names that templates use.
 */
#include "engine/runtime/standard_systems.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_mixer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sorting_group.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/world_text.h"
#include "engine/scene/behaviour_registry.h"
#include "engine/scene/engine.h"
#include "engine/ui/install_ui.h"

namespace Orvane {

void AddStandardSystems(Engine& engine, IGraphicsDevice& graphics, Font& font, IAudioDevice* audio) {
    // Hooks run in the order of adding, so in every step of the frame the renderer comes before
    // the mixer.
    engine.AddSystem<Renderer>(engine, graphics, font);
    engine.AddSystem<AudioMixer>(engine, audio);
    InstallUi(engine);

    engine.Behaviours()
        .Add<Animation>("Animation")
        .Add<ParticleSystem>("ParticleSystem")
        .Add<SortingGroup>("SortingGroup")
        .Add<SpriteRenderer>("SpriteRenderer")
        .Add<WorldText>("WorldText");
}

} // namespace Orvane
