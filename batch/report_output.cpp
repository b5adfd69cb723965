/*
 * Carries a results file to a file or to the console. SendReport reads it whole, then either
 * passes the bytes unchanged to SendBytes or turns them into console text with ForConsole.
 * SendBytes also serves content that is already made, and treats the standard output name as a
 * destination of its own.
 */
#include "batch/report_output.h"

#include <cstdio>

#include "batch/commands.h"
#include "batch/console_output.h"
#include "batch/console_ui.h"
#include "batch/texts.h"
#include "framework/file_output.h"

namespace qx::batch {

bool ReadBytes(const std::string& path, std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    char buffer[8192];
    size_t n;
    // Appends to what bytes already holds, so callers pass an empty string. A zero count means
    // either the end or an error; ferror tells them apart and must be asked before the file is
    // closed.
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, n);
    const bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}

std::string ForConsole(const std::string& report) {
    std::string text;
    text.reserve(report.size());
    // Only a CR right before an LF goes: "a\r\nb\rc" becomes "a\nb\rc".
    for (size_t i = 0; i < report.size(); ++i)
        if (!(report[i] == '\r' && i + 1 < report.size() && report[i + 1] == '\n'))
            text += report[i];
    return Out(text);
}

} // namespace qx::batch

namespace qx::batch {

int SendBytes(const std::string& path, const std::string& bytes) {
    if (path == files::kStandardOutput) {
        WriteOut(bytes);
        return kExitSuccess;
    }
    std::string error;
    if (files::WriteWholeFile(path, bytes, files::WriteMode::Replace, error))
        return kExitSuccess;
    std::fprintf(stderr, "qxbatch: %s\n", error.c_str());
    return kExitUnusable;
}

int SendReport(const std::string& resultsFile, const std::string& output) {
    std::string report;
    if (!ReadBytes(resultsFile, report)) {
        std::fputs(Say(IDS_QB_RESULTS_UNREADABLE).c_str(), stderr);
        return kExitFailed;
    }
    if (!output.empty() && output != files::kStandardOutput)
        return SendBytes(output, report);
    std::string text = ForConsole(report);
    // Ends the last line for the console; an empty report stays empty.
    if (!text.empty() && text.back() != '\n')
        text += '\n';
    WriteOut(text);
    return kExitSuccess;
}

} // namespace qx::batch
