/*
 * Sets up what the interface runs on: first the systems for input, canvases and pointer routing,
 * then the names its behaviours are registered under. The order of the systems matters, because
 * the later ones are built from the earlier.
 */
#include "engine/ui/install_ui.h"

#include "engine/graphics/renderer.h"
#include "engine/input/input.h"
#include "engine/scene/behaviour_registry.h"
#include "engine/scene/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/input_blocker.h"
#include "engine/ui/label.h"
#include "engine/ui/list_layout.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/tap_area.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"

namespace Orvane {

void InstallUi(Engine& engine) {
    Input& input = engine.AddSystem<Input>(engine);
    // The renderer has to be in the engine by now, as it is fetched here and handed on.
    CanvasSystem& canvases = engine.AddSystem<CanvasSystem>(engine.GetSystem<Renderer>());
    // The router keeps references to both systems, so they must outlive it.
    engine.AddSystem<PointerRouter>(engine, input, canvases);

    // Some names differ from their class, such as Column for ColumnLayout and Rect for
    // RectTransform, so renaming a class need not touch them.
    engine.Behaviours()
        .Add<Button>("Button")
        .Add<Canvas>("Canvas")
        .Add<ColumnLayout>("Column")
        .Add<Dropdown>("Dropdown")
        .Add<GridLayout>("Grid")
        .Add<Image>("Image")
        .Add<InputBlocker>("InputBlocker")
        .Add<Label>("Label")
        .Add<PointerEvents>("PointerEvents")
        .Add<RectTransform>("Rect")
        .Add<RowLayout>("Row")
        .Add<ScrollView>("ScrollView")
        .Add<Slider>("Slider")
        .Add<TapArea>("TapArea")
        .Add<TextInput>("TextInput")
        .Add<Toggle>("Toggle");
}

} // namespace Orvane
