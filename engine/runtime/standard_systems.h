#pragma once

namespace Orvane {

class Engine;
class Font;
class IAudioDevice;
class IGraphicsDevice;

/// Gives a bare engine its systems and names its behaviours. What is passed in must outlive it; without an audio
/// device it is silent.
void AddStandardSystems(Engine& engine, IGraphicsDevice& graphics, Font& font, IAudioDevice* audio);

} // namespace Orvane
