/*
 * Keeps the findings of all checks and owns the scene object under which they build templates.
 */
#include "tools/content_check/inspection.h"

namespace Pellory {

Inspection::Inspection(Engine& engine) : _engine(engine), _bench(&engine.CreateObject("Bench")) {
    // Switched off before anything is built under it, so the templates' behaviours stay idle.
    _bench->SetActive(false);
}

Inspection::~Inspection() {
    _bench->Destroy();
}

void Inspection::Expect(bool isSound, const JsonView& place, std::string_view problem) {
    if (!isSound) {
        // The set drops repeats, so a fault met twice at one place is listed once, and the list
        // comes out sorted.
        _problems.insert(fmt::format("{}: {}", place.Location(), problem));
    }
}

JsonView FindRow(const std::vector<JsonView>& rows, std::string_view key, std::string_view value) {
    const auto found = std::ranges::find(rows, value, [key](const JsonView& row) { return Text(row, key); });
    return found == rows.end() ? JsonView() : *found;
}

} // namespace Pellory
