/*
 * Makes a sprite clickable: Configure finds the renderer, Awake finds or adds the tap area, and a
 * click raises the signal unless a drag is under way.
 */
#include "game/ui/widgets/sprite_button.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/tap_area.h"

namespace Pellory {

void SpriteButton::Configure(const JsonView& settings) {
    settings.Read("interactive", _interactive);
    settings.Read("disableColor", _disableColor);
    _spriteRenderer = Part<SpriteRenderer>(settings.Get("renderer", std::string()));
}

void SpriteButton::Awake() {
    _collider = Object().GetBehaviour<TapArea>();
    if (!_collider) {
        _collider = &Object().AddBehaviour<TapArea>();
        _collider->SetArea(_spriteRenderer->LocalBounds());
    }
    // An interactive button is left alone here, so its sprite keeps the colour it came with.
    if (!_interactive) {
        SetInteractive(false);
    }
}

// Flag, tint and tap area change together. It uses the tap area, so it must not run before Awake
// has set it.
void SpriteButton::SetInteractive(bool interactive) {
    _interactive = interactive;
    interactive ? SetEnableColor() : SetDisableColor();
    _collider->SetEnabled(interactive);
}

void SpriteButton::SetDisableColor() {
    _spriteRenderer->SetColor(_disableColor);
}

void SpriteButton::SetEnableColor() {
    _spriteRenderer->SetColor(Color());
}

void SpriteButton::SetSprite(std::string_view sprite) {
    _spriteRenderer->SetSprite(sprite);
}

void SpriteButton::OnPointerClick(const PointerEvent&) {
    if (!_isDraged) {
        _onClick();
    }
}

} // namespace Pellory
