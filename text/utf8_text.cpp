#include "text/utf8_text.h"

#include <cstdarg>

#include "text/c_locale.h"
#include "text/codepage.h"

namespace qx {

std::string Utf8Text(const StringTable& table, int id) {
    return Cp1253ToUtf8(table.Get(id));
}

std::string Utf8Format(const StringTable& table, int id, ...) {
    // The format is converted first: the arguments are UTF-8 already.
    const std::string format = Utf8Text(table, id);
    va_list args;
    va_start(args, id);
    std::string text = FormatCV(format.c_str(), args);
    va_end(args);
    return text;
}

} // namespace qx
