/*
 * Pins the results of small text, list, bit and validation helpers by calling each one on literal
 * input. Nothing is shared between the tests, so they can run in any order. Most cases sit at an
 * edge, such as an index past the end, a negative time span or a phone number one digit too long.
 */
#include "game/data/common/utility.h"

#include <gtest/gtest.h>

#include "game/data/common/bit_array32.h"
#include "game/data/common/enumerable_extension.h"
#include "game/data/common/string_extension.h"

namespace Pellory {
namespace {

using namespace StringExtension;

TEST(UtilityTest, TimerTexts) {
    // The span is 93784.9 seconds. The custom format counts all 26 hours, the hours format drops
    // the full day and shows 02, and 4.9 seconds is cut to 04, not rounded.
    const TimeSpan span = TimeSpan::FromSeconds(26 * 3600 + 3 * 60 + 4.9);
    EXPECT_EQ(Utility::CustomTimerFormat(span), "26:03:04");
    EXPECT_EQ(Utility::HoursFormat(span), "02:03:04");
    EXPECT_EQ(Utility::MinuteFormat(span), "03:04");
    EXPECT_EQ(Utility::CustomTimerFormat(-span), "00:00:00");
}

TEST(UtilityTest, EmptyTextsAreNotTheSame) {
    using Texts = std::vector<std::string>;
    EXPECT_TRUE(IEnumaratorExtension::AreTheSame(Texts{"a", "a", "a"}));
    EXPECT_FALSE(IEnumaratorExtension::AreTheSame(Texts{"a", "a", "b"}));
    // Equal texts are not enough: two empty ones must still give false.
    EXPECT_FALSE(IEnumaratorExtension::AreTheSame(Texts{"", ""}));
}

TEST(UtilityTest, AnEntryThatIsNotThereIsTheDefault) {
    const std::vector<int> list{4, 5, 6};
    EXPECT_EQ(IEnumarableExtension::ElementAt(list, 2), 6);
    EXPECT_EQ(IEnumarableExtension::ElementAt(list, 3), 0);
    EXPECT_EQ(IEnumarableExtension::ElementAt(list, -1), 0);
    EXPECT_EQ(IEnumarableExtension::First(std::vector<int>()), 0);
}

TEST(UtilityTest, BitIndexesWrapRound) {
    BitArray32 flags;
    // Bit 33 lands on 33 - 32 = 1 and bit -1 on 31. The text starts with bit 31, so 29 zeros
    // separate the two set bits and bit 0 comes last.
    flags.SetBit(33);
    flags.SetBit(-1);
    EXPECT_TRUE(flags[1]);
    EXPECT_EQ(flags.ToString(), "BitArray32{1" + std::string(29, '0') + "10}");
}

TEST(StringExtensionTest, PersianNumbers) {
    EXPECT_EQ(ToCachNumberString(-1), "-1");
    EXPECT_EQ(ToCachNumberString(14, true), "\u06F1\u06F4");
    // 14 is expected in the digits from U+06F0 and 16 in those from U+0660, so the two results
    // must not be built from one digit table.
    EXPECT_EQ(ToCachNumberString(16, true), "\u0661\u0666");
    EXPECT_EQ(ToPersianNumber("x12"), "x\u0661\u0662");
}

TEST(StringExtensionTest, EachValidatorTakesOneTextAndRefusesAnother) {
    // Each row holds a validator, a text it must accept and one it must refuse. IsInvalidPassword
    // answers true for a bad password, so its accepted text is the bad one.
    const std::tuple<bool (*)(std::string_view), const char*, const char*> cases[] = {
        {IsValidName, "Zoé 2", " \t"},
        {IsValidName, "a-b", "a\\b"},
        {IsValidText, "it's (fine)", "{x}"},
        {IsValidEmail, "Cook.1@Pellory.Example", "cook@pellory"},
        {IsInvalidPassword, "a:b", ""},
        {IsPhoneNumber, "+123456789", "+1234567890"},
        {IsMobilePhoneNumber, "09120000000", "08120000000"},
        {IsMyMobilePhoneNumber, "+98 (912) 000-0000", "+98 952 000 0000"}};
    for (const auto& [test, yes, no] : cases) {
        EXPECT_TRUE(test(yes)) << yes;
        EXPECT_FALSE(test(no)) << no;
    }
    for (const char* number : {"9120000000", "0912 000 0000", "+98 9120000000"}) {
        EXPECT_EQ(GetFormatedMobilePhoneNumber(number), "9120000000");
    }
    EXPECT_EQ(GetFormatedMobilePhoneNumber("12"), std::nullopt);
}

} // namespace
} // namespace Pellory
