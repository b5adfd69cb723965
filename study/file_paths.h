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

// A file kept beside a study: the study path with its extension (or, without one, after a
// dot added) replaced by extension.
inline std::string SidePath(const std::string& studyPath, const char* extension) {
    const size_t dot = ExtensionDot(studyPath);
    return (dot == std::string::npos ? studyPath + "." : studyPath.substr(0, dot + 1)) + extension;
}

// The coordinates of the nodes and the inner points of the pipes of an imported study, for
// its drawings (exchange/files.h reads and writes it).
inline std::string CoordinatesPath(const std::string& studyPath) {
    return SidePath(studyPath, "XY");
}

} // namespace qx
