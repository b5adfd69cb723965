// Test helpers for the code page: tests write expected texts in UTF-8.
#pragma once

#include <string>

#include "text/codepage.h"

namespace qx::test {

// The code-page bytes of a UTF-8 text.
inline std::string Cp(const char* utf8) {
    return Utf8ToCp1253(utf8);
}

// A code-page text back in UTF-8, for readable failure messages.
inline std::string Utf8(const std::string& cp1253) {
    return Cp1253ToUtf8(cp1253);
}

} // namespace qx::test
