// The version line of the programs: "qxbatch 0.1 (commit 0123456789ab)", the same for qx.
#pragma once

#include <string>
#include <string_view>

namespace qx {

// The line --version prints for the program so named, without its line end.
std::string VersionLine(std::string_view program);

} // namespace qx
