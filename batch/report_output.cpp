#include "batch/report_output.h"

#include <cstdio>

#include "batch/commands.h"
#include "batch/console_ui.h"

namespace qx::batch {

bool ReadBytes(const std::string& path, std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    char buffer[8192];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, n);
    const bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}

bool WriteBytes(const std::string& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

std::string ForConsole(const std::string& report) {
    std::string text;
    text.reserve(report.size());
    for (size_t i = 0; i < report.size(); ++i)
        if (!(report[i] == '\r' && i + 1 < report.size() && report[i + 1] == '\n'))
            text += report[i];
    return Out(text);
}

} // namespace qx::batch

namespace qx::batch {

int SendReport(const std::string& resultsFile, const std::string& output) {
    std::string report;
    if (!ReadBytes(resultsFile, report)) {
        std::fprintf(stderr, "qxbatch: the results file cannot be read\n");
        return kExitFailed;
    }
    if (output.empty() || output == "-") {
        const std::string text = ForConsole(report);
        std::fputs(text.c_str(), stdout);
        if (!text.empty() && text.back() != '\n')
            std::fputs("\n", stdout);
    } else if (!WriteBytes(output, report)) {
        std::fprintf(stderr, "qxbatch: %s: cannot be written\n", output.c_str());
        return kExitUnusable;
    }
    return kExitSuccess;
}

} // namespace qx::batch
