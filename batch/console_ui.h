// The user, on the console: messages go to standard error, processing runs keep their log
// as the dialog would show it, the error view keeps its lines. Ctrl-C during a run asks the
// run to abort, as the dialog's Abort button does.
#pragma once

#include <string>
#include <vector>

#include "study/links.h"

namespace qx::batch {

// A processing log with the dialog's line rules: a replacing line takes the last line's
// place.
class ConsoleRun : public CProcessRun {
public:
    void OutputLine(const char* text, bool replaceLast) override;
    bool PumpMessages() override;

    std::vector<std::string> lines; // code page text
};

class ConsoleUi : public CStudyUi {
public:
    void ShowMessage(const std::string& text) override;
    int RunProcess(ProcessKind kind, const std::string& caption, CProcessRun*& slot,
                   const std::function<int()>& work) override;
    void AskBasicParameters(std::string& description, int32_t& flowMode) override;
    // Keeps the offered nodes; with constrainOffending ticks them all and sets their
    // constraint cells, as a user ticking every node would, else answers Cancel.
    int UserCheckNodes(int32_t probabilistic, tagCheckNode* nodes, int32_t count,
                       const StudyNames&) override;

    std::vector<std::string> messages; // code page text, as shown
    // The log of every run so far, in order, captions included.
    std::vector<std::string> log;
    bool echoMessages = true;
    bool constrainOffending = false;
    std::vector<tagCheckNode> offendingNodes; // as offered by the last question
};

class ConsoleErrorView : public CErrorViewLink {
public:
    void AddLine(const char* text) override { lines.emplace_back(text); }
    void Clear() override { lines.clear(); }

    std::vector<std::string> lines; // code page text
};

// Code-page text for the console.
std::string Out(const std::string& cp1253);

} // namespace qx::batch
