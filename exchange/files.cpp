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
#include "study/file_paths.h"
#include "support/limits.h"
#include "text/c_locale.h"

namespace qx::exchange {

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error) {
    bytes.clear();
    struct stat st;
    if (stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        error = path + ": is a folder";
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
    const bool ok = !std::ferror(file);
    std::fclose(file);
    if (!ok)
        error = path + ": read error";
    return ok;
}

bool ReplaceFile(const std::string& path, const std::string& bytes, std::string& error) {
    return files::WriteWholeFile(path, bytes, files::WriteMode::Replace, error);
}

std::string CoordinatesPath(const std::string& studyPath) {
    const size_t dot = ExtensionDot(studyPath);
    return (dot == std::string::npos ? studyPath + "." : studyPath.substr(0, dot + 1)) + "XY";
}

namespace {

constexpr int kMaxNode = limits::kHighestNode;
constexpr int kMaxPipeRow = limits::kPipes;
constexpr char kVertexMark = 'v';

// The next number of a line, finite; false when there is none.
bool NextNumber(const char*& at, double& value) {
    char* end = nullptr;
    value = StrtodC(at, &end);
    if (end == at || !std::isfinite(value))
        return false;
    at = end;
    return true;
}

bool AtLineEnd(const char* at) {
    while (*at == ' ' || *at == '\t' || *at == '\r')
        ++at;
    return *at == '\0';
}

// Reads the coordinates file beside studyPath into what is asked for (either may be null).
bool ReadDrawing(const std::string& studyPath, Coordinates* coordinates, PipeVertices* vertices,
                 std::string& error) {
    if (coordinates)
        coordinates->clear();
    if (vertices)
        vertices->clear();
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
        ++number;
        if (line.empty() || line[0] == '#' || line == "\r")
            continue;
        const bool vertex = line[0] == kVertexMark;
        const char* at = line.c_str() + (vertex ? 1 : 0);
        char* end = nullptr;
        const long id = std::strtol(at, &end, 10);
        at = end;
        double x = 0, y = 0;
        const bool inRange = id >= 1 && id <= (vertex ? kMaxPipeRow : kMaxNode);
        if (end == line.c_str() + (vertex ? 1 : 0) || !inRange || !NextNumber(at, x) ||
            !NextNumber(at, y) || !AtLineEnd(at)) {
            if (coordinates)
                coordinates->clear();
            if (vertices)
                vertices->clear();
            error = FormatC("%s line %d: not \"node X Y\" or \"v pipe X Y\"", path.c_str(), number);
            return false;
        }
        if (vertex && vertices)
            (*vertices)[static_cast<int>(id)].emplace_back(x, y);
        else if (!vertex && coordinates)
            (*coordinates)[static_cast<int>(id)] = {x, y};
    }
    return true;
}

} // namespace

bool ReadCoordinates(const std::string& studyPath, Coordinates& coordinates, std::string& error) {
    return ReadDrawing(studyPath, &coordinates, nullptr, error);
}

bool ReadPipeVertices(const std::string& studyPath, PipeVertices& vertices, std::string& error) {
    return ReadDrawing(studyPath, nullptr, &vertices, error);
}

bool WriteCoordinates(const std::string& studyPath, const Coordinates& coordinates,
                      const PipeVertices& vertices, std::string& error, files::WriteMode mode) {
    const std::string path = CoordinatesPath(studyPath);
    const bool none = coordinates.empty() && vertices.empty();
    if (none && mode == files::WriteMode::CreateNew)
        return true;
    if (none) {
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
            error = path + ": " + std::strerror(errno);
            return false;
        }
        return true;
    }
    std::string text = "# Qx node coordinates: node X Y\n";
    for (const auto& [node, xy] : coordinates)
        text += FormatC("%d %.15g %.15g\n", node, xy.first, xy.second);
    if (!vertices.empty())
        text += "# Qx pipe vertices: v pipe X Y, from the pipe's first node to its second\n";
    for (const auto& [pipe, points] : vertices)
        for (const auto& [x, y] : points)
            text += FormatC("%c %d %.15g %.15g\n", kVertexMark, pipe, x, y);
    return files::WriteWholeFile(path, text, mode, error);
}

} // namespace qx::exchange
