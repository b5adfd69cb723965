// One sizing run for a tank elevation, under the floating-point fault guard.
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/sizing/steps.h"
#include "engine/sizing/texts.h"
#include "text/c_locale.h"
#include "text/codepage.h"

namespace qx {

namespace sizing {

namespace {

// A results file that cannot be opened ends the run with a progress line and an error line.
bool ResultsFileUnusable(CQxDoc7& doc, const std::string& path) {
    const std::string text = FormatC(Text(IDS_RESULTS_FILE_UNUSABLE), Utf8ToCp1253(path).c_str());
    doc.WriteProgress(text.c_str(), false);
    doc.ReportError(kResultsFileError, text.c_str());
    return false;
}

} // namespace

bool WriteResultsFile(CQxDoc7& doc, const std::function<int(std::FILE*)>& write) {
    // A fault noted since the last checkpoint ends the run before any report is written.
    ThrowPendingFault();
    const std::string& path = doc.m_strResultsFile;
    if (path.empty())
        return ResultsFileUnusable(doc, path);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return ResultsFileUnusable(doc, path);
    std::FILE* file = flock(fd, LOCK_EX | LOCK_NB) == 0 ? fdopen(fd, "wb") : nullptr;
    if (!file) {
        ::close(fd);
        return ResultsFileUnusable(doc, path);
    }
    const int written = write(file);
    const bool closed = std::fclose(file) == 0;
    if (written && closed)
        return true;
    CQxDoc7::TruncateFile(path);
    return false;
}

} // namespace sizing

int CQxDoc7::RunSizing(double z) {
    ClearErrorList();
    return UnderFaultGuard(*this, kEngineFaultCode, [&] {
        return OnMemoryFault(*this, kEngineFaultCode, [&] {
            if (!OptimalSizing(z) || !ComputeNodeHeads(z, -1, -1) || !CheckIntermediateNodes())
                return 0;
            if (m_dMinPipeLength > 0 && (!CorrectPipeLengths() ||
                                         !ComputeNodeHeads(z, IDS_HEADS_AGAIN, IDS_HEADS_AGAIN_OK)))
                return 0;
            if (!sizing::WriteResultsFile(
                    *this, [&](std::FILE* file) { return WriteSizingReport(file, z); }))
                return 0;
            m_dDesignElevation = z;
            return 1;
        });
    });
}

} // namespace qx
