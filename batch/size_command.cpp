// qxbatch size STUDY [--elevation Z] [--output FILE] [--constrain-offending] [--pipes-csv FILE]
// [--nodes-csv FILE]: the optimal sizing for a tank elevation, as the program's command runs
// it after the network check; the report, and the design as CSV.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "batch/commands.h"
#include "batch/design_output.h"
#include "batch/report_output.h"
#include "batch/study_session.h"
#include "batch/texts.h"

namespace qx::batch {

int RunSize(const Arguments& args) {
    const std::string& path = args["STUDY"];
    const std::string& output = args.Text("output");
    const std::optional<double> elevation = args.Number("elevation");
    const bool constrain = args.Has("constrain-offending");

    StudySession session;
    session.ui.constrainOffending = constrain;
    double z = 0;
    if (const int status = session.OpenForSizing(path, elevation, z))
        return status;
    CQxDoc& doc = session.doc;
    const int ok = doc.SizeNetwork(z);
    session.PrintLog();

    const std::vector<tagCheckNode>& offending = session.ui.offendingNodes;
    session.PrintOffendingNodes(constrain);
    if (constrain && !offending.empty() && doc.IsModified()) {
        // The nodes the user ticked are constraints now: the study keeps them.
        if (!doc.OnSaveDocument(path)) {
            const int error = doc.LastFileError();
            std::fputs(SayFormat(IDS_QB_CANNOT_SAVE, path.c_str(), error ? ": " : "",
                                 error ? std::strerror(error) : "", offending.size())
                           .c_str(),
                       stderr);
            return kExitUnusable;
        }
        std::fputs(SayFormat(IDS_QB_SAVED_CONSTRAINED, path.c_str(), offending.size()).c_str(),
                   stderr);
        return kExitFailed;
    }
    if (!ok)
        return kExitFailed;

    if (const int status = SendReport(doc.m_strResultsFile, output))
        return status;
    return SendDesignCsv(args, doc);
}

} // namespace qx::batch
