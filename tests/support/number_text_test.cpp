/*
 * Checks two number helpers: Commas, which turns a double into grouped integer text, and
 * SimpleFloatParse, which reads one decimal number from text. Commas is tried on fixed examples,
 * at the edges of 64-bit and forty-digit magnitudes, and against the C library on pseudo-random
 * amounts. It returns a buffer that the next call overwrites, so a caller must use or copy the
 * text first. SimpleFloatParse reports success through its result and stores a value even when it
 * rejects the text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "support/support.h"

namespace {

// The fraction is cut, not rounded: 999.99 gives 999. The sign goes with it when nothing is left
// of the integer part, so -0.5 and -0.0 both give 0 without a minus.
TEST(Commas, GroupsTheIntegerPartAndDropsTheFraction) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {1234567.89, "1,234,567"},
        {999.99, "999"},
        {-1500, "-1,500"},
        {0.75, "0"},
        {1000, "1,000"},
        {100, "100"},
        {-0.5, "0"},
        {0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {12, "12"},
        {123456, "123,456"},
        {2725, "2,725"},
        {-1234567.5, "-1,234,567"},
        {999999.999, "999,999"},
        {1e20, "100,000,000,000,000,000,000"},
        {4503599627370495.5, "4,503,599,627,370,495"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(Commas(c.value), c.text) << c.value;
}

TEST(Commas, BeyondFortyDigitsThePlacesAreZeros) {
    // 2^160 has 49 integer digits; the conversion gives the first 40, rounded.
    EXPECT_STREQ(Commas(std::ldexp(1.0, 160)),
                 "1,461,501,637,330,902,918,203,684,832,716,283,019,656,000,000,000");
}

TEST(Commas, AroundTwoToThe64) {
    // The largest double below 2^64, 2^64 itself and the next double above it.
    EXPECT_STREQ(Commas(18446744073709549568.0), "18,446,744,073,709,549,568");
    // The sign must not narrow the range: the magnitude here is as large as in the positive case
    // above and no signed 64-bit integer holds it.
    EXPECT_STREQ(Commas(-18446744073709549568.0), "-18,446,744,073,709,549,568");
    EXPECT_STREQ(Commas(std::ldexp(1.0, 64)), "18,446,744,073,709,551,616");
    EXPECT_STREQ(Commas(std::nextafter(std::ldexp(1.0, 64), INFINITY)),
                 "18,446,744,073,709,555,712");
}

// Against the C library's exact conversion of the integer part, grouped by hand, on amounts
// of every size a study can give (and some it cannot), with and without a fraction.
TEST(Commas, MatchesTheExactIntegerPartOfAnyAmount) {
    // A fixed seed makes the sequence the same on each run, so a failing amount can be reproduced.
    uint64_t state = 2024;
    const auto next = [&state] {
        state = state * 6364136223846793005u + 1442695040888963407u;
        // Dropping 11 of 64 bits leaves 53, as many as a double's significand holds. Dividing by
        // 9007199254740992, which is 2^53, then gives an exact value from 0 up to but not
        // including 1.
        return state >> 11;
    };
    for (int i = 0; i < 20000; ++i) {
        const double mantissa = static_cast<double>(next()) / 9007199254740992.0;
        // Exponents run from -20 to 119. Amounts therefore stay below 2^119, which has 36 digits,
        // short of the forty-digit limit where Commas starts writing zeros.
        const int exponent = static_cast<int>(next() % 140) - 20;
        const double value = (next() % 2 ? -1 : 1) * std::ldexp(mantissa, exponent);
        char whole[80];
        // The value is truncated before printing because %.0f rounds: 999.99 would otherwise
        // become 1000.
        std::snprintf(whole, sizeof whole, "%.0f", std::fabs(std::trunc(value)));
        std::string expected = std::trunc(value) != 0 && value < 0 ? "-" : "";
        const size_t digits = std::strlen(whole);
        for (size_t d = 0; d < digits; ++d) {
            // A comma goes in where the number of digits still to come is a multiple of three.
            // With 1234567 that is before d = 1 (six left) and d = 4 (three left), giving
            // 1,234,567.
            if (d != 0 && (digits - d) % 3 == 0)
                expected += ',';
            expected += whole[d];
        }
        ASSERT_EQ(Commas(value), expected) << value;
    }
}

TEST(Commas, NotANumberGivesZero) {
    EXPECT_STREQ(Commas(NAN), "0");
    EXPECT_STREQ(Commas(INFINITY), "0");
}

TEST(Commas, ReturnsOneStaticBuffer) {
    const char* first = Commas(1000);
    const char* second = Commas(2000);
    // Both calls return the same address, so the text of the first is gone once the second has
    // run.
    EXPECT_EQ(first, second);
    EXPECT_STREQ(first, "2,000");
}

TEST(SimpleFloatParse, AcceptsOneDecimalNumberOnly) {
    struct Case {
        const char* text;
        int result;
        double value;
    };
    // Zero needs care: 0, 0.0 and 00 are accepted but -0 and .0 are not. Rejected text still
    // yields its leading number, so 12 m gives result 0 with value 12, and 1e999 gives result 0
    // with infinity. Callers must look at the result, not the value.
    const Case cases[] = {
        {"12.5", 1, 12.5},
        {"  12.5  ", 1, 12.5},
        {"\t7\t", 1, 7},
        {"0", 1, 0},
        {"0.0", 1, 0},
        {"-2.5", 1, -2.5},
        {"1e2", 1, 100},
        {"+3", 1, 3},
        {"", 0, 0},
        {"   ", 0, 0},
        {"abc", 0, 0},
        {"-0", 0, 0},
        {".0", 0, 0},
        {"1 2", 0, 1},
        {"0abc", 0, 0},
        {"1,5", 0, 1},
        {"12 m", 0, 12},
        {"00", 1, 0},
        // decimal text only: no NaN, no infinity, no hexadecimal, nothing too large
        {"nan", 0, 0},
        {" NAN ", 0, 0},
        {"inf", 0, 0},
        {"-infinity", 0, 0},
        {"0x10", 0, 0},
        {"0x1p3", 0, 0},
        {"1e999", 0, HUGE_VAL},
        {"5.", 1, 5},
        {"1.5e-3", 1, 0.0015},
    };
    for (const Case& c : cases) {
        // No case expects -99, so the comparison below also proves that the value is written on
        // failure.
        double value = -99;
        EXPECT_EQ(SimpleFloatParse(c.text, &value), c.result) << '"' << c.text << '"';
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
}

} // namespace
