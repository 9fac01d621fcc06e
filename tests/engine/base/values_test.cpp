/*
 * Checks how dates, JSON and text convert at the edges of what they accept. Basket names its
 * fields once, in Fields, and both ToJson and FromJson work from that list. A date that cannot be
 * read comes back as an empty optional, while bad JSON throws a DataError that says where the
 * fault lies.
 */
#include <gmock/gmock.h>

#include "engine/base/json.h"
#include "engine/base/text.h"

namespace Orvane {
namespace {

// Values without a number count on from the one before, so Apple is 0 and Plum is 8.
ORVANE_ENUM(EFruit, None = -1, Apple, Pear = 7, Plum);

struct Basket {
    void Fields(Archive& archive) { archive("fruit", fruit)("weight", weight)("picked", picked)("counts", counts); }

    EFruit fruit = EFruit::None;
    float weight = 0.0f;
    DateTime picked;
    std::optional<std::vector<short>> counts;
};

TEST(DateTime, ReadsIsoTextsAndRefusesImpossibleOnes) {
    const std::pair<const char*, const char*> cases[] = {
        {"2027-01-04T12:00:00Z", "2027-01-04T12:00:00Z"},
        {"2024-02-29T23:30:00.123456789-01:00", "2024-03-01T00:30:00Z"},
        {"0001-01-01T00:00", "0001-01-01T00:00:00Z"},
        {"2027-02-29T00:00:00Z", ""},
        {"2027-01-04T12:00:00Zx", ""},
        {"2027-01", ""},
    };
    for (const auto& [text, expected] : cases) {
        const std::optional<DateTime> date = DateTime::ParseIso(text);
        // A refused text shows as "". The second case crosses a leap day: 23:30 at one hour behind
        // UTC is 00:30 on March 1, and ToIso leaves out the fraction.
        EXPECT_EQ(date ? date->ToIso() : "", expected) << text;
    }
}

TEST(DateTime, SaturatesAtBothEndsOfTheCalendar) {
    EXPECT_EQ(DateTime::MinValue() - TimeSpan::FromDays(1), DateTime::MinValue());
    EXPECT_EQ((DateTime::MaxValue() + TimeSpan::FromDays(1e300)).ToIso(), "9999-12-31T23:59:59Z");
    EXPECT_EQ(DateTime::Unpack(-1), DateTime::MaxValue());
}

TEST(Json, RoundTripsFieldsInOrderAndKeepsPackedDatesExact) {
    // The count is far above 2^53, so a reader that went through a double would lose its final 1.
    // The packed form is this count plus 2^62.
    const Basket basket{EFruit::Plum, 0.1f, DateTime(639'000'000'000'000'001), std::nullopt};
    const std::string text = ToJson(basket);
    EXPECT_EQ(text, R"({"fruit":8,"weight":0.1,"picked":5250686018427387905,"counts":null})");

    Basket read;
    FromJson(text, read);
    EXPECT_EQ(read.picked, basket.picked);
    EXPECT_FALSE(read.counts);

    // Reading into an object that already holds values leaves the absent keys alone, so weight
    // stays 0.1. The empty array still fills the optional, unlike the null before it.
    FromJson(R"({"fruit":"Apple","counts":[]})", read);
    EXPECT_EQ(read.fruit, EFruit::Apple);
    EXPECT_EQ(read.weight, 0.1f);
    EXPECT_TRUE(read.counts);
}

TEST(Json, NamesTheFileAndKeyOfAFault) {
    const std::pair<std::string, const char*> cases[] = {
        {R"({"counts":[1,70000]})", "basket.json: counts[1]: expected a whole number"},
        {R"({"fruit":"Fig"})", "basket.json: fruit: unknown value"},
        {R"({"weight":1e300})", "basket.json: weight: the number is too large"},
        {std::string(100'000, '['), "basket.json: nested too deeply"},
    };
    for (const auto& fault : cases) {
        Basket basket;
        EXPECT_THAT([&] { FromJson(fault.first, basket, "basket.json"); },
                    testing::ThrowsMessage<DataError>(testing::StartsWith(fault.second)));
    }
}

TEST(Text, CutsWordsAndCharactersWhereAReaderWould) {
    EXPECT_EQ(ToSnakeCase("BBQRibs"), "bbq_ribs");
    // The è takes two bytes, so three characters are four bytes here.
    EXPECT_EQ(FirstCharacters("crème", 3), "crè");
}

} // namespace
} // namespace Orvane
