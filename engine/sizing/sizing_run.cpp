// One sizing run for a tank elevation, under the floating-point fault guard.
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/sizing/steps.h"
#include "engine/sizing/texts.h"
#include "support/support.h"
#include "text/c_locale.h"
#include "text/codepage.h"

namespace qx {

namespace sizing {

namespace {

// A results file that cannot be opened ends the run with a progress line and an error line.
bool ResultsFileUnusable(CQxDoc7& doc, const std::string& path) {
    const std::string text = FormatC(ErrorText(ERR_RESULTS_FILE), Utf8ToCp1253(path).c_str());
    doc.WriteProgress(text.c_str(), false);
    doc.ReportError(ERR_RESULTS_FILE, text.c_str());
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

int CQxDoc7::SizeDesign(double z, bool offerNodes) {
    if (!OptimalSizing(z) || !ComputeNodeHeads(z, -1, -1) ||
        (offerNodes && !CheckIntermediateNodes()))
        return 0;
    return m_dMinPipeLength <= 0 ||
           (CorrectPipeLengths() && ComputeNodeHeads(z, IDS_HEADS_AGAIN, IDS_HEADS_AGAIN_OK));
}

int CQxDoc7::RunSizing(double z) {
    ClearErrorList();
    return UnderFaultGuard(*this, ERR_ENGINE_FAULT, [&] {
        return OnMemoryFault(*this, ERR_ENGINE_FAULT, [&] {
            if (!SizeDesign(z, true))
                return 0;
            // The report reads the design; a report that could not be written takes it along.
            m_design = MakeDesign(z);
            if (!sizing::WriteResultsFile(
                    *this, [&](std::FILE* file) { return WriteSizingReport(file, z); })) {
                m_design.reset();
                return 0;
            }
            return 1;
        });
    });
}

int CQxDoc7::RestoreReportedDesign() {
    const double z = *m_dReportedElevation;
    const std::string cost = m_strReportedCost;
    // Quietly: outside a processing dialog no line is written and no abort asked for; a fault
    // or a lack of memory leaves no error line.
    const int made = UnderFaultGuard(*this, 0, [&] {
        try {
            if (!SizeDesign(z, false))
                return 0;
            m_design = MakeDesign(z);
            return 1;
        } catch (const std::bad_alloc&) {
            return 0;
        }
    });
    m_dReportedElevation.reset();
    if (made && cost != Commas(m_design->cost))
        m_design.reset(); // not the design the text reports
    return m_design ? 1 : 0;
}

} // namespace qx
