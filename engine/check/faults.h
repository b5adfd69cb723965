// The engines' common endings: an abort asked for by the user, memory running out and a
// floating-point fault, each with its progress line and error line.
#pragma once

#include <new>

#include "except/except.h"
#include "study/qxdoc.h"
#include "study/strings.h"

namespace qx {

// True, after the line "Διακοπή υπολογισμού", when the user has asked to abort. The engines'
// poll is also the checkpoint of the fault guard: a floating-point fault pending since the
// last poll is thrown from here.
inline bool AbortRequested(CQxDoc2& doc) {
    ThrowPendingFault();
    if (!doc.PumpMessages())
        return false;
    doc.WriteProgress(Text(IDS_ABORT), false);
    return true;
}

// The result of work(); when memory runs out, the line "Λάθος μνήμης", the same text as an
// error line with code, and 0.
template <class Work> int OnMemoryFault(CQxDoc2& doc, ErrorCode code, Work&& work) {
    try {
        return work();
    } catch (const std::bad_alloc&) {
        doc.WriteProgress(Text(IDS_OUT_OF_MEMORY), false);
        doc.ReportError(code, ErrorText(code));
        return 0;
    }
}

// The result of work() run under the floating-point fault guard. A fault ends it (at the
// fault, or at the next checkpoint: AbortRequested or the end of work): once the guard is
// gone (the trap state is the caller's again), the fault's text (at most 512 characters)
// becomes a progress line and, when code is not 0, an error line with code; the result is
// then 0.
template <class Work> int UnderFaultGuard(CQxDoc2& doc, int code, Work&& work) {
    char text[512] = "";
    {
        C87 guard(SetFaultTranslator(QxFaultTranslator));
        try {
            const int result = work();
            ThrowPendingFault();
            return result;
        } catch (CExcept* e) {
            e->GetErrorMessage(text, sizeof text);
            e->Delete();
        }
    }
    doc.WriteProgress(text, false);
    if (code != 0)
        doc.ReportError(code, text);
    return 0;
}

} // namespace qx
