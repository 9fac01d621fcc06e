/*
 * Declares how a strip of menu pages is driven and watched: pointer events come in through the
 * drag and scroll calls, a page is picked by index, and signals tell listeners about it.
 */
#pragma once

#include "engine/base/signal.h"
#include "engine/ui/pointer_handlers.h"

namespace Orvane::inline UIDomain {

/// For games whose main menu is a strip of pages.
class IMainMenuScrollHandler {
public:
    // Virtual, so that an implementation can be deleted through this interface.
    virtual ~IMainMenuScrollHandler() = default;

    virtual Signal<>& OnScrollBegin() = 0;
    virtual Signal<int>& OnDragEnd() = 0;
    virtual Signal<int>& OnMoveToContentCalled() = 0;
    virtual float NormalPosition() const = 0;
    virtual void MoveToContent(int contentIndex) = 0;
    virtual void UpdateDrag(const PointerEvent& eventData) = 0;
    virtual void UpdateOnEndDrag(const PointerEvent& eventData) = 0;
    virtual void UpdateOnScroll(const PointerEvent& eventData) = 0;
    virtual void InitializePotentialDrag(const PointerEvent& eventData) = 0;
    virtual void BeginDrag(const PointerEvent& eventData) = 0;
};

} // namespace Orvane::inline UIDomain
