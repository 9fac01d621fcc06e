#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "framework/presentation/analytic/analytic_capabilities.h"
#include "framework/presentation/analytic/i_analytic_handler.h"
#include "game/pellory.h"
#include "platform/ports/event_parameter.h"

namespace Pellory {

/// A purchase, as the analytics services are told of it.
struct PurchaseReport {
    std::string_view sku;
    std::string_view packName;
    std::string_view currency;
    /// In millionths of the currency.
    double price = 0.0;
    std::string_view orderId;
};

/// What the three adapters share: ads and purchases reach every service as the same named events.
class NamedEventAnalyticHandler : public IAnalyticHandler,
                                  public ICustomAnalytic,
                                  public IAdAnalytic,
                                  public IShopAnalytic {
public:
    void SetABTestTag(std::string_view) override {}
    Task<> Loading() override { return CompletedTask(); }
    void CustomEvent(std::string_view eventName, EventParameters parameters) override { Send(eventName, parameters); }

    void LoadAdSuccess(std::string_view adFormat) final;
    void LoadAdFailed(std::string_view adFormat, int errorCode, std::string_view errorMessage) final;
    void ShowAdSuccess(std::string_view adFormat, std::string_view placement, std::string_view adSource,
                       std::string_view responseId) final;
    void ShowAdFailed(std::string_view adFormat, std::string_view placement, int errorCode,
                      std::string_view errorMessage) final;
    void AdRevenue(std::string_view adFormat, std::string_view adSource, std::string_view currency, double value,
                   std::string_view precision) final;

    /// A restaurant cannot be failed, so no service has an event for it.
    void LevelFailed(std::string_view, int, std::optional<int>) {}
    /// Sends every pair under its name, however few there are.
    void CustomEventWithFields(std::string_view eventName, EventParameters pairs) { Send(eventName, pairs); }

    void PurchaseStartSuccess(const PurchaseReport& purchase);
    void PurchaseStartFailed(std::string_view sku, std::string_view packName, std::string_view reason);
    void PurchaseSuccessResult(const PurchaseReport& purchase);
    void PurchaseFailedResult(const PurchaseReport& purchase, std::string_view reason);
    void PurchaseComplete(const PurchaseReport& purchase);

protected:
    /// The parameter names of the purchase events in which services differ. An empty name leaves its parameter out.
    struct PurchaseNames {
        std::string_view packName;
        std::string_view orderId = "order_id";
    };

    explicit NamedEventAnalyticHandler(PurchaseNames names) : _purchaseNames(names) {}

    static EventParameter Text(std::string_view name, std::string_view text) { return {name, std::string(text)}; }
    static EventParameter Integer(std::string_view name, std::int64_t number) { return {name, number}; }
    static std::string ToText(const EventParameter& parameter);

    /// Valid until the next call.
    EventParameters AsText(EventParameters parameters);
    void Report(std::string_view eventName, std::initializer_list<EventParameter> parameters) {
        Send(eventName, parameters);
    }
    virtual void Send(std::string_view eventName, EventParameters parameters) = 0;

private:
    void ReportPurchase(std::string_view eventName, std::vector<EventParameter> parameters);
    std::vector<EventParameter> Describe(const PurchaseReport& purchase) const;

    PurchaseNames _purchaseNames;
    std::vector<EventParameter> _textParameters;
};

} // namespace Pellory
