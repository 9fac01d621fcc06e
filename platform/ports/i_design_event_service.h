/*
 * Lets the game report analytics through one abstract class, whatever service is behind it.
 * Besides set-up and a dimension there are three kinds of event: free-form ones with custom
 * fields, steps of progress, and movements of a resource.
 */
#pragma once

#include <string_view>

#include "platform/ports/event_parameter.h"

namespace Orvane {

enum class EProgressionStatus { Start, Complete };
enum class EResourceFlow { Source, Sink };

/// The analytics service that takes events by a hierarchical id such as "Shop:Open".
class IDesignEventService {
public:
    virtual ~IDesignEventService() = default;

    virtual void Initialize() = 0;
    virtual void SetFirstCustomDimension(std::string_view dimension) = 0;
    virtual void DesignEvent(std::string_view id, EventParameters customFields) = 0;
    virtual void ProgressionEvent(EProgressionStatus status, std::string_view first, std::string_view second) = 0;
    virtual void ResourceEvent(EResourceFlow flow, std::string_view currency, int amount, std::string_view itemType,
                               std::string_view itemId) = 0;
};

} // namespace Orvane
