#pragma once

#include "engine/graphics/i_drawable.h"
#include "engine/scene/behaviour.h"

namespace Orvane {

class CanvasSystem;
class RectTransform;

/// Draws the interface objects below it, in tree order. The topmost one covers the screen, or stands in the world.
/// One inside another overrides the sorting: its part is drawn and touched at its own order, and is not clipped.
class Canvas final : public Behaviour, public IDrawable {
public:
    Canvas() = default;
    explicit Canvas(Sorting sorting) : _sorting(sorting) {}

    Sorting DrawOrder() const override { return _sorting; }
    void SetDrawOrder(Sorting sorting) { _sorting = sorting; }
    bool IsSortedByHeight() const override { return false; }
    std::optional<Transform> OwnView() const override { return View(); }
    void Draw(Painter& painter) override;

    bool IsInWorld() const;
    /// From the positions of its objects to the screen.
    Transform View() const;
    void RefreshLayout();

private:
    void Configure(const JsonView& settings) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void DrawTree(Painter& painter, const RectTransform& rect);

    Sorting _sorting{ESortingLayer::UI, 0};
    bool _isInWorld = false;
    CanvasSystem* _system = nullptr;
    RectTransform* _rect = nullptr;
};

} // namespace Orvane
