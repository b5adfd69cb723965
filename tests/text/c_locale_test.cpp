#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <locale.h>

#include "text/c_locale.h"

namespace {

TEST(CLocale, FormatsAndParsesWithAPointWhateverTheLocale) {
    // A locale with a decimal comma, when the machine has one.
    locale_t comma = nullptr;
    for (const char* name : {"el_GR.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"})
        if ((comma = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(nullptr))))
            break;
    locale_t previous = nullptr;
    if (comma)
        previous = uselocale(comma);
    EXPECT_EQ(qx::FormatC("%.2f|%.15g|%d", 12.5, 0.1, 42), "12.50|0.1|42");
    char* end = nullptr;
    const char* text = "3.25 m";
    EXPECT_DOUBLE_EQ(qx::StrtodC(text, &end), 3.25);
    EXPECT_STREQ(end, " m");
    if (comma) {
        uselocale(previous);
        freelocale(comma);
    }
}

TEST(CLocale, ReadsDecimalTextOnly) {
    struct Case {
        const char* text;
        double value;
        size_t used; // characters StrtodC takes; 0: no number
    };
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
    EXPECT_EQ(qx::FormatCInto(small, sizeof small, "%d", 123456), 6);
    EXPECT_STREQ(small, "123");
}

} // namespace
