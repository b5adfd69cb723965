/*
 * Plays the user's part without a dialog: messages and run logs collect in vectors, and questions
 * get a fixed answer. RunProcess installs a SIGINT handler and lends its ConsoleRun through slot
 * while work runs; the handler only sets a flag, which PumpMessages reports as a request to abort.
 * Afterwards the run's lines join the common log under their caption.
 */
#include "batch/console_ui.h"

#include <csignal>
#include <cstdio>

#include "support/support.h"
#include "text/codepage.h"

namespace qx::batch {

namespace {

volatile std::sig_atomic_t g_interrupted = 0;

void OnInterrupt(int) {
    g_interrupted = 1;
}

} // namespace

std::string Out(const std::string& cp1253) {
    return Cp1253ToUtf8(cp1253);
}

void ConsoleRun::OutputLine(const char* text, bool replaceLast) {
    if (replaceLast && !lines.empty())
        lines.back() = text;
    else
        lines.emplace_back(text);
}

bool ConsoleRun::PumpMessages() {
    if (!g_interrupted)
        return false;
    // Cleared once reported, so that one Ctrl-C is not told again at the next call.
    g_interrupted = 0;
    return true;
}

void ConsoleUi::ShowMessage(const std::string& text) {
    messages.push_back(text);
    if (echoMessages)
        std::fprintf(stderr, "%s\n", Out(text).c_str());
}

int ConsoleUi::RunProcess(ProcessKind, const std::string& caption, CProcessRun*& slot,
                          const std::function<int()>& work) {
    ConsoleRun run;
    // A Ctrl-C left over from an earlier run must not abort this one.
    g_interrupted = 0;
    struct sigaction action {
    }, previous{};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previous);
    slot = &run;
    const int result = work();
    // run is a local, so the slot is emptied before it goes out of scope.
    slot = nullptr;
    sigaction(SIGINT, &previous, nullptr);
    log.push_back(caption);
    log.insert(log.end(), run.lines.begin(), run.lines.end());
    return result;
}

int ConsoleUi::UserCheckNodes(int32_t probabilistic, tagCheckNode* nodes, int32_t count,
                              const StudyNames&) {
    offendingNodes.assign(nodes, nodes + count);
    if (!constrainOffending)
        return 0;
    for (int32_t i = 0; i < count; ++i) {
        nodes[i].ticked = 1;
        PutConstraint(nodes[i].row, probabilistic, 1);
    }
    // Copied again so that the kept nodes carry their ticks; the first copy serves the Cancel
    // answer.
    offendingNodes.assign(nodes, nodes + count);
    return 1;
}

// The console asks nothing: a new study keeps what the document gave it.
void ConsoleUi::AskBasicParameters(std::string&, int32_t&) {}

} // namespace qx::batch
