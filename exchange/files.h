// Whole-file reading and writing for the exchange: an output file is written beside its
// final place and renamed over it once complete (framework/file_output.h), so a failure never
// leaves half a file.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/file_output.h"

namespace qx::exchange {

// The whole file; false with the reason in error.
bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error);

// Creates or replaces path with bytes; false with the reason in error, the old file intact.
bool ReplaceFile(const std::string& path, const std::string& bytes, std::string& error);

using Coordinates = std::map<int, std::pair<double, double>>; // node number to X, Y

// Pipe row (1-based, the pipe table's row, the report's pipe number) to its inner points, in
// order from its first node to its second.
using PipeVertices = std::map<int, std::vector<std::pair<double, double>>>;

// The coordinates file beside a study (CoordinatesPath): a comment line, one "node X Y" line
// per node, then, when pipes have inner points, a comment line and one "v pipe X Y" line per
// point in order along the pipe. An absent file gives none; a damaged one too (with the reason
// in error).
bool ReadCoordinates(const std::string& studyPath, Coordinates& coordinates, std::string& error);
bool ReadPipeVertices(const std::string& studyPath, PipeVertices& vertices, std::string& error);
// Writes both. With CreateNew the file is made only where none is, and nothing to write
// writes nothing; Replace removes the file beside a study with neither.
bool WriteCoordinates(const std::string& studyPath, const Coordinates& coordinates,
                      const PipeVertices& vertices, std::string& error,
                      files::WriteMode mode = files::WriteMode::Replace);

} // namespace qx::exchange
