/*
 * Does the messenger's work that needs no knowledge of the handlers' types: finding, counting,
 * storing and erasing lists. The templates in the header pass in a TypeId for their argument
 * types, and both lookups compare it with the one kept in the list before handing that out. The
 * templates' casts rely on this check.
 */
#include "framework/core/event/messenger.h"

#include <fmt/core.h>

namespace Orvane::inline EventDomain {

std::size_t Messenger::ListenerCount() const {
    std::size_t count = 0;
    for (const auto& [eventType, list] : _eventTable) {
        count += list->Count();
    }
    return count;
}

void Messenger::Cleanup() {
    _eventTable.clear();
}

Messenger::HandlerList* Messenger::FindForListener(int eventType, TypeId kind, std::string_view verb,
                                                   std::string_view participle) {
    const auto found = _eventTable.find(eventType);
    if (found == _eventTable.end()) {
        // Not an error: AddListener then creates the list, and RemoveListener returns false.
        return nullptr;
    }
    if (found->second->kind != kind) {
        throw ListenerException(
            fmt::format("Attempting to {} listener with inconsistent signature for event type {}. Current listeners "
                        "have type {} and listener being {} has type {}",
                        verb, eventType, found->second->kind->Name(), participle, kind->Name()));
    }
    return found->second.get();
}

const Messenger::HandlerList* Messenger::FindForBroadcast(int eventType, TypeId kind) const {
    const auto found = _eventTable.find(eventType);
    if (found == _eventTable.end()) {
        // A broadcast that nobody listens to does nothing, whatever its types.
        return nullptr;
    }
    if (found->second->kind != kind) {
        throw BroadcastException(fmt::format(
            "Broadcasting message \"{}\" but listeners have a different signature than the broadcaster.", eventType));
    }
    return found->second.get();
}

Messenger::HandlerList& Messenger::Insert(int eventType, std::unique_ptr<HandlerList> list) {
    // The reference outlives a rehash of the table, since the list itself is on the heap. A list
    // already stored under the id would be destroyed, so look it up first, as AddListener does.
    return *(_eventTable[eventType] = std::move(list));
}

void Messenger::Erase(int eventType) {
    _eventTable.erase(eventType);
}

} // namespace Orvane::inline EventDomain
