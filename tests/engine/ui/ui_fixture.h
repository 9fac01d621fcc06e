/*
 * Runs UI tests against a live engine. A test calls Show first: it creates the engine,
 * instantiates the canvas and steps one frame, and the other helpers all work on the engine stored
 * there. They find objects by path, then read their edges or tap them.
 */
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/test_engine.h"

namespace Orvane::Testing {

/// A windowless engine that shows one canvas.
class UiFixture : public ::testing::Test {
protected:
    /// `children` is the JSON list of the canvas's objects.
    void Show(const std::string& children) {
        setup.files.emplace_back("TestCanvas.json", R"({"Canvas": {}, "children": )" + children + "}");
        host = std::make_unique<TestEngine>(setup);
        (*host)->Instantiate("TestCanvas");
        host->StepFrame();
    }

    SceneObject& Find(std::string_view path) const { return *Handle<SceneObject>((*host)->Root().Find(path)); }

    template <class T>
    T& Get(std::string_view path) const {
        return *Handle<T>(Find(path).GetBehaviour<T>());
    }

    /// Left, bottom, right and top on the canvas.
    std::array<float, 4> Edges(std::string_view path) const {
        // LocalRect is in the object's own space, so both corners go through the world transform.
        // Rounding lets tests compare whole numbers exactly.
        const Rect rect = Get<RectTransform>(path).LocalRect();
        const Vector2 min = glm::round(Find(path).World().Apply(rect.min));
        const Vector2 max = glm::round(Find(path).World().Apply(rect.max));
        return {min.x, min.y, max.x, max.y};
    }

    Vector2 ScreenPoint(std::string_view path) const {
        // The object's point is found on the canvas first and then turned into screen coordinates,
        // which Tap takes.
        const CanvasSystem& canvases = (*host)->GetSystem<CanvasSystem>();
        return canvases.CanvasToScreen(canvases.CanvasPointOf(Find(path)));
    }

    void Tap(std::string_view path) const { host->Tap(ScreenPoint(path)); }

    TestEngineSetup setup;
    std::unique_ptr<TestEngine> host;
};

} // namespace Orvane::Testing
