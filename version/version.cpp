/*
 * Appends the version and commit, fixed at compile time, to a program's name.
 */
#include "version/version.h"

#include "version/commit.h"

namespace qx {

std::string VersionLine(std::string_view program) {
    std::string line(program);
    line += " " QX_VERSION " (commit " QX_COMMIT ")";
    return line;
}

} // namespace qx
