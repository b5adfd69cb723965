// qxbatch info STUDY: what the study holds once opened as the program opens it.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "batch/commands.h"
#include "batch/console_output.h"
#include "batch/study_session.h"

namespace qx::batch {

int RunInfo(const Arguments& args) {
    StudySession session;
    if (!session.Open(args["STUDY"]))
        return kExitUnusable;
    const CQxDoc& doc = session.doc;
    PrintOut("Description: %s\n", Out(doc.m_strDescription).c_str());
    PrintOut("Flow mode: %s\n", doc.IsProbabilistic() ? "probabilistic" : "cumulative");
    PrintOut("Diameters: %zu\n", doc.m_diameters.size());
    PrintOut("Pipes: %zu\n", doc.m_tubes.size());
    PrintOut("Nodes: %zu\n", doc.m_nodes.size());
    PrintOut("Node list:");
    for (int32_t n : doc.m_nodeList)
        PrintOut(" %d", n);
    PrintOut("\n");
    if (!session.errors.lines.empty()) {
        PrintOut("Errors:\n");
        for (const std::string& line : session.errors.lines)
            PrintOut("%s\n", Out(line).c_str());
    }
    return session.errors.lines.empty() ? kExitSuccess : kExitFailed;
}

} // namespace qx::batch
