// qxbatch check STUDY [--candidates]: the network check as it runs after a study is opened.
#include <cstdio>
#include <string>

#include "batch/commands.h"
#include "batch/console_output.h"
#include "batch/study_session.h"
#include "batch/texts.h"
#include "text/c_locale.h"

namespace qx::batch {

namespace {

// Only the network check's own results are listed: m_candidateStart and m_candidates are read as
// they stand, so RunCheck calls this after the check has passed.
void PrintCandidates(const CQxDoc& doc) {
    WriteOut(Say(IDS_QB_CANDIDATES));
    // Pipe i owns the entries from m_candidateStart[i] up to, but not including,
    // m_candidateStart[i + 1], so n pipes need n + 1 starts. With starts 0, 3, 5 the second pipe
    // has entries 3 and 4; with no starts nothing is listed.
    for (size_t i = 0; i + 1 < doc.m_candidateStart.size() && i < doc.m_tubes.size(); ++i) {
        const tagTube& t = doc.m_tubes[i];
        WriteOut(SayFormat(IDS_QB_CANDIDATE_PIPE, static_cast<int>(i + 1), t.firstNode,
                           t.secondNode, t.flow * 1000));
        for (int32_t v = doc.m_candidateStart[i]; v < doc.m_candidateStart[i + 1]; ++v) {
            const tagDiaCFloss& c = doc.m_candidates[static_cast<size_t>(v)];
            PrintOut(
                "%s",
                FormatC("  %8.1f %12.2f %.9g\n", c.diameter * 1000, c.cost, c.unitLoss).c_str());
        }
    }
}

} // namespace

int RunCheck(const Arguments& args) {
    const std::string& path = args["STUDY"];
    const bool candidates = args.Has("candidates");
    StudySession session;
    if (!session.Open(path))
        return kExitUnusable;
    const CQxDoc& doc = session.doc;
    for (const std::string& line : session.ui.log)
        PrintOut("%s\n", Out(line).c_str());
    if (!session.errors.lines.empty()) {
        WriteOut(Say(IDS_QB_ERRORS));
        for (const std::string& line : session.errors.lines)
            PrintOut("%s\n", Out(line).c_str());
    }
    // The log and error lines are out by now, so a study without all its tables still shows what
    // was reported on opening it.
    if (!doc.HasAllTables()) {
        WriteOut(SayFormat(IDS_QB_CHECK_DID_NOT_RUN, MissingTableName(doc).c_str()));
        return kExitFailed;
    }
    WriteOut(SayFormat(IDS_QB_NETWORK_CHECK,
                       Say(doc.m_bDataOK ? IDS_QB_PASSED : IDS_QB_FAILED).c_str()));
    // A failed check lists no candidates, even when they were asked for.
    if (candidates && doc.m_bDataOK)
        PrintCandidates(doc);
    return doc.m_bDataOK ? kExitSuccess : kExitFailed;
}

} // namespace qx::batch
