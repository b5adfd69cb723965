// A calculation in progress, as the document sees it: the processing dialog the engines
// report to. The graphical program's dialogs implement it; so do the console and the tests.
#pragma once

namespace qx {

class CProcessRun {
public:
    virtual ~CProcessRun() = default;

    // Shows one progress line (single-byte code page). replaceLast: the line replaces the
    // last one shown instead of being added.
    virtual void OutputLine(const char* text, bool replaceLast) = 0;

    // Lets the user interface handle what is pending (painting, the Abort button, Escape);
    // true once the user has asked to abort the run. The request is consumed. It is called
    // from inside the engines' fault guard: an implementation that runs user-interface code
    // masks the floating-point traps around it (CTrapsMasked).
    virtual bool PumpMessages() = 0;
};

} // namespace qx
