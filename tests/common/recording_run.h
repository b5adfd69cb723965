// A processing dialog for tests: its log with the dialog's replace-last rule, kept in UTF-8,
// and an abort request on demand.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/process_run.h"
#include "text/codepage.h"

namespace qx::test {

class RecordingRun : public CProcessRun {
public:
    void OutputLine(const char* text, bool replaceLast) override {
        if (replaceLast && !lines.empty())
            lines.back() = Cp1253ToUtf8(text);
        else
            lines.push_back(Cp1253ToUtf8(text));
    }
    bool PumpMessages() override {
        ++polls;
        return (abortAfter >= 0 && polls > abortAfter) || (abortWhen && abortWhen(lines));
    }

    std::vector<std::string> lines;
    int polls = 0;       // abort tests so far
    int abortAfter = -1; // the user asks to abort after this many abort tests (-1: never)
    // ... or as soon as this says so, given the lines shown so far
    std::function<bool(const std::vector<std::string>&)> abortWhen;
};

} // namespace qx::test
