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

bool WriteResultsFile(CQxDoc7& doc, const std::function<int(std::FILE*)>& write) {
    const std::string& path = doc.m_strResultsFile;
    if (path.empty())
        return false;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    std::FILE* file = flock(fd, LOCK_EX | LOCK_NB) == 0 ? fdopen(fd, "wb") : nullptr;
    if (!file) {
        ::close(fd);
        return false;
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
    C87 guard(SetFaultTranslator(QxFaultTranslator));
    try {
        if (!ComputeAvailableHeads(z) || !PrepareSimplex() || !RunSimplex() ||
            !ComputeNodeHeads(z, -1, -1) || !CheckIntermediateNodes())
            return 0;
        if (m_dMinPipeLength > 0 && (!CorrectPipeLengths() || !ComputeNodeHeads(z, 2059, 2060)))
            return 0;
        return sizing::WriteResultsFile(*this,
                                        [&](std::FILE* file) { return WriteSizingReport(file, z); })
                   ? 1
                   : 0;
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
