#include "exchange/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "exchange/epanet.h"
#include "study/file_paths.h"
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

bool ReadCoordinates(const std::string& studyPath, Coordinates& coordinates, std::string& error) {
    coordinates.clear();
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
        if (line.empty() || line[0] == '#')
            continue;
        char* end = nullptr;
        const long node = std::strtol(line.c_str(), &end, 10);
        const double x = StrtodC(end, &end);
        const double y = StrtodC(end, &end);
        while (*end == ' ' || *end == '\t' || *end == '\r')
            ++end;
        if (node < 1 || node > 9999 || *end != '\0') {
            coordinates.clear();
            error = FormatC("%s line %d: not \"node X Y\"", path.c_str(), number);
            return false;
        }
        coordinates[static_cast<int>(node)] = {x, y};
    }
    return true;
}

bool WriteCoordinates(const std::string& studyPath, const Coordinates& coordinates,
                      std::string& error, files::WriteMode mode) {
    const std::string path = CoordinatesPath(studyPath);
    if (coordinates.empty() && mode == files::WriteMode::CreateNew)
        return true;
    if (coordinates.empty()) {
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
            error = path + ": " + std::strerror(errno);
            return false;
        }
        return true;
    }
    std::string text = "# Qx node coordinates: node X Y\n";
    for (const auto& [node, xy] : coordinates)
        text += FormatC("%d %.15g %.15g\n", node, xy.first, xy.second);
    return files::WriteWholeFile(path, text, mode, error);
}

} // namespace qx::exchange
