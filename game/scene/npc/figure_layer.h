#pragma once

#include <array>
#include <string>

#include "engine/scene/behaviour.h"
#include "game/pellory.h"

namespace Orvane {
class SpriteRenderer;
} // namespace Orvane

namespace Pellory {

enum class EFigureView { Front, Back, Side };

/// One picture of a figure, such as its hair, drawn from three sides.
class FigureLayer final : public Behaviour {
public:
    /// The start of the sprites' names, to which "front", "back" or "side" is added. Empty shows nothing.
    void SetLook(std::string_view look);
    void SetView(EFigureView view);
    void SetTint(Color tint);

private:
    void Configure(const JsonView& settings) override;

    SpriteRenderer* _renderer = nullptr;
    std::array<std::string, 3> _sprites;
    EFigureView _view = EFigureView::Front;
};

} // namespace Pellory
