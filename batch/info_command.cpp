// qxbatch info STUDY: what the study holds once opened as the program opens it.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "batch/commands.h"
#include "batch/console_output.h"
#include "batch/study_session.h"
#include "batch/texts.h"

namespace qx::batch {

// Error lines in the session don't stop the listing: the study is described in full, the lines
// follow, and they alone turn the exit status from success to kExitFailed. kExitUnusable is for a
// study that does not open.
int RunInfo(const Arguments& args) {
    StudySession session;
    if (!session.Open(args["STUDY"]))
        return kExitUnusable;
    const CQxDoc& doc = session.doc;
    WriteOut(SayFormat(IDS_QB_DESCRIPTION, Out(doc.m_strDescription).c_str()));
    WriteOut(
        SayFormat(IDS_QB_FLOW_MODE,
                  Say(doc.IsProbabilistic() ? IDS_QB_PROBABILISTIC : IDS_QB_CUMULATIVE).c_str()));
    WriteOut(SayFormat(IDS_QB_DIAMETERS, doc.m_diameters.size()));
    WriteOut(SayFormat(IDS_QB_PIPES, doc.m_tubes.size()));
    WriteOut(SayFormat(IDS_QB_NODES, doc.m_nodes.size()));
    WriteOut(Say(IDS_QB_NODE_LIST));
    // The numbers share one line, which is ended after the loop.
    for (int32_t n : doc.m_nodeList)
        PrintOut(" %d", n);
    PrintOut("\n");
    if (!session.errors.lines.empty()) {
        WriteOut(Say(IDS_QB_ERRORS));
        // The line is an argument, not the format, so a percent sign in it prints as it is.
        for (const std::string& line : session.errors.lines)
            PrintOut("%s\n", Out(line).c_str());
    }
    return session.errors.lines.empty() ? kExitSuccess : kExitFailed;
}

} // namespace qx::batch
