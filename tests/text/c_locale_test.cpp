/*
 * Checks that number formatting and parsing in qx use the "C" conventions whatever locale the
 * thread has. Parsing is checked against a table of texts with the value and the count of
 * characters taken. Formatting is compared with the system's vsnprintf, run by a helper that
 * switches the thread to the "C" locale for the call and back again. Both sides must agree
 * exactly, character for character.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <locale.h>
#include <random>
#include <vector>

#include "text/c_locale.h"

namespace {

TEST(CLocale, FormatsAndParsesWithAPointWhateverTheLocale) {
    // A locale with a decimal comma, when the machine has one.
    locale_t comma = nullptr;
    // The first installed locale wins. With none, comma stays null and the checks below run in the
    // current locale.
    for (const char* name : {"el_GR.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"})
        if ((comma = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(nullptr))))
            break;
    locale_t previous = nullptr;
    // uselocale affects this thread only and returns the locale to put back.
    if (comma)
        previous = uselocale(comma);
    EXPECT_EQ(qx::FormatC("%.2f|%.15g|%d", 12.5, 0.1, 42), "12.50|0.1|42");
    char* end = nullptr;
    const char* text = "3.25 m";
    EXPECT_DOUBLE_EQ(qx::StrtodC(text, &end), 3.25);
    EXPECT_STREQ(end, " m");
    if (comma) {
        // Switched back before freeing, since a locale still in use must not be freed.
        uselocale(previous);
        freelocale(comma);
    }
}

TEST(CLocale, ReadsDecimalTextOnly) {
    struct Case {
        const char* text;
        double value;
        // Leading blanks count: "  -3e2x" takes 6, two blanks and "-3e2". The count also tells
        // "0x10", which reads the 0 and stops at the x, from "nan", which reads nothing, though
        // both give 0.
        size_t used; // characters StrtodC takes; 0: no number
    };
    // Overflow gives the signed HUGE_VAL and still takes the whole text, 5 characters for "1e999".
    const double huge = HUGE_VAL;
    const Case cases[] = {
        {"12.5", 12.5, 4},    {"  -3e2x", -300, 6}, {"+.5", 0.5, 3},  {"5.", 5, 2},
        {"1e", 1, 1},         {"1e+", 1, 1},        {"2E-1", 0.2, 4}, {"\t\n7", 7, 3},
        {"nan", 0, 0},        {"NaN", 0, 0},        {"-nan", 0, 0},   {"inf", 0, 0},
        {"-Infinity", 0, 0},  {"0x10", 0, 1},       {"0X1p3", 0, 1},  {"", 0, 0},
        {".", 0, 0},          {"-", 0, 0},          {"e5", 0, 0},     {"1e999", huge, 5},
        {"-1e999", -huge, 6}, {"1,5", 1, 1},        {"0012", 12, 4},
    };
    for (const Case& c : cases) {
        char* end = nullptr;
        const double value = qx::StrtodC(c.text, &end);
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
        EXPECT_EQ(static_cast<size_t>(end - c.text), c.used) << '"' << c.text << '"';
    }
}

TEST(CLocale, LongResultsAreNotCut) {
    const std::string wide = qx::FormatC("%300d", 7);
    EXPECT_EQ(wide.size(), 300u);
    EXPECT_EQ(wide.back(), '7');
    char small[4];
    // Returns the full length, 6, as snprintf does, though four bytes hold only "123" and the
    // terminator.
    EXPECT_EQ(qx::FormatCInto(small, sizeof small, "%d", 123456), 6);
    EXPECT_STREQ(small, "123");
}

// What vsnprintf writes in the "C" locale: the independent answer for FormatC.
std::string Vsnprintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The result must stay under 2048 characters, because n is the full length even when the buffer
// cut the text. The longest here, "%.20f" of the largest double, takes 330. A negative n becomes
// an empty string.
std::string Vsnprintf(const char* format, ...) {
    locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    const locale_t previous = uselocale(c);
    va_list args;
    va_start(args, format);
    char text[2048];
    const int n = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    uselocale(previous);
    freelocale(c);
    return std::string(text, static_cast<size_t>(std::max(n, 0)));
}

TEST(CLocale, FormatsNumbersAsPrintfDoesToTheLastDigit) {
    // Ties (exact halves in binary), carries, signs, zeros, the extremes and the values that
    // are no numbers, then thousands drawn over every magnitude.
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.125,
                                  0.375,
                                  2.5,
                                  -2.5,
                                  0.5,
                                  1.5,
                                  1e-7,
                                  -1e-7,
                                  9.995,
                                  99.995,
                                  0.05,
                                  1234567.125,
                                  1e22,
                                  1e300,
                                  -1e300,
                                  5e-324,
                                  1.7976931348623157e308,
                                  HUGE_VAL,
                                  -HUGE_VAL,
                                  NAN,
                                  -NAN};
    // A fixed seed, so a failure comes back on the next run with the same library.
    std::mt19937_64 random(2024);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    // With the mantissa below 10 in size, the drawn values stay within about 1e13; the extremes
    // come from the list above.
    std::uniform_int_distribution<int> exponent(-12, 12);
    for (int i = 0; i < 20000; ++i)
        values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
    // Integers too, as pipe and node numbers are.
    const int integers[] = {0, -1, 7, 1500, 9999, -2147483647 - 1, 2147483647};
    // Ties go to the even digit: "%.2f" gives 0.12 for 0.125 and 0.38 for 0.375. Rounding halves
    // upwards would fail on the first.
    for (const double v : values) {
        // "#" keeps the point when no decimals follow, so 7 under "%#.0f" is "7.". ASSERT stops at
        // the first mismatch, as some 500000 comparisons run here.
        for (const char* format :
             {"%f",       "%.0f",   "%#.0f",  "%.1f",   "%.2f",   "%.3f",    "%9.1f",
              "%#8.0f",   "%#9.0f", "%9.2f",  "%12.2f", "%15.3f", "%-12.2f", "%#15.0f",
              "%.20f",    "%2.8f",  "%g",     "%.0g",   "%.1g",   "%.12g",   "%-15.12g",
              "%-19.15g", "%.15g",  "%16.8g", "%.17g"})
            ASSERT_EQ(qx::FormatC(format, v), Vsnprintf(format, v)) << format << " " << v;
    }
    // "%1d" shows that a width too small never cuts the number, and the bar in "%-6d|" marks where
    // left-aligned padding ends.
    for (const int n : integers)
        for (const char* format : {"%d", "%6d", "%5d", "%-6d|", "%1d"})
            ASSERT_EQ(qx::FormatC(format, n), Vsnprintf(format, n)) << format << " " << n;
    // A report line, text and all; and the conversions left to vsnprintf.
    EXPECT_EQ(qx::FormatC("\n  %6d%5d%5d%9.1f %s|%-8s|%8s|%% %g %16.8g %x %.2s %#g", 12, 3, 4,
                          250.25, "ab", "cd", "ef", 0.1, 2.0 / 3, 255, "xyz", 2.5),
              Vsnprintf("\n  %6d%5d%5d%9.1f %s|%-8s|%8s|%% %g %16.8g %x %.2s %#g", 12, 3, 4, 250.25,
                        "ab", "cd", "ef", 0.1, 2.0 / 3, 255, "xyz", 2.5));
    // The double nearest 0.05 lies slightly above it, so one decimal gives 0.1; the "%%" follows a
    // conversion directly.
    EXPECT_EQ(qx::FormatC("%6d%12.1f%%", 5, 0.05), Vsnprintf("%6d%12.1f%%", 5, 0.05));
}

} // namespace
