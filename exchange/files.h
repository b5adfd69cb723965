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

// Pipe row to its first and second node, as they were when its inner points were written.
using PipeEnds = std::map<int, std::pair<int, int>>;

// The pipe table as it is now: each row's first and second node, by row - 1.
using PipeNodes = std::vector<std::pair<int, int>>;

// What the coordinates are in: metres (the default), feet, or no length (degrees of
// longitude and latitude, or none stated as such), which no scale fits.
enum class CoordinateUnits : uint8_t { Metres, Feet, Degrees, None };
// The units an EPANET file's [BACKDROP] UNITS names (METERS, FEET, DEGREES, NONE; metres for
// any other word or none).
CoordinateUnits CoordinateUnitsNamed(const std::string& upper);
// Metres per coordinate unit; 0 for degrees and none.
double MetresPerUnit(CoordinateUnits units);

// The coordinates file beside a study (CoordinatesPath): a comment line, one "node X Y" line
// per node, then, when pipes have inner points, a comment line and per such pipe a line
// "p pipe first second" (its row and end nodes when written) followed by one "v pipe X Y" line
// per point in order along the pipe; a line "u FEET", "u DEGREES" or "u NONE" when the
// coordinates are not metres. An absent file gives none; a damaged one too (with the reason in
// error). A file of an older version has no "p" or "u" lines.
bool ReadCoordinates(const std::string& studyPath, Coordinates& coordinates, std::string& error);
bool ReadCoordinateUnits(const std::string& studyPath, CoordinateUnits& units, std::string& error);
// The inner points by the rows they were written for.
bool ReadPipeVertices(const std::string& studyPath, PipeVertices& vertices, std::string& error);
// The inner points by the rows the pipe table has now (MatchVertices).
bool ReadPipeVertices(const std::string& studyPath, const PipeNodes& pipes, PipeVertices& vertices,
                      std::string& error);

// The inner points moved to the rows the pipes have now, after the pipe table was edited: a
// pipe written with its end nodes goes to the row of the pipe that joins those nodes (its
// points reversed where that pipe runs the other way), and is dropped when no pipe does; one
// written without them (an older file) stays at its row while the table has it.
PipeVertices MatchVertices(const PipeVertices& written, const PipeEnds& ends,
                           const PipeNodes& pipes);

// Writes both, each pipe's inner points after its end nodes where ends has them. With
// CreateNew the file is made only where none is, and nothing to write writes nothing; Replace
// removes the file beside a study with neither.
bool WriteCoordinates(const std::string& studyPath, const Coordinates& coordinates,
                      const PipeVertices& vertices, const PipeEnds& ends, CoordinateUnits units,
                      std::string& error, files::WriteMode mode = files::WriteMode::Replace);

} // namespace qx::exchange
