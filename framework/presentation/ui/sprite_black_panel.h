#pragma once

#include "framework/presentation/ui/black_panel.h"

namespace Orvane {
class SpriteRenderer;
} // namespace Orvane

namespace Orvane::inline UIDomain {

/// A dim panel that stands in the world.
class SpriteBlackPanel final : public BlackPanel {
public:
    void Initialization(std::string_view name);

    void ShowIn(float second) { StartFadeIn(second); }
    void FadeOut(float second, Action<> fadeOutDone) { StartFadeOut(second, std::move(fadeOutDone)); }
    void SetSortingOrder(int sortOrder);
    void SetAlpha(float alpha);

private:
    SpriteRenderer* _blackSprite = nullptr;
};

} // namespace Orvane::inline UIDomain
