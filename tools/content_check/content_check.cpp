/*
 * Runs the checks of every subject over one shared Inspection and returns all their findings
 * together.
 */
#include "tools/content_check/content_check.h"

#include "tools/content_check/inspection.h"

namespace Pellory {

std::vector<std::string> CheckContent(Engine& engine) {
    Inspection inspection(engine);
    for (const auto check :
         {CheckReferences, CheckRestaurants, CheckTutorials, CheckCards, CheckShop, CheckFestivals}) {
        // Wrapped one by one, so that unreadable data in one subject leaves the others to run.
        inspection.Run([&] { check(inspection); });
    }
    return inspection.Problems();
}

} // namespace Pellory
