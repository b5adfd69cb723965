// The operation on demand as the program runs it: on the last sizing's design, in its
// processing dialog with a progress line and Abort, under the floating-point fault guard; the
// figures kept with the design they read.
#include <algorithm>

#include "engine/check/faults.h"
#include "engine/sizing/texts.h"
#include "exchange/files.h"
#include "study/qxdoc.h"
#include "text/c_locale.h"
#include "text/codepage.h"

namespace qx {

namespace {

// The progress line is written again this many times over a run.
constexpr int64_t kProgressSteps = 100;

} // namespace

// The figures are handed out only while they belong to the current design, otherwise the result is
// null. Exact equality of the elevations is meant: Prepare copied the value from the design
// without computing on it.
const operation::Result* CQxDoc7::CurrentOperation() const {
    const sizing::Design* design = CurrentDesign();
    return m_operation && design && design->changeCount == m_operation->changeCount &&
                   design->elevation == m_operation->elevation
               ? &*m_operation
               : nullptr;
}

int CQxDoc7::RunOperation(operation::Result& result) {
    WriteProgress(Text(IDS_OPERATION), false);
    const int64_t total = result.plan.Count();
    // A run of 1000 configurations reports every 10. Below 100 the quotient is 0, and the max
    // makes it 1 so that the remainder taken with it below is defined.
    const int64_t step = std::max<int64_t>(1, total / kProgressSteps);
    const int done = UnderFaultGuard(*this, ERR_ENGINE_FAULT, [&] {
        return OnMemoryFault(*this, ERR_ENGINE_FAULT, [&] {
            result.analysis = operation::Analyse(
                result.network, result.plan, [&](int64_t configurations, int64_t of) {
                    if (configurations % step == 0 || configurations == of)
                        WriteProgress(FormatC(Text(IDS_OPERATION_PROGRESS),
                                              static_cast<int>(configurations),
                                              static_cast<int>(of))
                                          .c_str(),
                                      configurations > step);
                    // Abort is asked for after every configuration, not only at a progress step.
                    // Even after the last one it leaves the analysis incomplete.
                    return !AbortRequested(*this);
                });
            // An analysis that was stopped counts as not done. A plan of no configurations
            // completes at once and counts as done.
            return result.analysis.complete ? 1 : 0;
        });
    });
    if (done)
        WriteProgress(Text(IDS_OPERATION_OK), false);
    return done;
}

void CQxDoc7::OnOperation() {
    // Nothing starts without a user interface or while a processing dialog is up.
    if (!m_pStudyUi || m_pProcessDlg)
        return;
    const sizing::Design* design = SizedDesign();
    if (!design)
        return;
    // The dialog works on a copy, so cancelling it leaves the last request as it was.
    OperationRequest request = m_lastOperation;
    if (!m_pStudyUi->AskOperation(request, IsProbabilistic()))
        return;
    // Kept before the files are read, so the next dialog starts from these choices even when this
    // run is refused.
    m_lastOperation = request;
    // InputFiles only points to these strings, so they have to live until Prepare returns.
    std::string discharges, configurations, error;
    operation::InputFiles files;
    const bool read = (request.dischargesFile.empty() ||
                       exchange::ReadWholeFile(request.dischargesFile, discharges, error)) &&
                      (request.plan.draw != operation::Draw::Given ||
                       exchange::ReadWholeFile(request.configurationsFile, configurations, error));
    // Prepare takes a non-null pointer as a file given, even with empty bytes, so it is set only
    // when a file was named. The configurations' pointer can be set regardless, as only a Given
    // plan reads it.
    if (!request.dischargesFile.empty()) {
        files.discharges = &discharges;
        files.dischargesName = request.dischargesFile;
    }
    files.configurations = &configurations;
    files.configurationsName = request.configurationsFile;
    operation::Result result;
    // Prepare is skipped after a failed read, so error still holds the reason from reading.
    if (!read || !operation::Prepare(*this, *design, request.plan, files, result, error)) {
        m_pStudyUi->ShowMessage(FormatC(Text(IDS_OPERATION_REFUSED), Utf8ToCp1253(error).c_str()));
        return;
    }
    const int ran = m_pStudyUi->RunProcess(ProcessKind::Operation, Text(IDS_OPERATION_CAPTION),
                                           m_pProcessDlg, [&] { return RunOperation(result); });
    if (!ran)
        return; // the figures of an earlier analysis stay
    // The new figures are stored before the view is told, so what it reads then is already the new
    // analysis.
    m_operation = std::move(result);
    if (m_pOperationView)
        m_pOperationView->DesignChanged();
    ShowOperationText();
}

} // namespace qx
