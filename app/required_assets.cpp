#include "app/required_assets.h"

#include <fmt/core.h>

#include "app/build_info.h"
#include "engine/base/text.h"
#include "framework/presentation/ui/ui_main_config.h"

namespace Pellory {
namespace {

// Read by name in the code, and listed in no table.
constexpr std::string_view NAMED_ASSETS[] = {
    "Theme", "AudioConfig", "LocalizationData_En", "LevelDataCollection", "TimeBaseBoosters", "GoogleVendorConfig",
    "AdCard"};

void RequirePools(Assets& assets, std::string_view list, std::string_view templateKey) {
    for (const JsonView& pool : assets.Document("PoolConfig")[list].Items()) {
        assets.Template(pool.Get<std::string>(templateKey));
    }
}

void CheckEveryAsset(Assets& assets) {
    // Nothing refers to a fragment of a table, so only this list can tell that one has gone.
    for (const std::string_view file : Split(PackagedAssetFiles(), '\n')) {
        if (!assets.FindFile(file)) {
            throw DataError(
                fmt::format("The asset file {} is missing; if it was removed on purpose, build again", file));
        }
    }
    for (const std::string_view name : NAMED_ASSETS) {
        assets.Document(name);
    }
    for (const auto& [name, file] : assets.Catalogue()) {
        assets.Document(name);
    }
    for (const JsonView& name : assets.Document("ResourceData")["_assetObjects"].Items()) {
        assets.Document(name.As<std::string>());
    }
    RequirePools(assets, "_behaviorPoolData", "_behavior");
    RequirePools(assets, "_objectPoolData", "_prefab");
    RequirePools(assets, "_componentPoolData", "_component");

    const auto screens = assets.Read<UIMainConfig>(UIMainConfig::RESOURCES_PATH);
    for (const UIScreenItemData& screen : screens.ScreenItems()) {
        assets.Template(screen.ScreenPrefab());
    }
}

} // namespace

void CheckRequiredAssets(Assets& assets) {
    // Most documents are read once, into records of their own, or never in a given game; the screens' templates are
    // kept, since resolving one would hold up the frame that opens it.
    assets.Verify([&] { CheckEveryAsset(assets); });
}

} // namespace Pellory
