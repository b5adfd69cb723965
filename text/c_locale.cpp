#include "text/c_locale.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <string_view>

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

namespace {

// One conversion of a plain format: the flags - and # (this one with f only), a width and a
// precision (f and g only) written as digits, and d, f, g, s or %%.
struct Conversion {
    bool left = false, alternate = false;
    size_t width = 0;
    int precision = 6;
    char kind = 0;
};

// Reads the conversion that format (just after its %) starts; false when it is not plain.
bool ReadConversion(const char*& format, Conversion& c) {
    constexpr size_t kMostWidth = 100000;
    constexpr int kMostPrecision = 340; // the digits of any double fit the buffer below
    for (;; ++format) {
        if (*format == '-')
            c.left = true;
        else if (*format == '#')
            c.alternate = true;
        else
            break;
    }
    for (; *format >= '0' && *format <= '9' && c.width <= kMostWidth; ++format)
        c.width = c.width * 10 + static_cast<size_t>(*format - '0');
    bool precise = false;
    if (*format == '.') {
        precise = true;
        c.precision = 0;
        for (++format; *format >= '0' && *format <= '9' && c.precision <= kMostPrecision; ++format)
            c.precision = c.precision * 10 + (*format - '0');
    }
    c.kind = *format;
    if (c.kind == 0)
        return false;
    ++format;
    if (c.width > kMostWidth || c.precision > kMostPrecision)
        return false;
    switch (c.kind) {
    case 'f':
        return true;
    case 'g':
        return !c.alternate;
    case 'd':
    case 's':
        return !precise && !c.alternate;
    case '%':
        return !precise && !c.alternate && !c.left && c.width == 0;
    default:
        return false;
    }
}

// Whether every conversion of format is plain.
bool IsPlain(const char* format) {
    for (const char* p = format; *p;) {
        if (*p++ != '%')
            continue;
        Conversion c;
        if (!ReadConversion(p, c))
            return false;
    }
    return true;
}

// A plain format formatted as vsnprintf does in the "C" locale, numbers written with
// std::to_chars, which is exact as glibc's printf is (and rounds a tie to even as it does),
// at a fraction of its cost: a report is thousands of such numbers.
std::string FormatPlain(const char* format, va_list args) {
    std::string out;
    char buffer[1024];
    for (const char* p = format; *p;) {
        const char* run = p;
        while (*p && *p != '%')
            ++p;
        out.append(run, static_cast<size_t>(p - run));
        if (!*p)
            break;
        ++p;
        Conversion c;
        ReadConversion(p, c);
        std::string_view field;
        switch (c.kind) {
        case '%':
            field = "%";
            break;
        case 'd': {
            const auto r = std::to_chars(buffer, buffer + sizeof buffer, va_arg(args, int));
            field = std::string_view(buffer, static_cast<size_t>(r.ptr - buffer));
            break;
        }
        case 's': {
            const char* text = va_arg(args, const char*);
            field = text ? text : "(null)";
            break;
        }
        default: { // 'f' or 'g'
            const double value = va_arg(args, double);
            if (std::isnan(value)) {
                field = std::signbit(value) ? "-nan" : "nan";
            } else if (std::isinf(value)) {
                field = value < 0 ? "-inf" : "inf";
            } else {
                // %g takes a precision of 0 as 1.
                const auto r =
                    c.kind == 'g'
                        ? std::to_chars(buffer, buffer + sizeof buffer - 1, value,
                                        std::chars_format::general, std::max(c.precision, 1))
                        : std::to_chars(buffer, buffer + sizeof buffer - 1, value,
                                        std::chars_format::fixed, c.precision);
                char* end = r.ptr;
                if (c.alternate && c.precision == 0)
                    *end++ = '.';
                field = std::string_view(buffer, static_cast<size_t>(end - buffer));
            }
            break;
        }
        }
        const size_t pad = c.width > field.size() ? c.width - field.size() : 0;
        if (!c.left)
            out.append(pad, ' ');
        out.append(field);
        if (c.left)
            out.append(pad, ' ');
    }
    return out;
}

} // namespace

std::string FormatCV(const char* format, va_list args) {
    if (IsPlain(format)) {
        va_list copy;
        va_copy(copy, args);
        std::string out = FormatPlain(format, copy);
        va_end(copy);
        return out;
    }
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

std::string NumberWithin(double value, int width) {
    std::string text;
    for (int digits = 10; digits >= 1; --digits) {
        text = FormatC("%.*g", digits, value);
        if (static_cast<int>(text.size()) <= width)
            break;
    }
    return text;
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
