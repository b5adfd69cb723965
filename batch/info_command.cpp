// qxbatch info STUDY: what the study holds once opened as the program opens it.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "batch/commands.h"
#include "batch/study_session.h"

namespace qx::batch {

int RunInfo(const Arguments& args) {
    StudySession session;
    if (!session.Open(args["STUDY"]))
        return kExitUnusable;
    const CQxDoc& doc = session.doc;
    std::printf("Description: %s\n", Out(doc.m_strDescription).c_str());
    std::printf("Flow mode: %s\n", doc.IsProbabilistic() ? "probabilistic" : "cumulative");
    std::printf("Diameters: %zu\n", doc.m_diameters.size());
    std::printf("Pipes: %zu\n", doc.m_tubes.size());
    std::printf("Nodes: %zu\n", doc.m_nodes.size());
    std::printf("Node list:");
    for (int32_t n : doc.m_nodeList)
        std::printf(" %d", n);
    std::printf("\n");
    if (!session.errors.lines.empty()) {
        std::printf("Errors:\n");
        for (const std::string& line : session.errors.lines)
            std::printf("%s\n", Out(line).c_str());
    }
    return session.errors.lines.empty() ? kExitSuccess : kExitFailed;
}

} // namespace qx::batch
