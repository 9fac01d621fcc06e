/*
 * Fixes the arithmetic, ordering and texts of CurrencyCarrier, a value paired with a power-of-1000
 * unit, and of CoinCurrency, a wallet that stores one three-digit part per unit. Wallets are built
 * from amounts, and their contents are read back through the saved JSON as one integer, so
 * payments can be compared with plain integer arithmetic. The last test does this over a long
 * random run.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/data/common/coin_currency.h"
#include "game/data/common/currency_unit.h"

namespace Pellory {
namespace {

using Amount = CurrencyCarrier;

// Calls the member operator by name so that no free operator can satisfy it. A double would
// convert to float silently, so the assertion below holds only while the class itself rejects
// double; such factors go through TimesSeconds.
template <class Factor>
concept MultipliesAmounts = requires(Amount amount, Factor factor) {
    amount.operator*(factor);
};
static_assert(MultipliesAmounts<float> && !MultipliesAmounts<double>);

CoinCurrency Wallet(std::initializer_list<Amount> amounts) {
    CoinCurrency wallet;
    for (const Amount amount : amounts) {
        wallet.AddValue(amount);
    }
    return wallet;
}

/// The digits as they are saved, read as one number.
std::int64_t Coins(const CoinCurrency& wallet) {
    const JsonDocument saved = JsonDocument::Parse(ToJson(wallet), "wallet");
    const auto digits = saved.Root().Get<std::vector<int>>("_unitList");
    std::int64_t coins = 0;
    // Slot 0 holds the lowest three digits, so reading starts at the highest slot in use: digits
    // [500, 1] give 1 * 1000 + 500 = 1500. The result must fit 64 bits, which limits this helper
    // to small units.
    for (int index = wallet.UnitIndex(); index >= 0; --index) {
        coins = coins * 1000 + digits[static_cast<std::size_t>(index)];
    }
    return coins;
}

TEST(CurrencyCarrierTest, ArithmeticMovesUpAUnitButNeverDown) {
    // The constructor leaves exactly 1000 at its unit and moves up above that, while a sum or
    // product of 1000 does move up.
    EXPECT_EQ(Amount(1000, 0).BaseUnit(), 0);
    EXPECT_EQ(Amount(1000.5, 0), Amount(1.0005, 1));
    EXPECT_EQ(Amount(999, 0) + Amount(1, 0), Amount(1, 1));
    // The sum 999.5 moves up before it reaches 1000 and stays there as 0.9995, because nothing
    // brings a value back down a unit.
    EXPECT_EQ(Amount(999, 0) + Amount(0.5, 0), Amount(0.9995, 1));
    EXPECT_EQ(Amount(500, 0) + Amount(2, 1), Amount(2.5, 1));
    EXPECT_EQ(Amount(1, 0) * 1000.0f, Amount(1, 1));
    EXPECT_EQ(Amount(1, 1) * 0.5f, Amount(0.5, 1));
    // Zero comes back in its plain form at unit 0. Equality compares the form, so a zero left at
    // unit 3 would fail here.
    EXPECT_EQ(Amount(5, 3) * 0.0f, Amount::Zero());
    EXPECT_EQ(Amount(3, 1).TimesSeconds(2.5), Amount(7.5, 1));
    EXPECT_EQ(Amount(3, 1).TimesSeconds(0.5), Amount(1.5, 1));
    EXPECT_EQ(Amount(3, 1).TimesSeconds(0), Amount::Zero());
}

TEST(CurrencyCarrierTest, OrdersByValueAndEqualsByForm) {
    EXPECT_GT(Amount(1, 2), Amount(999, 1));
    EXPECT_LT(Amount(0.5, 1), Amount(999, 0));
    EXPECT_LT(Amount(0, 9), Amount(1, 0));
    // 1000 to the power of 600 is far beyond a double, so amounts cannot be compared by expanding
    // them to plain numbers.
    EXPECT_GT(Amount(1, 600), Amount(999, 0));
    EXPECT_GE(Amount(0.5, 1), Amount(500, 0));
    EXPECT_LE(Amount(0.5, 1), Amount(500, 0));
    // Two amounts can be both >= and <= each other and still be unequal: 0.5 at unit 1 and 500 at
    // unit 0 are worth the same but differ in form.
    EXPECT_NE(Amount(0.5, 1), Amount(500, 0));
}

TEST(CurrencyCarrierTest, AResultThatIsNotFiniteIsZeroAndLogged) {
    const Log::Capture log;
    EXPECT_EQ(Amount(5, 1) * std::numeric_limits<float>::infinity(), Amount::Zero());
    EXPECT_EQ(Amount(5, 1) * std::nanf(""), Amount::Zero());
    EXPECT_EQ(Amount(5, 1).TimesSeconds(std::numeric_limits<double>::infinity()), Amount::Zero());
    EXPECT_EQ(log.Lines().size(), 3u);
}

TEST(CurrencyCarrierTest, TextsAreTruncated) {
    // Texts keep three digits and cut the rest, so 9.999 gives 9.99. Two-letter units start at 5
    // with aa, so ba is 5 + 26 = 31 and zz is 680; a unit beyond the table prints no suffix.
    const std::pair<Amount, const char*> cases[] = {
        {{1.5, 1}, "1.50K"}, {{12.34, 2}, "12.3M"}, {{123.4, 1}, "123K"},  {{1.004, 0}, "1"},
        {{0.5, 0}, "0.500"}, {{7.5, 5}, "7.50aa"},  {{9.999, 4}, "9.99T"}, {{1.0625, 31}, "1.06ba"},
        {{0, 0}, "0"},       {{2, 680}, "2zz"},     {{2, 9000}, "2"}};
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(amount.ToString(), text);
    }
}

TEST(CurrencyCarrierTest, TextsOfComputedAmountsTruncateDigitsButNotRounding) {
    // 1200 becomes 1.2 at unit 1, which a double stores slightly below 1.2; plain truncation would
    // print 1.19K. The text must absorb such rounding yet still cut real digits, as in 4 * 0.2999
    // = 1.1996, printed 1.19K.
    const std::pair<Amount, const char*> cases[] = {{Amount(1200, 0), "1.20K"},
                                                    {Amount(1199, 0), "1.19K"},
                                                    {Amount(2300, 0), "2.30K"},
                                                    {Amount(1.2e6, 0), "1.20M"},
                                                    {Amount(4, 1) * 0.2999f, "1.19K"},
                                                    {Amount(12, 0) * 100.0f, "1.20K"},
                                                    {Amount(1, 0).TimesSeconds(3600), "3.60K"},
                                                    {Amount(0.1, 1).TimesSeconds(3 * 3600), "1.08M"},
                                                    {Amount(2.5, 0).TimesSeconds(3599.5), "8.99K"},
                                                    {Amount(999.9999999999, 1), "1M"},
                                                    {Amount(999, 0) + Amount(0.5, 0), "999"},
                                                    {Amount(5, 1) * 0.1f, "500"}};
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(amount.ToString(), text) << amount.BaseValue() << " at unit " << amount.BaseUnit();
    }
}

TEST(CurrencyCarrierTest, IsSavedAsARecordAndMayBeWrittenAsANumber) {
    EXPECT_EQ(ToJson(Amount(1.5, 2)), R"({"_baseValue":1.5,"_baseUnit":2})");
    Amount amount;
    FromJson("2.5e15", amount);
    EXPECT_EQ(amount, Amount(2.5, 5));
    // A bare number is normalised on reading, so 1000 becomes 1 at unit 1, unlike the constructor,
    // which keeps it at unit 0.
    FromJson("1000", amount);
    EXPECT_EQ(amount, Amount(1, 1));
}

TEST(CoinCurrencyTest, TextsKeepTheirZeroDecimals) {
    const std::pair<Amount, const char*> cases[] = {
        {{0, 0}, "0.00"},        {{5, 0}, "5.00"},        {{42, 0}, "42.0"},
        {{999, 0}, "999"},       {{1.2345, 1}, "1.23 K"}, {{12.3456, 1}, "12.3 K"},
        {{123.456, 1}, "123 K"}, {{1000, 1}, "1.00 M"},   {{0.5, 1}, "500"}};
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(Wallet({amount}).ToString(), text);
    }
}

TEST(CoinCurrencyTest, PaysByValue) {
    struct Case {
        Amount held;
        Amount price;
        bool canPay;
        // Compared by form, so a full payment has to come back in the unit of the price, not that
        // of the wallet.
        Amount taken;
        std::int64_t left;
    };
    // A price that can't be paid is not always left alone: 1.5K asked for 2.5K hands over all
    // 1.5K, while 500 asked for 600 hands over nothing. Check IsGreaterAndEqual first, or use the
    // returned amount. A negative price takes nothing from the wallet.
    const Case cases[] = {{{500, 0}, {500, 0}, true, {500, 0}, 0},     {{500, 0}, {600, 0}, false, {0, 0}, 500},
                          {{1.5, 1}, {2.5, 1}, false, {1.5, 1}, 0},    {{1, 2}, {999.5, 1}, true, {999.5, 1}, 500},
                          {{0.5, 1}, {900, 0}, false, {0, 0}, 500},    {{900, 0}, {0.88, 1}, true, {0.88, 1}, 20},
                          {{500, 0}, {0.88, 1}, false, {0, 0}, 500},   {{1, 1}, {1000, 0}, true, {1000, 0}, 0},
                          {{1, 3}, {1, 0}, true, {1, 0}, 999'999'999}, {{5, 0}, {-3, 0}, true, {-3, 0}, 5}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.held.ToString() + " pays " + test.price.ToString());
        CoinCurrency wallet = Wallet({test.held});
        EXPECT_EQ(wallet.IsGreaterAndEqual(test.price), test.canPay);
        EXPECT_EQ(wallet.RemoveValue(test.price), test.taken);
        EXPECT_EQ(Coins(wallet), test.left);
        EXPECT_TRUE(wallet.CheckValidation());
    }
}

TEST(CoinCurrencyTest, GrowsPastItsFirstSlotsAndAddsWallets) {
    CoinCurrency wallet = Wallet({{999, 35}, {7, 0}});
    // The wallet is both source and target, so parts must not be read after they were doubled. 999
    // + 999 = 1998 leaves 998 at unit 35 and carries 1 to unit 36.
    wallet += wallet;
    EXPECT_EQ(wallet.ToString(), "1.99 " + std::string(CurrencyUnit::Unit(36)));
    // The two highest parts have to go before Coins is called, since they don't fit its 64-bit
    // result.
    wallet.RemoveValue({1, 36});
    wallet.RemoveValue({998, 35});
    EXPECT_EQ(Coins(wallet), 14);
}

TEST(CoinCurrencyTest, AgreesWithAnIntegerOverManyRandomPayments) {
    Random random(20270104);
    CoinCurrency wallet;
    std::int64_t expected = 0;
    for (int step = 0; step < 20'000; ++step) {
        const float limit = random.Range(0, 3) == 0 ? 1.0f : 1000.0f;
        const Amount amount(random.Range(0.0f, limit), random.Range(0, 4));
        const double whole = std::trunc(amount.BaseValue());
        // Counts in thousandths first, because a wallet keeps three decimals of an amount: 1.2345
        // at unit 1 gives 1234, then 1,234,000, then 1234 coins. Dividing before the loop would
        // lose the decimals.
        auto value = static_cast<std::int64_t>(whole * 1000 + std::trunc((amount.BaseValue() - whole) * 1000));
        for (int unit = 0; unit < amount.BaseUnit(); ++unit) {
            value *= 1000;
        }
        value /= 1000;

        ASSERT_EQ(wallet.IsGreaterAndEqual(amount), expected >= value) << "step " << step;
        if (random.Range(0, 3) == 0) {
            wallet.AddValue(amount);
            expected += value;
        } else if (expected >= value) {
            wallet.RemoveValue(amount);
            expected -= value;
        }
        // A wallet that still holds coins must not report an empty biggest part, so its top unit
        // has to drop when that part is used up.
        ASSERT_TRUE(wallet.CheckValidation() && (wallet.BigestPart() > 0 || expected == 0)) << "step " << step;
        if (step % 16 == 0) {
            // Digits are compared on each sixteenth step, so the payment that caused a mismatch
            // may lie up to fifteen steps before the one reported.
            ASSERT_EQ(Coins(wallet), expected) << "step " << step;
        }
    }
}

} // namespace
} // namespace Pellory
