// The support library's string table.
#pragma once

#include "text/string_table.h"

namespace qx::support {

enum StringId {
    IDS_NUMBER_EXPECTED = 1518,       // own exchange: not a number
    IDS_NUMBER_BETWEEN = 1521,        // own exchange: out of range, %1 and %2 the bounds
    IDS_PLATFORM_PARSE_REAL = 0xF113, // standard exchange: not a number
    IDS_PLATFORM_REAL_RANGE = 0xF114, // standard exchange: out of range
};

const StringTable& Strings();

} // namespace qx::support
