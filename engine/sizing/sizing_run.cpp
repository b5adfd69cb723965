// One sizing run for a tank elevation, under the floating-point fault guard.
#include <cstdio>
#include <fcntl.h>
#include <new>
#include <sys/file.h>
#include <unistd.h>

#include "engine/sizing/steps.h"
#include "except/except.h"

namespace qx {

namespace sizing {

std::FILE* OpenResultsFile(const std::string& path) {
    if (path.empty())
        return nullptr;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return nullptr;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return nullptr;
    }
    std::FILE* file = fdopen(fd, "wb");
    if (!file)
        ::close(fd);
    return file;
}

} // namespace sizing

int CQxDoc7::RunSizing(double z) {
    ClearErrorList();
    C87 guard(SetFaultTranslator(QxFaultTranslator));
    try {
        if (!ComputeAvailableHeads(z) || !PrepareSimplex() || !RunSimplex() ||
            !ComputeNodeHeads(z, -1, -1) || !CheckIntermediateNodes())
            return 0;
        if (m_dMinPipeLength > 0 && (!CorrectPipeLengths() || !ComputeNodeHeads(z, 2059, 2060)))
            return 0;
        std::FILE* file = sizing::OpenResultsFile(m_strResultsFile);
        if (!file)
            return 0;
        const int written = WriteSizingReport(file, z);
        const bool closed = std::fclose(file) == 0;
        if (!written || !closed) {
            // No partial report stays behind.
            TruncateFile(m_strResultsFile);
            return 0;
        }
        return 1;
    } catch (CExcept* e) {
        char text[512];
        e->GetErrorMessage(text, sizeof text);
        e->Delete();
        WriteProgress(text, false);
        ReportError(701, text);
        return 0;
    } catch (const std::bad_alloc&) {
        WriteProgress(Text(2022), false);
        ReportError(701, Text(2022));
        return 0;
    }
}

} // namespace qx
