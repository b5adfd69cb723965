// Number text in the "C" locale.
//
// Tables, study files and reports always use "." as the decimal point, whatever locale the
// desktop runs in (a graphical toolkit sets the user's locale at start-up, and in a Greek
// locale printf would write "12,50"). Every conversion between numbers and text goes through
// these helpers or inside a CLocaleScope.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>

namespace qx {

// Switches the calling thread to the "C" locale for the scope's life.
class CLocaleScope {
public:
    CLocaleScope();
    ~CLocaleScope();
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    void* m_previous;
};

// printf-style formatting into a string.
std::string FormatC(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string FormatCV(const char* format, va_list args);

// printf-style formatting into a caller's buffer; the result of vsnprintf.
int FormatCInto(char* buffer, size_t size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// The shortest faithful text of value within width characters: as many significant digits (up
// to ten) as fit, "%g"-style.
std::string NumberWithin(double value, int width);

// strtod in the "C" locale, for decimal text only: after white space, an optional sign,
// digits with at most one point (one digit at least) and an optional exponent. Everything
// else strtod would take ("nan", "inf", "infinity", hexadecimal "0x10") is no number here:
// "0x10" reads as 0 and stops at the "x", "nan" gives 0 and *end == text. A decimal exponent
// too large gives HUGE_VAL as strtod does.
double StrtodC(const char* text, char** end);

// Length of the decimal number that starts text[0] (sign, digits, point, exponent, as
// StrtodC takes it, no white space before it); 0 when none starts there.
size_t DecimalPrefixLength(const char* text);

} // namespace qx
