#include <gtest/gtest.h>

#include <clocale>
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

TEST(CLocale, LongResultsAreNotCut) {
    const std::string wide = qx::FormatC("%300d", 7);
    EXPECT_EQ(wide.size(), 300u);
    EXPECT_EQ(wide.back(), '7');
    char small[4];
    EXPECT_EQ(qx::FormatCInto(small, sizeof small, "%d", 123456), 6);
    EXPECT_STREQ(small, "123");
}

} // namespace
