/*
 * Runs the desktop and the gateway market handlers against one object that plays the payment
 * server, the gateway plugin and the game. Each call that matters adds a note to a single list, so
 * a test checks the order across all three roles and not just that the calls happened. Taking the
 * notes empties the list, which makes each expectation cover only the steps since the last one. A
 * market has to be initialised with the provider before it is used, since the provider holds the
 * server and the event handler.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/handlers/vendor/gateway_android_handler.h"
#include "game/handlers/vendor/windows_handler.h"
#include "platform/local/local_device.h"
#include "tests/support/framework_fixture.h"

namespace Pellory {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The payment server, the gateway's plugin and the game, writing what reaches them into one list.
class Outside final : public IPaymentServer, public IPaymentGateway, public IVendorEventHandler {
public:
    std::string RequestPayUrl() const override { return "https://pay.example"; }
    Task<std::string> GetAuthorizationAsync() override { co_return "permit"; }
    // The token decides the outcome: "refused" gives status 403 and any other token gives 200. The
    // note is made first, so a refused attempt shows up as well.
    Task<int> TryToConsumePayment(std::string, std::string token, EMarketProvider) override {
        Note("consume " + token);
        co_return token == "refused" ? 403 : 200;
    }
    Task<std::vector<UnconsumePurchase>> TryGetUnconsumePurchase(std::string, EMarketProvider) override {
        Note("fetch");
        // A fresh source for each fetch lets the test end the first one with an error and the next
        // one with a result. The task stays open until the test settles it.
        fetch = {};
        return fetch.GetTask();
    }

    void Initialize(std::string_view url, std::string_view, std::string_view, std::string_view,
                    IPaymentGatewayListener& listener) override {
        Note(fmt::format("connect {}", url));
        // The test later plays the plugin through this pointer. It refers to the market under
        // test, so it may be used only while that market is alive.
        plugin = &listener;
    }
    void StartPurchase(std::string_view sku, std::string_view authorization) override {
        Note(fmt::format("start {} {}", sku, authorization));
    }

    void PurchasedSuccessful(const VendorPurchaseItem& item, std::string_view, std::int64_t,
                             std::string_view) override {
        Note("bought " + item.Name());
    }
    void PurchasedFailed(int, std::string_view, std::string_view sku) override { Note(fmt::format("failed {}", sku)); }
    void UserCancelPurchase(std::string_view, std::string_view sku) override { Note(fmt::format("cancelled {}", sku)); }
    void OnError(int state, std::string_view error, std::string_view) override {
        Note(fmt::format("{} {}", state, error));
    }
    void ConsumeFailed(std::string_view sku, std::string_view) override { Note(fmt::format("not consumed {}", sku)); }
    void UpdatePurchaseItems(std::span<const VendorPurchaseItem>) override { Note("pending"); }
    void OnPurchaseItemUpdate(std::span<const VendorPurchaseItem>) override {}
    void StoreInitializeFailed() override {}
    void OnStoreInitializeFailed() override {}

    std::vector<std::string> TakeNotes() { return std::exchange(_notes, {}); }

    TaskSource<std::vector<UnconsumePurchase>> fetch;
    IPaymentGatewayListener* plugin = nullptr;

private:
    void Note(std::string note) { _notes.push_back(std::move(note)); }

    std::vector<std::string> _notes;
};

class PaymentServerMarkets : public Testing::FrameworkFixture {
protected:
    void SetUp() override {
        // The files must be in place before Start. "gems" is the only product in them, which makes
        // "moon" an unknown one throughout these tests.
        setup.files = {{"GatewayVendorConfig.json", R"({"_products": [{"_name": "Gems", "_productId": "gems"}]})"}};
        Start();
    }

    void AddServices(ServiceCollection& services) override {
        // Both contracts are served by the same object, so server calls and game events end up in
        // one list.
        services.AddSingleton<IPaymentServer>(outside);
        services.AddSingleton<IVendorEventHandler>(outside);
    }

    Outside outside;
    LocalDevice device{{}};
};

TEST_F(PaymentServerMarkets, TheDesktopSellsKnownProductsAtOnce) {
    WindowsHandler market(device, GetEngine());
    market.Initialization(Provider());
    market.TryBuyProduct("gems", {});
    market.TryBuyProduct("moon", {});
    EXPECT_THAT(outside.TakeNotes(), ElementsAre("bought Gems", "failed moon"));
}

TEST_F(PaymentServerMarkets, PendingPurchasesAreFetchedOnceAndResolvedLastFirst) {
    WindowsHandler market(device, GetEngine());
    market.Initialization(Provider());
    market.FetchUnconsumePurchases();
    // A failed fetch must not count as done, so the next call asks the server again. The call
    // after that finds a fetch still running and adds none.
    outside.fetch.SetError(std::make_exception_ptr(std::runtime_error("timed out")));
    market.FetchUnconsumePurchases();
    market.FetchUnconsumePurchases();
    // Each entry is a token followed by a product id. Once this list has arrived, a further fetch
    // call does nothing, so "fetch" is noted twice in all.
    outside.fetch.SetResult(std::vector<UnconsumePurchase>{{"kept", "moon"}, {"refused", "gems"}, {"paid", "gems"}});
    market.FetchUnconsumePurchases();
    EXPECT_THAT(outside.TakeNotes(), ElementsAre("fetch", "fetch", "pending"));

    GetEngine().SetNetworkReachable(false);
    // Offline, the purchase stays in the list and the server is not asked. Otherwise a paid item
    // could be dropped without being delivered.
    market.ResolveLastUnconsumePurchase();
    EXPECT_EQ(market.UnconsumePurchaseCount(), 3);

    GetEngine().SetNetworkReachable(true);
    // Three purchases are resolved from the end of the list. "paid" is consumed and delivered,
    // "refused" is consumed without success, and "moon" fails without a server call because the
    // product is unknown. The fourth call finds the list empty and reports a failure with an empty
    // product id.
    for (int i = 0; i < 4; ++i) {
        market.ResolveLastUnconsumePurchase();
    }
    EXPECT_THAT(outside.TakeNotes(), ElementsAre("consume paid", "bought Gems", "consume refused", "not consumed gems",
                                                 "not consumed moon", "not consumed "));
}

TEST_F(PaymentServerMarkets, TheGatewayDeliversOnlyWhatTheServerConsumed) {
    GatewayAndroidHandler market(outside, device, GetEngine());
    market.Initialization(Provider());
    market.TryBuyProduct("gems", {});
    // The authorization has to be fetched from the server before the purchase starts, as "permit"
    // is passed on to the plugin.
    EXPECT_THAT(outside.TakeNotes(), ElementsAre("connect https://pay.example", "start gems permit"));

    // A message that cannot be parsed is dropped without an event, and it leaves no purchase
    // behind for the resolve call to act on.
    outside.plugin->OnPurchaseSucceed("{broken");
    market.ResolveLastUnconsumePurchase();
    EXPECT_THAT(outside.TakeNotes(), IsEmpty());

    // Success at the plugin is not yet a sale. The server is asked to consume the token first, and
    // the item is delivered only for "paid", which gets 200.
    outside.plugin->OnPurchaseSucceed(R"({"sku": "gems", "authority": "refused"})");
    outside.plugin->OnPurchaseSucceed(R"({"sku": "gems", "authority": "paid"})");
    outside.plugin->OnPurchaseCancel("gems");
    outside.plugin->PaymentRequestError("no route");
    EXPECT_THAT(outside.TakeNotes(), ElementsAre("consume refused", "not consumed gems", "consume paid", "bought Gems",
                                                 "cancelled gems", "20 no route"));
}

} // namespace
} // namespace Pellory
