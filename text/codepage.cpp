/*
 * Converts text between the single-byte Greek code page and UTF-8, with the Unicode code point as
 * the meeting place of both directions. Bytes below 0x80 stand for themselves; the upper half goes
 * through one table, indexed when decoding and searched when encoding. UTF-8 input is read one
 * sequence at a time by a decoder that moves on even when it reports malformed text, so the loops
 * over it end, and each loop decides what a bad sequence means: a '?', a skip or a position to
 * return.
 */
#include "text/codepage.h"

#include <array>
#include <cstdint>

namespace qx {
namespace {

// Code points of the bytes 0x80 to 0xFF; 0 marks a byte the code page leaves undefined.
constexpr std::array<char16_t, 128> kHighHalf = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0,      0x2030, 0,      0x2039, 0,      0,      0,      0,      // 0x88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0,      0x2122, 0,      0x203A, 0,      0,      0,      0,      // 0x98
    0x00A0, 0x0385, 0x0386, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7, // 0xA0
    0x00A8, 0x00A9, 0,      0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x2015, // 0xA8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x0384, 0x00B5, 0x00B6, 0x00B7, // 0xB0
    0x0388, 0x0389, 0x038A, 0x00BB, 0x038C, 0x00BD, 0x038E, 0x038F, // 0xB8
    0x0390, 0x0391, 0x0392, 0x0393, 0x0394, 0x0395, 0x0396, 0x0397, // 0xC0
    0x0398, 0x0399, 0x039A, 0x039B, 0x039C, 0x039D, 0x039E, 0x039F, // 0xC8
    0x03A0, 0x03A1, 0,      0x03A3, 0x03A4, 0x03A5, 0x03A6, 0x03A7, // 0xD0
    0x03A8, 0x03A9, 0x03AA, 0x03AB, 0x03AC, 0x03AD, 0x03AE, 0x03AF, // 0xD8
    0x03B0, 0x03B1, 0x03B2, 0x03B3, 0x03B4, 0x03B5, 0x03B6, 0x03B7, // 0xE0
    0x03B8, 0x03B9, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BE, 0x03BF, // 0xE8
    0x03C0, 0x03C1, 0x03C2, 0x03C3, 0x03C4, 0x03C5, 0x03C6, 0x03C7, // 0xF0
    0x03C8, 0x03C9, 0x03CA, 0x03CB, 0x03CC, 0x03CD, 0x03CE, 0,      // 0xF8
};

// Does not check cp, so surrogates or values above 0x10FFFF must be kept out by the caller. For
// example, 0x0391 takes the two-byte branch and gives 0xCE 0x91.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at text[i]; advances i. Returns 0xFFFFFFFF when malformed
// (then i has moved past the offending byte only).
char32_t NextCodePoint(std::string_view text, size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80)
        return lead;
    int extra;
    char32_t cp;
    // The smallest code point that needs this sequence length; it exposes overlong forms, such as
    // 0xC0 0x80, which would otherwise decode to 0.
    char32_t least;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, least = 0x10000;
    } else {
        return 0xFFFFFFFF;
    }
    // Scans with j so that a missing continuation byte leaves i just after the lead: in 0xCE 0x41
    // the lead is malformed and the 0x41 is still read as 'A'.
    size_t j = i;
    for (int k = 0; k < extra; ++k, ++j) {
        if (j >= text.size() || (static_cast<unsigned char>(text[j]) & 0xC0) != 0x80)
            return 0xFFFFFFFF;
        cp = (cp << 6) | (static_cast<unsigned char>(text[j]) & 0x3F);
    }
    i = j;
    // Here i is already past the whole sequence, so an overlong form, a surrogate or a value above
    // 0x10FFFF counts as one malformed unit.
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0xFFFFFFFF;
    return cp;
}

} // namespace

char32_t Cp1253ToCodePoint(unsigned char byte) {
    if (byte < 0x80)
        return byte;
    const char16_t cp = kHighHalf[byte - 0x80];
    return cp ? cp : 0xFFFD;
}

// U+0000 also gives 0, so callers must test cp itself to tell it from a character without a byte.
unsigned char CodePointToCp1253(char32_t cp) {
    if (cp < 0x80)
        return static_cast<unsigned char>(cp);
    if (cp > 0xFFFF)
        return 0;
    // The Greek letters are a contiguous run (0x0391-0x03CE at 0xC1-0xFE, less 0x03A2).
    if (cp >= 0x0391 && cp <= 0x03CE && cp != 0x03A2)
        return static_cast<unsigned char>(cp - 0x0391 + 0xC1);
    // Undefined entries cannot match, because cp is at least 0x80 here.
    for (size_t i = 0; i < kHighHalf.size(); ++i)
        if (kHighHalf[i] == cp)
            return static_cast<unsigned char>(0x80 + i);
    return 0;
}

std::string Cp1253ToUtf8(std::string_view cp1253) {
    std::string out;
    out.reserve(cp1253.size() * 2);
    for (char c : cp1253)
        AppendUtf8(out, Cp1253ToCodePoint(static_cast<unsigned char>(c)));
    return out;
}

size_t FirstInvalidUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        // Kept because the decoder advances i even on failure; the result is the start of the bad
        // sequence.
        const size_t at = i;
        if (NextCodePoint(text, i) == 0xFFFFFFFF)
            return at;
    }
    return std::string_view::npos;
}

std::string Utf8ToCp1253(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const char32_t cp = NextCodePoint(utf8, i);
        const unsigned char byte = cp == 0xFFFFFFFF ? 0 : CodePointToCp1253(cp);
        // A real NUL stays a zero byte; any other 0 means no byte was found.
        out += byte || cp == 0 ? static_cast<char>(byte) : '?';
    }
    return out;
}

std::string OutsideCp1253(std::string_view utf8) {
    std::string outside;
    std::u32string seen;
    for (size_t i = 0; i < utf8.size();) {
        const char32_t cp = NextCodePoint(utf8, i);
        // Malformed sequences are skipped here, though Utf8ToCp1253 turns them into '?'.
        if (cp == 0xFFFFFFFF || cp == 0 || CodePointToCp1253(cp) != 0)
            continue;
        if (seen.find(cp) != std::u32string::npos)
            continue;
        seen += cp;
        AppendUtf8(outside, cp);
    }
    return outside;
}

} // namespace qx
