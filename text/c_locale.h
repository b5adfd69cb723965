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

// strtod in the "C" locale.
double StrtodC(const char* text, char** end);

} // namespace qx
