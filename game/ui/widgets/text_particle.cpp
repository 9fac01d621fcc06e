/*
 * Sets the text before emitting, so that the single particle sent out carries the new text.
 */
#include "game/ui/widgets/text_particle.h"

#include "engine/graphics/particle_system.h"

namespace Pellory {

void TextParticle::Configure(const JsonView&) {
    _textParticleSystem = Part<ParticleSystem>();
}

void TextParticle::EmitParticle(std::string_view text) {
    _textParticleSystem->SetText(text);
    _textParticleSystem->Emit(1);
}

} // namespace Pellory
