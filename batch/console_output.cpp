/*
 * Formats printf-style text for standard output in full in memory, then passes it to WriteOut,
 * which checks the write and throws StandardOutputFailed. Standard output is buffered, so a full
 * disk may show only at the flush in FinishStandardOutput, which therefore has to run after the
 * command's last write. Notes go straight to standard error and depend on one flag held for the
 * process.
 */
#include "batch/console_output.h"
#include "batch/texts.h"

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <string>

#include "batch/commands.h"

namespace qx::batch {

namespace {

bool g_quiet = false;

std::string Formatted(const char* format, std::va_list args) {
    std::va_list again;
    // The measuring call uses up its argument list, so it works on a copy and leaves args for the
    // real formatting.
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, again);
    va_end(again);
    // vsnprintf gives a negative length when it fails; the text is then empty.
    std::string text(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    if (length > 0)
        std::vsnprintf(text.data(), text.size() + 1, format, args);
    return text;
}

} // namespace

void WriteOut(std::string_view bytes) {
    errno = 0;
    const size_t written = std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    // The stream's error flag stays set, so a write after a failed one throws too.
    if (written != bytes.size() || std::ferror(stdout))
        throw StandardOutputFailed{errno ? errno : EIO};
}

void PrintOut(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    const std::string text = Formatted(format, args);
    va_end(args);
    WriteOut(text);
}

void PrintTo(std::FILE* stream, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    const std::string text = Formatted(format, args);
    va_end(args);
    if (stream == stdout)
        WriteOut(text);
    else
        std::fputs(text.c_str(), stream);
}

void SetQuiet(bool quiet) {
    g_quiet = quiet;
}

bool Quiet() {
    return g_quiet;
}

void Note(const char* format, ...) {
    if (g_quiet)
        return;
    std::va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
}

int FinishStandardOutput(int status) {
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    if (flushed && !std::ferror(stdout))
        return status;
    if (status != kExitUnusable)
        ReportStandardOutputFailure(errno ? errno : EIO);
    return kExitUnusable;
}

void ReportStandardOutputFailure(int error) {
    std::fputs(SayFormat(IDS_QB_STANDARD_OUTPUT_FAILED, std::strerror(error)).c_str(), stderr);
}

} // namespace qx::batch
