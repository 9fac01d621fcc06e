/*
 * Reads a path from its settings and reports one that is too short or whose stop lies outside the
 * permitted range.
 */
#include "game/scene/npc/customer_path.h"

#include "game/scene/level/floor_point.h"

namespace Pellory {

void CustomerPath::Configure(const JsonView& settings) {
    _path = CreateFloorPoints(Object(), settings.Required("points"));
    if (_path.size() < 2) {
        settings["points"].Fail("a path needs two points");
    }
    _orderPoint = CreateFloorPoint(Object(), settings["orderPoint"]);
    _targetPoint = CreateFloorPoint(Object(), settings["seat"]);
    _orderDialuguePoint = CreateFloorPoint(Object(), settings["bubble"]);
    settings.Read("tipId", _tipId);
    if (_orderPoint) {
        _orderPointIndex = settings.Get<int>("orderPointIndex");
        // A point must remain after the stop. With three points, 0 and 1 are accepted and 2 is
        // refused.
        if (_orderPointIndex < 0 || _orderPointIndex + 1 >= std::ssize(_path)) {
            settings["orderPointIndex"].Fail("must name a point of the path, and not the last");
        }
    }
}

} // namespace Pellory
