/*
 * Adapts the game's analytics calls to an IAppEventService. Ad and purchase events arrive through
 * the base class and its Send hook, level and currency calls through their own interfaces. Loading
 * hands out the stored setup task, so a caller can wait for setup.
 */
#pragma once

#include <string>

#include "game/handlers/analytics/named_event_analytic_handler.h"
#include "platform/ports/i_app_event_service.h"

namespace Pellory {

/// Reports to the service that takes typed parameters.
class AppEventAnalyticHandler final : public NamedEventAnalyticHandler,
                                      public ILevelAnalytic,
                                      public IResourceAnalytic,
                                      public Trackable {
public:
    AppEventAnalyticHandler(IAppEventService& service, std::string_view startEventName);

    std::string_view AnalyticType() const override;
    Task<> Loading() override { return _setupTask; }

    void StartLevel(std::string_view levelId, int levelIndex, std::optional<int> score) override;
    void LevelCompleted(std::string_view levelId, int levelIndex, std::optional<int> score) override;
    void EarnCurrency(std::string_view currencyType, int count, std::string_view earnType,
                      std::string_view gainType) override;
    void SpendCurrency(std::string_view currencyType, int count, std::string_view spendType,
                       std::string_view spendMeta) override;

    void ShopOpen(std::string_view placement);
    void ShopPackClick(std::string_view sku, std::string_view packName);

private:
    // Takes the name by value, so the task has its own copy and does not depend on the text behind
    // the constructor's view.
    Task<> Setup(std::string startEventName);
    void Send(std::string_view eventName, EventParameters parameters) override;
    void ReportCurrency(std::string_view eventName, std::string_view currencyType, int count, std::string_view method,
                        const EventParameter& detail);

    // Members are initialised in the order of declaration, so this reference is bound before
    // _setupTask gets its value. Setup could otherwise start without a service.
    IAppEventService& _service;
    Task<> _setupTask;
};

} // namespace Pellory
