/*
 * Runs the program: reads the options, opens the data folder, sets up a window with real clocks
 * and disk, and plays until the host returns. An exception on the way is logged and becomes a
 * failure status.
 */
#include <cstdlib>
#include <random>

#include "app/application.h"
#include "app/build_info.h"
#include "app/data_folder.h"
#include "app/options.h"
#include "engine/base/file_system.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/sdl/window_host.h"

namespace Pellory {
namespace {

int Play(const Options& options) {
    // Declared first and so destroyed last: the folder's lock and log outlast the host and the
    // game.
    DataFolder dataFolder(options.dataFolder);
    SystemClock clock;
    SystemSteadyClock steadyClock;
    DiskFileSystem disk;
    WindowHost host(
        {.clock = clock,
         .steadyClock = steadyClock,
         .files = disk,
         .assetFolders = {FindAssetFolder()},
         .dataFolder = dataFolder.Path(),
         .seed = std::random_device()()},
        {.title = "Pellory", .icon = "foods/donut", .width = options.size.width, .height = options.size.height});
    Engine& engine = host.GetEngine();
    engine.SetNetworkReachable(!options.isOffline);

    // Comes after `host`, so its destructor still has a living engine to save and shut down with.
    const Application game(engine, options.settings, dataFolder.Key());
    host.Run();
    return engine.ExitStatus();
}

} // namespace
} // namespace Pellory

int main(int argc, char** argv) {
    try {
        const std::optional<Pellory::Options> options = Pellory::ParseOptions(argc, argv);
        return options ? Pellory::Play(*options) : EXIT_SUCCESS;
    } catch (...) {
        Orvane::Log::Exception(std::current_exception());
        return EXIT_FAILURE;
    }
}
