#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/behaviour_registry.h"
#include "engine/scene/engine.h"
#include "engine/sdl/windowless_host.h"
#include "tests/support/paths.h"

namespace Orvane::Testing {

struct TestEngineSetup {
    /// Files to lay over the assets, by path and content: {"templates/Box.json", R"({...})"}.
    std::vector<std::pair<std::string, std::string>> files;
    /// A folder to lay over the assets, from the root of the repository.
    std::filesystem::path fixtures;
    bool hasGameAssets = true;
    /// Its asset folders are filled in, and so is its data folder when that is empty.
    WindowlessSetup host;
};

/// The temporary folders of a TestEngine; a base class, so that they are there before the engine and outlast it.
class TestFolders {
protected:
    WindowlessSetup Prepare(const TestEngineSetup& setup) const {
        WindowlessSetup host = setup.host;
        if (setup.hasGameAssets) {
            host.assetFolders.push_back(SourceDir() / "assets");
        }
        if (!setup.fixtures.empty()) {
            host.assetFolders.push_back(SourceDir() / setup.fixtures);
        }
        for (const auto& [path, content] : setup.files) {
            _assets.Write(path, content);
        }
        host.assetFolders.push_back(_assets.Path());
        if (host.dataFolder.empty()) {
            host.dataFolder = _data.Path();
        }
        return host;
    }

private:
    TempDir _assets;
    TempDir _data;
};

/// A windowless engine with all its systems and behaviours, and an empty data folder. `Step`, `Tap`, `Shot` and `Clock`
/// are the host's; `->` reaches the engine.
class TestEngine : private TestFolders, public WindowlessHost {
public:
    explicit TestEngine(const TestEngineSetup& setup = {}) : WindowlessHost(Prepare(setup)) {}

    Engine& operator*() const { return GetEngine(); }
    Engine* operator->() const { return &GetEngine(); }
};

} // namespace Orvane::Testing
