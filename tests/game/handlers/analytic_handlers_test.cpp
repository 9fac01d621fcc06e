/*
 * Sends the same event through three analytics handlers and compares what each local service
 * writes to its own file. The fixture calls the handlers one after another, then reads back the
 * last line of each file in the same order: design events, app events, attribution. The expected
 * lists therefore depend on that order. The differences between the lines are the contract: how
 * parameters are named, joined, typed or left out.
 */
#include <gmock/gmock.h>

#include "engine/base/file_system.h"
#include "engine/base/text.h"
#include "game/handlers/analytics/app_event_analytic_handler.h"
#include "game/handlers/analytics/attribution_analytic_handler.h"
#include "game/handlers/analytics/design_event_analytic_handler.h"
#include "platform/local/analytics/local_analytics.h"
#include "tests/support/test_engine.h"

namespace Pellory {
namespace {

using ::testing::ElementsAre;

class AnalyticHandlersTest : public ::testing::Test {
protected:
    /// The last line of each file without its time: design events, app events, attribution.
    std::vector<std::string> SendToAll(const std::function<void(NamedEventAnalyticHandler&)>& send) {
        send(design);
        send(app);
        send(attribution);
        return {LastLine("design_events"), LastLine("app_events"), LastLine("attribution")};
    }

    std::string LastLine(const std::string& name) {
        // A missing file has no value, so the test fails here with an exception if a handler wrote
        // nothing.
        const std::string text = engine->Files().Read(engine->DataFolder() / "analytics" / (name + ".jsonl")).value();
        const std::string_view line = Split(Trim(text), '\n').back();
        // Relies on the time being the first field. From {"t":0,"event":"Up"} the text after the
        // first comma is kept without the closing brace, giving 'event':'Up' once the quotes are
        // swapped.
        const std::size_t start = line.find(',') + 1;
        return ReplaceAll(line.substr(start, line.size() - start - 1), "\"", "'");
    }

    // Members are built in this order and destroyed in reverse, so the engine must come before the
    // services, and the services before the handlers that use them.
    Testing::TestEngine engine;
    LocalDesignEventService designService{*engine};
    LocalAppEventService appService{*engine};
    LocalAttributionService attributionService{*engine};
    DesignEventAnalyticHandler design{designService, ""};
    AppEventAnalyticHandler app{appService, ""};
    AttributionAnalyticHandler attribution{attributionService};
};

TEST_F(AnalyticHandlersTest, EachServiceGetsACustomEventInItsOwnShape) {
    // The design event joins the values to the name with colons and loses the parameter names. App
    // events keep 7 as a number, while attribution turns it into text.
    const EventParameter pair[] = {{"lvl", std::int64_t{7}}, {"food", "Donut"}};
    EXPECT_THAT(SendToAll([&](auto& handler) { handler.CustomEvent("Up", pair); }),
                ElementsAre("'event':'Up:7:Donut'", "'event':'Up','parameters':{'lvl':7,'food':'Donut'}",
                            "'event':'Up','parameters':{'lvl':'7','food':'Donut'}"));

    // A fractional value does not become part of the design event's name, which stays "Took".
    const EventParameter measurement[] = {{"seconds", 1.5}};
    EXPECT_THAT(SendToAll([&](auto& handler) { handler.CustomEvent("Took", measurement); }),
                ElementsAre("'event':'Took'", "'event':'Took','parameters':{'seconds':1.5}",
                            "'event':'Took','parameters':{'seconds':'1.5'}"));
}

TEST_F(AnalyticHandlersTest, MoneyIsReportedInWholeUnits) {
    using ::testing::HasSubstr;
    // Amounts come in millionths: 2'500'000 / 1'000'000 = 2.5, and 990'000 below becomes 0.99.
    // Only the app event service gets them as numbers.
    EXPECT_THAT(SendToAll([](auto& handler) { handler.AdRevenue("rewarded", "source", "EUR", 2'500'000, "Exact"); }),
                ElementsAre(HasSubstr("'value':'2.5'"), HasSubstr("'value':2.5"), HasSubstr("'value':'2.5'")));
    EXPECT_THAT(SendToAll([](auto& handler) {
                    handler.PurchaseComplete({"sku", "Pack", "EUR", 990'000, "42"});
                }),
                ElementsAre(HasSubstr("{'sku':'sku','packName':'Pack','currency':'EUR','price':'0.99','orderId':'42'}"),
                            HasSubstr("{'sku':'sku','currency':'EUR','price':0.99,'order_id':'42'}"),
                            HasSubstr("{'sku':'sku','currency':'EUR','price':'0.99','order_id':'42'}")));
}

} // namespace
} // namespace Pellory
