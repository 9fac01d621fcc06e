#pragma once

#include "engine/animation/animation.h"
#include "engine/base/file_system.h"
#include "engine/scene/behaviour_registry.h"
#include "engine/scene/engine.h"
#include "tests/support/paths.h"

namespace Orvane::Testing {

/// An engine without a host, whose only assets are the files given here.
class BareEngine {
public:
    using Files = std::vector<std::pair<std::string, std::string>>;

    explicit BareEngine(const Files& assets = {}) {
        for (const auto& [file, content] : assets) {
            _assets.Write(file, content);
        }
        _engine.emplace(EngineSetup{_clock, _steadyClock, _disk, {_assets.Path()}, {}, 1, true});
        _engine->Behaviours().Add<Animation>("Animation");
    }

    Engine* operator->() { return &*_engine; }
    VirtualSteadyClock& SteadyClock() { return _steadyClock; }

    /// Frames of an eighth of a second, which add up exactly.
    void Run(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            _engine->RunFrame(0.125f, false);
        }
    }

private:
    TempDir _assets;
    VirtualClock _clock{DateTime()};
    VirtualSteadyClock _steadyClock;
    DiskFileSystem _disk;
    std::optional<Engine> _engine;
};

} // namespace Orvane::Testing
