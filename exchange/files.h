// Whole-file reading and writing for the exchange: an output file is written beside its
// final place and renamed over it once complete (framework/file_output.h), so a failure never
// leaves half a file.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "framework/file_output.h"

namespace qx::exchange {

// The whole file; false with the reason in error.
bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error);

// Creates or replaces path with bytes; false with the reason in error, the old file intact.
bool ReplaceFile(const std::string& path, const std::string& bytes, std::string& error);

using Coordinates = std::map<int, std::pair<double, double>>; // node number to X, Y

// The coordinates file beside a study: one "node X Y" line per node after a comment line.
// An absent file gives no coordinates; a damaged one too (with the reason in error).
bool ReadCoordinates(const std::string& studyPath, Coordinates& coordinates, std::string& error);
// With CreateNew the file is made only where none is, and no coordinates write nothing;
// Replace removes the file beside a study without coordinates.
bool WriteCoordinates(const std::string& studyPath, const Coordinates& coordinates,
                      std::string& error, files::WriteMode mode = files::WriteMode::Replace);

} // namespace qx::exchange
