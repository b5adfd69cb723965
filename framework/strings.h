// The framework's own messages.
#pragma once

#include "text/string_table.h"

namespace qx::framework {

#define QX_FRAMEWORK_TEXT_IDS(X)                                                                   \
    X(IDS_UNTITLED, 1)                                                                             \
    X(IDS_OPEN_FAILED, 2)   /* %1 the file */                                                      \
    X(IDS_SAVE_FAILED, 3)   /* %1 the file */                                                      \
    X(IDS_END_OF_FILE, 4)   /* %1 the file */                                                      \
    X(IDS_BAD_FORMAT, 5)    /* %1 the file */                                                      \
    X(IDS_DISK_FULL, 6)     /* %1 the file */                                                      \
    X(IDS_ACCESS_DENIED, 7) /* %1 the file */
QX_TEXT_IDS(StringId, QX_FRAMEWORK_TEXT_IDS);

const StringTable& Strings();

} // namespace qx::framework
