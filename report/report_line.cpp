// One line of the report: a format of the program's string table, formatted in the "C"
// locale and written with CR LF line ends.
//
// The report file is 8-bit text with CR LF line ends whatever the platform does with text
// streams, so the line ends are made here: every "\n" the formatted text holds (the
// format's own and any inside an argument) is written as "\r\n". The run drivers may open
// the file in binary mode ("wb"); nothing else translates.
#include <cstdarg>
#include <string>

#include "report/report_helpers.h"
#include "study/strings.h"
#include "text/c_locale.h"

namespace qx {

namespace {

// The bytes of a formatted line as they go to the file.
void AppendWithCrLf(const std::string& text, std::string& out) {
    out.clear();
    out.reserve(text.size() + 8);
    for (const char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
}

} // namespace

int CQxDoc7::WriteReportLine(std::FILE* file, int id, ...) {
    // The formatted line grows as needed: a study path may be far longer than the widest
    // fixed line, and a cut path would be a wrong report.
    va_list args;
    va_start(args, id);
    const std::string line = FormatCV(Text(id), args);
    va_end(args);

    std::string bytes;
    AppendWithCrLf(line, bytes);
    const size_t written = bytes.empty() ? 0 : std::fwrite(bytes.data(), 1, bytes.size(), file);
    if (written != bytes.size() || std::ferror(file))
        return report::WriteFailed(*this);
    return 1;
}

} // namespace qx
