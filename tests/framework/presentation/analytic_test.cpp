/*
 * Checks that analytic handlers start one by one and that an event reaches the right ones with its
 * values intact. The fixture is itself the configuration and lists a plain handler before two that
 * take custom events; tests finish or fail a start through the handler's ready source.
 */
#include <gtest/gtest.h>

#include "framework/presentation/analytic/analytic_extension.h"
#include "framework/presentation/analytic/analytic_system.h"

namespace Orvane {
namespace {

struct Handler : IAnalyticHandler {
    std::string_view AnalyticType() const override { return tag; }
    void SetABTestTag(std::string_view) override {}
    Task<> Loading() override {
        isAsked = true;
        return ready.GetTask();
    }

    std::string tag;
    bool isAsked = false;
    TaskSource<> ready;
};

struct CustomHandler : Handler, ICustomAnalytic {
    void CustomEvent(std::string_view, EventParameters parameters) override {
        for (const EventParameter& parameter : parameters) {
            values.push_back(parameter.value);
        }
    }

    std::vector<decltype(EventParameter::value)> values;
};

struct AnalyticTest : ::testing::Test, IAnalyticConfig {
    std::span<IAnalyticHandler* const> AnalyticHandlers() override { return handlers; }

    Handler deaf;
    CustomHandler first;
    CustomHandler second;
    std::vector<IAnalyticHandler*> handlers{&deaf, &first, &second};
};

TEST_F(AnalyticTest, HandlersLoadOneAfterAnother) {
    AnalyticSystem analytic(*this);
    const Task<> loading = analytic.WaitForLoading();
    EXPECT_FALSE(first.isAsked);
    // Lets the queue move on from deaf to first, whose error then ends the whole loading before
    // second is asked.
    deaf.ready.SetResult();
    first.ready.SetError(std::make_exception_ptr(std::runtime_error("no back end")));
    EXPECT_THROW(loading.Result(), std::runtime_error);
    EXPECT_FALSE(second.isAsked);
}

TEST_F(AnalyticTest, ValuesKeepTheirTypeAndTagsMatchExactly) {
    first.tag = "Tag";
    second.tag = "tag";
    const AnalyticSystem analytic(*this);
    AnalyticExtension::CustomEvent(analytic, "Sold", "count", 0, "dish", "soup");
    // The odd argument after the name and value pair is a tag: 5 reaches first, tagged "Tag", and
    // not second, tagged "tag", as case counts.
    AnalyticExtension::CustomEvent(analytic, "Minutes", "count", 5, "Tag");
    AnalyticExtension::SpendGem(analytic, 5, "nobody", "listens");
    EXPECT_EQ(first.values, (decltype(first.values){0, "soup", 5}));
    EXPECT_EQ(second.values, (decltype(second.values){0, "soup"}));
}

} // namespace
} // namespace Orvane
