/*
 * Checks the conversion between numbers and edit text in both directions, then the bounds test
 * applied to a parsed number. The two variants differ in strictness: Own wants the text to be one
 * number with blanks around it at most, while Platform takes a leading number and ignores what
 * follows. Failures come back through an ExchangeFailure, whose text is compared with the expected
 * message after Cp has converted it. Its icon depends on both variant and step: a Platform range
 * failure expects the exclamation icon, a Platform parse failure none.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/number_exchange.h"
#include "tests/common/cp.h"

namespace {

using qx::ExchangeFailure;
using qx::ExchangeKind;
using qx::MessageIcon;
using qx::test::Cp;

// Trailing zeros and a needless decimal point are dropped, so 1500 stays 1500 while 1.0 / 3 keeps
// fifteen threes. Seventeen digits would show 0.1 as 0.10000000000000001.
TEST(NumberExchange, LoadWritesFifteenSignificantDigits) {
    EXPECT_EQ(qx::ExchangeLoadText(0.1), "0.1");
    EXPECT_EQ(qx::ExchangeLoadText(1.0 / 3), "0.333333333333333");
    EXPECT_EQ(qx::ExchangeLoadText(1e-20), "1e-20");
    EXPECT_EQ(qx::ExchangeLoadText(1500), "1500");
}

TEST(NumberExchange, SaveParsesEachVariantByItsOwnRule) {
    struct Case {
        ExchangeKind kind;
        std::string text;
        bool ok;
        double value;        // when ok
        const char* message; // when not ok
    };
    const std::string thirtyOne(31, '1');
    // The same text can split the variants: 7x fails under Own and gives 7 under Platform. The
    // padded Platform case puts its digit at position 400, behind 399 blanks, and expects the text
    // to count as no number.
    const Case cases[] = {
        {ExchangeKind::Own, "1e2", true, 100, nullptr},
        {ExchangeKind::Own, " 0.05 ", true, 0.05, nullptr},
        {ExchangeKind::Own, "1,5", false, 0, "Δώσε αριθμό"},
        {ExchangeKind::Own, "", false, 0, "Δώσε αριθμό"},
        {ExchangeKind::Own, "7x", false, 0, "Δώσε αριθμό"},
        // only the first 31 characters are read: the trailing x is never seen
        {ExchangeKind::Own, thirtyOne + "x", true, 1111111111111111111111111111111.0, nullptr},
        {ExchangeKind::Platform, "7x", true, 7, nullptr},
        {ExchangeKind::Platform, "12 m", true, 12, nullptr},
        {ExchangeKind::Platform, "", false, 0, "Πληκτρολογήστε έναν αριθμό."},
        {ExchangeKind::Platform, "abc", false, 0, "Πληκτρολογήστε έναν αριθμό."},
        {ExchangeKind::Platform, std::string(399, ' ') + "5", false, 0,
         "Πληκτρολογήστε έναν αριθμό."},
        // decimal text only, in both
        {ExchangeKind::Own, "nan", false, 0, "Δώσε αριθμό"},
        {ExchangeKind::Own, "inf", false, 0, "Δώσε αριθμό"},
        {ExchangeKind::Own, "0x10", false, 0, "Δώσε αριθμό"},
        {ExchangeKind::Own, "1e400", false, 0, "Δώσε αριθμό"},
        {ExchangeKind::Platform, "nan", false, 0, "Πληκτρολογήστε έναν αριθμό."},
        {ExchangeKind::Platform, " -NaN", false, 0, "Πληκτρολογήστε έναν αριθμό."},
        {ExchangeKind::Platform, "infinity", false, 0, "Πληκτρολογήστε έναν αριθμό."},
        {ExchangeKind::Platform, "0x10", true, 0, nullptr}, // the number 0, then other text
        {ExchangeKind::Platform, " 2.5e1 l/s", true, 25, nullptr},
    };
    for (const Case& c : cases) {
        // No case expects -1, so finding it afterwards shows that a failed save wrote nothing.
        double value = -1;
        ExchangeFailure failure;
        EXPECT_EQ(qx::ExchangeSaveText(c.kind, c.text, &value, &failure), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        } else {
            EXPECT_EQ(value, -1) << "a failed save leaves the value alone: " << c.text;
            EXPECT_EQ(failure.text, Cp(c.message)) << c.text;
            EXPECT_EQ(failure.icon, MessageIcon::None);
        }
    }
}

TEST(NumberExchange, RangeCheckNamesBothBoundsInclusive) {
    ExchangeFailure failure;
    // A value equal to either bound passes; 0.05 lies above 0.03 and fails with both bounds in the
    // message.
    EXPECT_TRUE(qx::ExchangeCheckRange(ExchangeKind::Own, 0.001, 0.001, 0.03, &failure));
    EXPECT_TRUE(qx::ExchangeCheckRange(ExchangeKind::Own, 0.03, 0.001, 0.03, &failure));
    EXPECT_FALSE(qx::ExchangeCheckRange(ExchangeKind::Own, 0.05, 0.001, 0.03, &failure));
    EXPECT_EQ(failure.text, Cp("Δώσε αριθμό μεταξύ 0.001 και 0.03"));
    EXPECT_EQ(failure.icon, MessageIcon::None);

    EXPECT_FALSE(qx::ExchangeCheckRange(ExchangeKind::Platform, -1, 0, 100, &failure));
    EXPECT_EQ(failure.text, Cp("Πληκτρολογήστε έναν αριθμό μεταξύ 0 και 100."));
    EXPECT_EQ(failure.icon, MessageIcon::Exclamation);

    // NaN and the infinities lie outside every range.
    for (const ExchangeKind kind : {ExchangeKind::Own, ExchangeKind::Platform})
        for (const double v : {std::nan(""), HUGE_VAL, -HUGE_VAL})
            EXPECT_FALSE(qx::ExchangeCheckRange(kind, v, -1e300, 1e300, &failure)) << v;
}

} // namespace
