// The tabread library's string table.
#pragma once

#include "text/string_table.h"

namespace qx::tabread {

const StringTable& Strings();

} // namespace qx::tabread
