#pragma once

#include "framework/presentation/ui/black_panel.h"

namespace Orvane::inline UIDomain {

/// The dim panel behind screens.
class ImageBlackPanel final : public BlackPanel {
public:
    void Initialization(std::string_view name, SceneObject& parent);
    SceneObject& TransformRef() const { return Object(); }

    /// Comes to the front of its siblings.
    void ShowIn();
    void FadeOut(Action<> fadeOutDone) { StartFadeOut(_fadeOutLength, std::move(fadeOutDone)); }

private:
    void Configure(const JsonView& settings) override;

    float _fadeInLength = 0.15f;
    float _fadeOutLength = 0.15f;
};

} // namespace Orvane::inline UIDomain
