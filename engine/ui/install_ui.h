#pragma once

namespace Orvane {

class Engine;

/// Adds Input, CanvasSystem and PointerRouter, and names the interface's behaviours. Needs the renderer.
void InstallUi(Engine& engine);

} // namespace Orvane
