#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/support.h"

namespace {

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

TEST(Commas, NotANumberGivesZero) {
    EXPECT_STREQ(Commas(NAN), "0");
    EXPECT_STREQ(Commas(INFINITY), "0");
}

TEST(Commas, ReturnsOneStaticBuffer) {
    const char* first = Commas(1000);
    const char* second = Commas(2000);
    EXPECT_EQ(first, second);
    EXPECT_STREQ(first, "2,000");
}

TEST(SimpleFloatParse, AcceptsOneDecimalNumberOnly) {
    struct Case {
        const char* text;
        int result;
        double value;
    };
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
        double value = -99;
        EXPECT_EQ(SimpleFloatParse(c.text, &value), c.result) << '"' << c.text << '"';
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
}

} // namespace
