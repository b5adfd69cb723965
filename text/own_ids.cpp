/*
 * Copies the text through unchanged, taking each run of digits whole, and asks the callback for an
 * ID only for runs outside decimal numbers.
 */
#include "text/own_ids.h"

#include <cstdlib>

namespace qx {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::string WithOwnIds(const std::string& utf8, const OwnIdOf& idOf) {
    std::string out;
    size_t number = 0;
    for (size_t at = 0; at < utf8.size();) {
        if (!IsDigit(utf8[at])) {
            out += utf8[at++];
            continue;
        }
        size_t end = at;
        while (end < utf8.size() && IsDigit(utf8[end]))
            ++end;
        const std::string digits = utf8.substr(at, end - at);
        out += digits;
        // In "101.25" both runs are skipped, but the 7 of "pipe 7." counts, since no digit follows
        // the point.
        const bool decimal = (at > 0 && utf8[at - 1] == '.') ||
                             (end + 1 < utf8.size() && utf8[end] == '.' && IsDigit(utf8[end + 1]));
        at = end;
        if (decimal)
            continue;
        // The index advances only here, so decimals use up none.
        const std::string id = idOf(number++, std::strtol(digits.c_str(), nullptr, 10));
        if (!id.empty() && id != digits)
            out += " (" + id + ")";
    }
    return out;
}

} // namespace qx
