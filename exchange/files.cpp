/*
 * Keeps a network's drawing data in a small text file beside the study and reads it back.
 * ReadDrawing is the one parser: the public readers pass it pointers to the parts they want, and
 * it checks the other lines all the same. WriteCoordinates writes the same marks and unit names
 * that the parser looks for, so the two must change together. Inner points are stored by pipe row
 * together with the pipe's end nodes, from which MatchVertices finds the row again after the pipe
 * table has been edited.
 */
#include "exchange/files.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "exchange/epanet.h"
#include "exchange/texts.h"
#include "study/file_paths.h"
#include "support/limits.h"
#include "text/c_locale.h"

namespace qx::exchange {

// A folder is asked for first because fopen can open one for reading on Linux, and only the read
// would then fail. After a read error bytes still holds what came before it, so the result has to
// be checked.
bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error) {
    bytes.clear();
    struct stat st;
    if (stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        error = SayFormat(IDX_IS_FOLDER, path.c_str());
        return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, n);
    // fread gives 0 at the end of the file and on an error alike; ferror tells them apart and must
    // be asked before the file is closed.
    const bool ok = !std::ferror(file);
    std::fclose(file);
    if (!ok)
        error = SayFormat(IDX_READ_ERROR, path.c_str());
    return ok;
}

bool ReplaceFile(const std::string& path, const std::string& bytes, std::string& error) {
    return files::WriteWholeFile(path, bytes, files::WriteMode::Replace, error);
}

namespace {

// The highest numbers accepted at the start of a line: nodes and pipe rows have separate limits.
constexpr int kMaxNode = limits::kHighestNode;
constexpr int kMaxPipeRow = limits::kPipes;
constexpr char kVertexMark = 'v';
constexpr char kEndsMark = 'p';
constexpr char kUnitsMark = 'u';

// The units' names in the file, as EPANET writes them, by CoordinateUnits.
constexpr const char* kUnitNames[] = {"METERS", "FEET", "DEGREES", "NONE"};

// A node number read as a number.
bool IsNode(double v) {
    // End nodes are read by NextNumber as doubles, so 2.5 has to be refused here, before the cast
    // to int would make it 2.
    return v == std::round(v) && v >= 1 && v <= kMaxNode;
}

// The next number of a line, finite; false when there is none.
bool NextNumber(const char*& at, double& value) {
    char* end = nullptr;
    value = StrtodC(at, &end);
    // An infinity or NaN counts as no number. The position moves on only after success.
    if (end == at || !std::isfinite(value))
        return false;
    at = end;
    return true;
}

bool AtLineEnd(const char* at) {
    // getline leaves the "\r" of a Windows line ending in place, so it counts as blank here.
    while (*at == ' ' || *at == '\t' || *at == '\r')
        ++at;
    return *at == '\0';
}

// What a line of the coordinates file gives.
enum class LineKind : uint8_t { Node, Vertex, Ends };

// The units of a line "u NAME"; false for any other line.
bool UnitsLine(const std::string& line, CoordinateUnits& units) {
    if (line.size() < 3 || line[0] != kUnitsMark || line[1] != ' ')
        return false;
    std::string name = line.substr(2);
    while (!name.empty() && (name.back() == '\r' || name.back() == ' '))
        name.pop_back();
    // Starts at 1, past METERS: metres are told by the absence of a units line. A line "u METERS"
    // is therefore not taken here and is refused by ReadDrawing as damaged. The index becomes the
    // enum value, so the names must stay in the order of CoordinateUnits.
    for (size_t i = 1; i < std::size(kUnitNames); ++i)
        if (name == kUnitNames[i]) {
            units = static_cast<CoordinateUnits>(i);
            return true;
        }
    return false;
}

// Reads the coordinates file beside studyPath into what is asked for (any may be null).
bool ReadDrawing(const std::string& studyPath, Coordinates* coordinates, PipeVertices* vertices,
                 PipeEnds* ends, CoordinateUnits* units, std::string& error) {
    // Runs before reading and again on a damaged line, so that the caller gets the whole drawing
    // or none of it, not the lines before the damage.
    const auto clear = [&] {
        if (units)
            *units = CoordinateUnits::Metres;
        if (coordinates)
            coordinates->clear();
        if (vertices)
            vertices->clear();
        if (ends)
            ends->clear();
    };
    clear();
    if (studyPath.empty()) // a study never saved has no file beside it
        return true;
    const std::string path = CoordinatesPath(studyPath);
    struct stat st;
    if (stat(path.c_str(), &st) != 0)
        return true;
    std::string bytes;
    if (!ReadWholeFile(path, bytes, error))
        return false;
    std::istringstream lines(bytes);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Comments and empty lines are counted too, so the number in the error message is the
        // line's place in the file.
        ++number;
        if (line.empty() || line[0] == '#' || line == "\r")
            continue;
        // Has to come before the kind is chosen, where a line starting with "u" would be taken for
        // a node and refused.
        if (CoordinateUnits read{}; UnitsLine(line, read)) {
            if (units)
                *units = read;
            continue;
        }
        const LineKind kind = line[0] == kVertexMark ? LineKind::Vertex
                              : line[0] == kEndsMark ? LineKind::Ends
                                                     : LineKind::Node;
        // The mark is stepped over and strtol skips the blank after it. "v 3 10 20" gives row 3
        // and the point 10, 20; "p 3 7 8" gives row 3 with x and y holding the end nodes 7 and 8.
        const char* start = line.c_str() + (kind == LineKind::Node ? 0 : 1);
        char* end = nullptr;
        const long id = std::strtol(start, &end, 10);
        const char* at = end;
        double x = 0, y = 0;
        // Also catches a number too long for strtol, which returns the largest or smallest long,
        // and makes the later cast to int exact.
        const bool inRange = id >= 1 && id <= (kind == LineKind::Node ? kMaxNode : kMaxPipeRow);
        if (end == start || !inRange || !NextNumber(at, x) || !NextNumber(at, y) ||
            !AtLineEnd(at) || (kind == LineKind::Ends && !(IsNode(x) && IsNode(y)))) {
            clear();
            error = SayFormat(IDX_COORDINATES_LINE, path.c_str(), number);
            return false;
        }
        const int key = static_cast<int>(id);
        // Points are appended, so their order in the file is their order along the pipe. For nodes
        // and end nodes a repeated number replaces the earlier line.
        if (kind == LineKind::Vertex && vertices)
            (*vertices)[key].emplace_back(x, y);
        else if (kind == LineKind::Ends && ends)
            (*ends)[key] = {static_cast<int>(x), static_cast<int>(y)};
        else if (kind == LineKind::Node && coordinates)
            (*coordinates)[key] = {x, y};
    }
    return true;
}

} // namespace

bool ReadCoordinates(const std::string& studyPath, Coordinates& coordinates, std::string& error) {
    return ReadDrawing(studyPath, &coordinates, nullptr, nullptr, nullptr, error);
}

bool ReadCoordinateUnits(const std::string& studyPath, CoordinateUnits& units, std::string& error) {
    return ReadDrawing(studyPath, nullptr, nullptr, nullptr, &units, error);
}

CoordinateUnits CoordinateUnitsNamed(const std::string& upper) {
    // The comparison is exact, so the name must come in capitals.
    for (size_t i = 0; i < std::size(kUnitNames); ++i)
        if (upper == kUnitNames[i])
            return static_cast<CoordinateUnits>(i);
    return CoordinateUnits::Metres;
}

double MetresPerUnit(CoordinateUnits units) {
    switch (units) {
    case CoordinateUnits::Metres:
        return 1;
    case CoordinateUnits::Feet:
        return 0.3048;
    case CoordinateUnits::Degrees:
    case CoordinateUnits::None:
        break;
    }
    // 0 means that no length can be worked out; test for it before dividing.
    return 0;
}

bool ReadPipeVertices(const std::string& studyPath, PipeVertices& vertices, std::string& error) {
    return ReadDrawing(studyPath, nullptr, &vertices, nullptr, nullptr, error);
}

bool ReadPipeVertices(const std::string& studyPath, const PipeNodes& pipes, PipeVertices& vertices,
                      std::string& error) {
    PipeVertices written;
    PipeEnds ends;
    // Cleared here because ReadDrawing fills only the local maps: after a failure the caller must
    // not be left with old points.
    vertices.clear();
    if (!ReadDrawing(studyPath, nullptr, &written, &ends, nullptr, error))
        return false;
    vertices = MatchVertices(written, ends, pipes);
    return true;
}

// Works on node pairs because rows shift when pipes are added or removed. Points A, B written for
// row 3 from node 5 to node 8 go to row 2 as B, A when row 2 now runs from 8 to 5. A pipe in the
// same direction is looked for first.
PipeVertices MatchVertices(const PipeVertices& written, const PipeEnds& ends,
                           const PipeNodes& pipes) {
    // The row of the pipe that joins two nodes, either way round.
    std::map<std::pair<int, int>, int> rowOf;
    // Rows count from 1, the vector from 0. emplace keeps the first row when a node pair occurs
    // twice.
    for (size_t k = 0; k < pipes.size(); ++k)
        rowOf.emplace(pipes[k], static_cast<int>(k) + 1);
    PipeVertices matched;
    for (const auto& [row, points] : written) {
        const auto end = ends.find(row);
        // Without end nodes the row number is all there is to go by, so the points stay there if
        // the table still reaches that far.
        if (end == ends.end()) {
            if (row <= static_cast<int>(pipes.size()))
                matched[row] = points;
            continue;
        }
        const auto [first, second] = end->second;
        if (const auto same = rowOf.find({first, second}); same != rowOf.end()) {
            matched[same->second] = points;
        } else if (const auto turned = rowOf.find({second, first}); turned != rowOf.end()) {
            matched[turned->second].assign(points.rbegin(), points.rend());
        }
    }
    return matched;
}

bool WriteCoordinates(const std::string& studyPath, const Coordinates& coordinates,
                      const PipeVertices& vertices, const PipeEnds& ends, CoordinateUnits units,
                      std::string& error, files::WriteMode mode) {
    const std::string path = CoordinatesPath(studyPath);
    // End nodes and units alone do not count as content, since they only describe points and
    // coordinates.
    const bool none = coordinates.empty() && vertices.empty();
    if (none && mode == files::WriteMode::CreateNew)
        return true;
    if (none) {
        // A file that is already absent is the state wanted, so ENOENT is no failure.
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
            error = path + ": " + std::strerror(errno);
            return false;
        }
        return true;
    }
    std::string text = "# Qx node coordinates: node X Y\n";
    // Metres get no line, as UnitsLine would not accept one.
    if (units != CoordinateUnits::Metres)
        text += FormatC("%c %s\n", kUnitsMark, kUnitNames[static_cast<size_t>(units)]);
    // Fifteen significant digits bring a decimal such as 500123.45 back as it was entered; the
    // default of six would leave 500123.
    for (const auto& [node, xy] : coordinates)
        text += FormatC("%d %.15g %.15g\n", node, xy.first, xy.second);
    if (!vertices.empty())
        text += "# Qx pipe vertices: v pipe X Y, from the pipe's first node to its second\n";
    for (const auto& [pipe, points] : vertices) {
        // A pipe without known end nodes gets its points alone, and MatchVertices then leaves them
        // at their row. End nodes of pipes without inner points are not written.
        if (const auto end = ends.find(pipe); end != ends.end())
            text +=
                FormatC("%c %d %d %d\n", kEndsMark, pipe, end->second.first, end->second.second);
        for (const auto& [x, y] : points)
            text += FormatC("%c %d %.15g %.15g\n", kVertexMark, pipe, x, y);
    }
    // The text is complete before the file is touched, and the mode decides whether an existing
    // file may be replaced.
    return files::WriteWholeFile(path, text, mode, error);
}

} // namespace qx::exchange
