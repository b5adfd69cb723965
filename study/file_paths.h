// Paths of the files kept beside a study.
#pragma once

#include <string>

namespace qx {

// Position of the dot that starts the extension of path's file name, or npos. A dot in a
// folder name is not an extension: "/data.old/study" has none.
inline size_t ExtensionDot(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash)
               ? dot
               : std::string::npos;
}

} // namespace qx
