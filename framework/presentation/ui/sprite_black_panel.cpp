/*
 * Ties the fading backdrop to a sprite, whose place in the drawing order can be set.
 */
#include "framework/presentation/ui/sprite_black_panel.h"

#include "engine/graphics/sprite_renderer.h"

namespace Orvane::inline UIDomain {

void SpriteBlackPanel::Initialization(std::string_view name) {
    _blackSprite = Part<SpriteRenderer>();
    Initialize(name, *_blackSprite);
}

void SpriteBlackPanel::SetSortingOrder(int sortOrder) {
    // Changes the order within the layer and keeps the layer itself.
    _blackSprite->SetDrawOrder({_blackSprite->DrawOrder().layer, sortOrder});
}

void SpriteBlackPanel::SetAlpha(float alpha) {
    // A fade under way goes on from this value at its old speed.
    _blackSprite->SetAlpha(alpha);
}

} // namespace Orvane::inline UIDomain
