// Money text and the strict decimal parse.
#include "support/support.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "text/c_locale.h"

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

char g_commas[128];

} // namespace

namespace {

// The money text of a whole amount below 2^64, its digits written straight from the integer.
const char* GroupWhole(uint64_t whole, bool negative) {
    char digits[24];
    char* start = digits + sizeof digits;
    do {
        *--start = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    const size_t count = static_cast<size_t>(digits + sizeof digits - start);
    char* out = g_commas;
    if (negative)
        *out++ = '-';
    for (size_t i = 0; i < count; ++i) {
        if (i != 0 && (count - i) % 3 == 0)
            *out++ = ',';
        *out++ = start[i];
    }
    *out = '\0';
    return g_commas;
}

} // namespace

const char* Commas(double value) {
    // Below 2^64 the integer part is exact in an integer, and the 40 digits of the exponent
    // style below would give the same digits: a double that close to the next integer is that
    // integer. The money text of every report line and progress line takes this way.
    constexpr double kTwoTo64 = 18446744073709551616.0;
    if (std::fabs(value) < kTwoTo64) {
        const auto whole = static_cast<uint64_t>(std::fabs(value));
        return GroupWhole(whole, value < 0 && whole != 0);
    }
    // 40 significant digits in exponent style: d.ddd...e+XX.
    char digits[64];
    qx::FormatCInto(digits, sizeof digits, "%.39e", value);
    const char* p = digits;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    std::string mantissa;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            mantissa += *p;
    // Not a finite number: nothing sensible to group.
    if (*p != 'e' || mantissa.empty()) {
        std::strcpy(g_commas, "0");
        return g_commas;
    }
    const int decimalPoint = std::atoi(p + 1) + 1;
    if (decimalPoint <= 0 || value == 0) {
        std::strcpy(g_commas, "0");
        return g_commas;
    }
    // Integer part only: the fraction is dropped, not rounded. Beyond 40 digits the places
    // the conversion did not give are zeros.
    std::string whole = mantissa.substr(0, static_cast<size_t>(decimalPoint));
    if (whole.size() < static_cast<size_t>(decimalPoint))
        whole.append(static_cast<size_t>(decimalPoint) - whole.size(), '0');
    std::string out = negative ? "-" : "";
    size_t first = whole.size() % 3;
    if (first == 0)
        first = 3;
    out += whole.substr(0, first);
    for (size_t i = first; i < whole.size(); i += 3) {
        out += ',';
        out += whole.substr(i, 3);
    }
    if (out.size() >= sizeof g_commas)
        out.resize(sizeof g_commas - 1);
    std::memcpy(g_commas, out.c_str(), out.size() + 1);
    return g_commas;
}

int32_t SimpleFloatParse(const char* text, double* value) {
    while (IsBlank(*text))
        ++text;
    const char first = *text;
    char* end = nullptr;
    *value = qx::StrtodC(text, &end);
    if (*value == 0 && first != '0')
        return 0;
    // A number too large for a double is no number to work with.
    if (!std::isfinite(*value))
        return 0;
    while (IsBlank(*end))
        ++end;
    return *end == '\0' ? 1 : 0;
}
