// The framework's own messages.
#pragma once

#include "text/string_table.h"

namespace qx::framework {

enum StringId {
    IDS_UNTITLED = 1,
    IDS_OPEN_FAILED = 2,   // %1 the file
    IDS_SAVE_FAILED = 3,   // %1 the file
    IDS_END_OF_FILE = 4,   // %1 the file
    IDS_BAD_FORMAT = 5,    // %1 the file
    IDS_DISK_FULL = 6,     // %1 the file
    IDS_ACCESS_DENIED = 7, // %1 the file
};

const StringTable& Strings();

} // namespace qx::framework
