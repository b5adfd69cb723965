// Progress lines, the abort test and error lines of a running calculation.
#include "study/qxdoc.h"
#include "text/c_locale.h"
#include "text/codepage.h"
#include "text/errors.h"
#include "text/own_ids.h"

namespace qx {

namespace {

enum class Named { Nothing, Pipe, Node };

// What the number-th whole number of an error's text after its code names.
Named NumberNames(ErrorNumbers numbers, size_t number) {
    switch (numbers) {
    case ErrorNumbers::None:
        break;
    case ErrorNumbers::Pipe:
    case ErrorNumbers::PipeNode:
    case ErrorNumbers::PipeNodes:
        if (number == 0)
            return Named::Pipe;
        if (number == 1 && numbers != ErrorNumbers::Pipe)
            return Named::Node;
        if (number == 2 && numbers == ErrorNumbers::PipeNodes)
            return Named::Node;
        break;
    case ErrorNumbers::Node:
        if (number == 0)
            return Named::Node;
        break;
    }
    return Named::Nothing;
}

} // namespace

void CQxDoc2::WriteProgress(const char* text, bool replaceLast) {
    if (m_pProcessDlg)
        m_pProcessDlg->OutputLine(text, replaceLast);
}

bool CQxDoc2::PumpMessages() {
    if (!m_pProcessDlg)
        return false;
    // A dialog that runs the user interface's own code here masks the engines' fault traps
    // around it itself; a console's poll runs none and costs nothing.
    return m_pProcessDlg->PumpMessages();
}

void CQxDoc6::ReportError(int code, const char* text) {
    if (!m_pErrorView)
        return;
    const std::string line = FormatC("%d: %s", code, text);
    m_pErrorView->AddNamedLine(line.c_str(), WithOwnIdsOfError(code, Cp1253ToUtf8(line)));
}

std::string CQxDoc6::WithOwnIdsOfError(int code, const std::string& line) const {
    const ErrorRecord* error = FindError(code);
    if (!error || error->numbers == ErrorNumbers::None || m_names.Empty())
        return line;
    // The line's first number is its code.
    return WithOwnIds(line, [&](size_t number, long value) {
        const Named named = number == 0 ? Named::Nothing : NumberNames(error->numbers, number - 1);
        const std::string* id = nullptr;
        if (named == Named::Node) {
            id = m_names.NodeId(static_cast<int32_t>(value));
        } else if (named == Named::Pipe) {
            const auto pipes = EnteredPipeNodes();
            if (value >= 1 && value <= static_cast<long>(pipes.size()))
                id = m_names.PipeId(pipes[static_cast<size_t>(value - 1)].first,
                                    pipes[static_cast<size_t>(value - 1)].second);
        }
        return id ? *id : std::string();
    });
}

void CQxDoc6::ClearErrorList() {
    if (m_pErrorView)
        m_pErrorView->Clear();
}

} // namespace qx
