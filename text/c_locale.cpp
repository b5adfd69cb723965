#include "text/c_locale.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace qx {
namespace {

locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

} // namespace

CLocaleScope::CLocaleScope() : m_previous(uselocale(CLocale())) {}

CLocaleScope::~CLocaleScope() {
    uselocale(static_cast<locale_t>(m_previous));
}

std::string FormatCV(const char* format, va_list args) {
    CLocaleScope c;
    va_list copy;
    va_copy(copy, args);
    char small[256];
    const int n = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (n < 0)
        return {};
    if (static_cast<size_t>(n) < sizeof small)
        return std::string(small, static_cast<size_t>(n));
    std::string out(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), format, args);
    out.resize(static_cast<size_t>(n));
    return out;
}

std::string FormatC(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string out = FormatCV(format, args);
    va_end(args);
    return out;
}

int FormatCInto(char* buffer, size_t size, const char* format, ...) {
    CLocaleScope c;
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buffer, size, format, args);
    va_end(args);
    return n;
}

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

size_t Digits(const char* text) {
    size_t n = 0;
    while (IsDigit(text[n]))
        ++n;
    return n;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

size_t DecimalPrefixLength(const char* text) {
    size_t i = text[0] == '+' || text[0] == '-' ? 1 : 0;
    size_t digits = Digits(text + i);
    i += digits;
    if (text[i] == '.') {
        const size_t fraction = Digits(text + i + 1);
        digits += fraction;
        i += 1 + fraction;
    }
    if (digits == 0)
        return 0;
    if (text[i] == 'e' || text[i] == 'E') {
        size_t j = i + 1;
        if (text[j] == '+' || text[j] == '-')
            ++j;
        const size_t exponent = Digits(text + j);
        if (exponent > 0)
            i = j + exponent;
    }
    return i;
}

double StrtodC(const char* text, char** end) {
    const char* start = text;
    while (IsSpace(*start))
        ++start;
    const size_t length = DecimalPrefixLength(start);
    if (end)
        *end = const_cast<char*>(length ? start + length : text);
    if (length == 0)
        return 0;
    // Converted on a copy of exactly that text, so that strtod never reads further.
    const std::string number(start, length);
    return strtod_l(number.c_str(), nullptr, CLocale());
}

} // namespace qx
