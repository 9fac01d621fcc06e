/*
 * Implements the app event, design event and attribution ports on top of local files. Each service
 * owns its file from construction on, so recording does not depend on Initialize, EnableCollection
 * or Start having been called first.
 */
#pragma once

#include "engine/base/log.h"
#include "platform/local/analytics/event_file.h"
#include "platform/ports/i_app_event_service.h"
#include "platform/ports/i_attribution_service.h"
#include "platform/ports/i_design_event_service.h"

// The three analytics services, each a file under analytics/ in the data folder. Nothing leaves the machine.
namespace Orvane {

class Engine;

class LocalDesignEventService final : public IDesignEventService {
public:
    explicit LocalDesignEventService(Engine& engine);

    void Initialize() override {}
    void SetFirstCustomDimension(std::string_view dimension) override;
    void DesignEvent(std::string_view id, EventParameters customFields) override;
    void ProgressionEvent(EProgressionStatus status, std::string_view first, std::string_view second) override;
    void ResourceEvent(EResourceFlow flow, std::string_view currency, int amount, std::string_view itemType,
                       std::string_view itemId) override;

private:
    EventFile _file;
};

class LocalAppEventService final : public IAppEventService, public Trackable {
public:
    explicit LocalAppEventService(Engine& engine);

    Task<int> CheckAndFixDependencies() override;
    void EnableCollection() override {}
    void LogEvent(std::string_view name, EventParameters parameters) override;

private:
    // Held by reference for the delay in CheckAndFixDependencies, so the engine must outlive this
    // service.
    Engine& _engine;
    EventFile _file;
};

class LocalAttributionService final : public IAttributionService {
public:
    explicit LocalAttributionService(Engine& engine);

    void Initialize(std::string_view, std::string_view) override {}
    // Raises the flag and nothing more. SendEvent does not consult it, so events sent before Start
    // are written too.
    void Start() override { _isStarted = true; }
    void SendEvent(std::string_view name, EventParameters parameters) override;
    // Goes to the program's log, not to the attribution file.
    void WriteLog(std::string_view method, std::string_view message) override { Log::Info("{}: {}", method, message); }

    bool IsStarted() const { return _isStarted; }

private:
    EventFile _file;
    // Set by Start and not cleared again by this class.
    bool _isStarted = false;
};

} // namespace Orvane
