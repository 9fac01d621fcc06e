/*
 * Builds the sprite names for all three views once per look, so that turning a figure only picks
 * another name by the view's index.
 */
#include "game/scene/npc/figure_layer.h"

#include "engine/graphics/sprite_renderer.h"

namespace Pellory {

void FigureLayer::Configure(const JsonView& settings) {
    _renderer = Part<SpriteRenderer>();
    SetLook(settings.Get<std::string>("look", ""));
}

void FigureLayer::SetLook(std::string_view look) {
    // In the order of EFigureView: the look "hair_" gives "hair_front", "hair_back", "hair_side".
    constexpr std::string_view ENDINGS[] = {"front", "back", "side"};
    for (std::size_t i = 0; i < _sprites.size(); ++i) {
        _sprites[i].assign(look).append(look.empty() ? "" : ENDINGS[i]);
    }
    SetView(_view);
}

void FigureLayer::SetView(EFigureView view) {
    _view = view;
    _renderer->SetSprite(_sprites[static_cast<std::size_t>(view)]);
}

void FigureLayer::SetTint(Color tint) {
    _renderer->SetColor(tint);
}

} // namespace Pellory
