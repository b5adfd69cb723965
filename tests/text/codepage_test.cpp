#include <gtest/gtest.h>

#include "text/codepage.h"

namespace {

using qx::Cp1253ToUtf8;
using qx::OutsideCp1253;
using qx::Utf8ToCp1253;

constexpr unsigned char kUndefined[] = {0x81, 0x88, 0x8A, 0x8C, 0x8D, 0x8E, 0x8F, 0x90, 0x98,
                                        0x9A, 0x9C, 0x9D, 0x9E, 0x9F, 0xAA, 0xD2, 0xFF};

bool IsUndefined(int byte) {
    for (unsigned char u : kUndefined)
        if (u == byte)
            return true;
    return false;
}

TEST(Codepage, EveryDefinedByteRoundTrips) {
    for (int b = 1; b < 256; ++b) {
        if (IsUndefined(b))
            continue;
        const std::string one(1, static_cast<char>(b));
        EXPECT_EQ(Utf8ToCp1253(Cp1253ToUtf8(one)), one) << "byte " << b;
    }
}

TEST(Codepage, UndefinedBytesDecodeToReplacementCharacter) {
    for (unsigned char u : kUndefined) {
        EXPECT_EQ(Cp1253ToUtf8(std::string(1, static_cast<char>(u))), "\xEF\xBF\xBD")
            << "byte " << int(u);
        EXPECT_EQ(qx::Cp1253ToCodePoint(u), U'\uFFFD');
    }
    // and encode back as the unencodable mark
    EXPECT_EQ(Utf8ToCp1253("\xEF\xBF\xBD"), "?");
}

TEST(Codepage, GreekTextHasTheCodePageBytes) {
    // Bytes from the code page's table: Δ C4, ώ FE, σ F3, ε E5, α E1, ρ F1, ι E9, θ E8,
    // μ EC, ό FC.
    EXPECT_EQ(Utf8ToCp1253("Δώσε αριθμό"), "\xC4\xFE\xF3\xE5 \xE1\xF1\xE9\xE8\xEC\xFC");
    EXPECT_EQ(Utf8ToCp1253("ΑΩΆΏΐΰς"), "\xC1\xD9\xA2\xBF\xC0\xE0\xF2");
    EXPECT_EQ(Utf8ToCp1253("€/m"), "\x80/m");
    EXPECT_EQ(Cp1253ToUtf8("\xD3\xF5\xED\xEF\xEB\xE9\xEA\xFC"), "Συνολικό");
}

// One "?" per character the code page lacks and per malformed sequence.
TEST(Codepage, WhatTheCodePageCannotSayBecomesAQuestionMark) {
    EXPECT_EQ(Utf8ToCp1253("a\xD0\xB6z"), "a?z");     // Cyrillic zhe
    EXPECT_EQ(Utf8ToCp1253("\xF0\x9F\x98\x80"), "?"); // an emoji
    EXPECT_EQ(Utf8ToCp1253("x\xC3"), "x?");           // truncated sequence
    EXPECT_EQ(Utf8ToCp1253("\xC0\xAF"), "?");         // overlong '/'
    EXPECT_EQ(Utf8ToCp1253("\xED\xA0\x80"), "?");     // a surrogate
    EXPECT_EQ(Utf8ToCp1253(std::string("a\0b", 3)), std::string("a\0b", 3));
}

// What a field tells its user before it would become '?': each character the code page has no
// byte for, once, in the order it first comes; nothing for text the code page holds whole.
TEST(Codepage, TheCharactersOutsideTheCodePageAreToldEachOnce) {
    const struct {
        const char* text;
        const char* outside;
    } cases[] = {
        {"", ""},           {"net-1 Δίκτυο ΐΰ € ° ² «»", ""},
        {"Síť Řř", "íťŘř"}, {"Сеть Сеть", "Сеть"},
        {"Δ 😀 Δ 😀", "😀"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OutsideCp1253(c.text), c.outside) << c.text;
        // Whatever is left out, the rest is what the code page keeps.
        const bool whole = std::string(c.outside).empty();
        EXPECT_EQ(Utf8ToCp1253(c.text).find('?') == std::string::npos, whole) << c.text;
    }
}

} // namespace
