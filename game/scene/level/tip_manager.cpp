/*
 * Makes the tip points from the settings and registers them with the tip service under their list
 * positions, so reordering the settings changes which point an id means.
 */
#include "game/scene/level/tip_manager.h"

#include "framework/core/task/i_task_runner.h"
#include "game/scene/level/floor_point.h"
#include "game/services/abstraction/i_tip_service.h"

namespace Pellory {

void TipManager::Configure(const JsonView& settings) {
    _tipPoins = CreateFloorPoints(Object(), settings["points"]);
}

void TipManager::Initialization(IServiceProvider& serviceProvider) {
    // Runs a frame later, so this object and the tip service, which is captured by reference, must
    // both still exist then.
    const auto registerPoints = [this, &tipService = serviceProvider.GetRequiredService<ITipService>()] {
        for (int id = 0; id < std::ssize(_tipPoins); ++id) {
            tipService.RegisterTipPoint(id, _tipPoins[id]);
        }
    };
    serviceProvider.GetRequiredService<ITaskRunner>().DoNextFrame({this, registerPoints});
}

} // namespace Pellory
