// qxbatch size STUDY [--elevation Z] [--output FILE] [--constrain-offending]: the optimal
// sizing for a tank elevation, as the program's command runs it after the network check.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "batch/commands.h"
#include "batch/report_output.h"
#include "batch/study_session.h"
#include "text/c_locale.h"

namespace qx::batch {

namespace {

constexpr char kUsage[] =
    "usage: qxbatch size STUDY [--elevation Z] [--output FILE] [--constrain-offending]\n";

} // namespace

int RunSize(std::span<char*> args) {
    std::string path, output;
    std::optional<double> elevation;
    bool constrain = false, wrong = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view a(args[i]);
        if (a == "--elevation" && i + 1 < args.size()) {
            char* end = nullptr;
            elevation = StrtodC(args[++i], &end);
            wrong = wrong || end == args[i] || *end != '\0' || !std::isfinite(*elevation);
        } else if (a == "--output" && i + 1 < args.size()) {
            output = args[++i];
        } else if (a == "--constrain-offending") {
            constrain = true;
        } else if (path.empty() && !a.starts_with("-")) {
            path = a;
        } else {
            wrong = true;
        }
    }
    if (path.empty() || wrong) {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }

    StudySession session;
    session.ui.constrainOffending = constrain;
    double z = 0;
    if (const int status = session.OpenForSizing(path, elevation, z))
        return status;
    CQxDoc& doc = session.doc;
    const int ok = doc.SizeNetwork(z);
    session.PrintLog();

    const std::vector<tagCheckNode>& offending = session.ui.offendingNodes;
    if (!offending.empty()) {
        std::fprintf(stderr, "Intermediate nodes below their minimum pressure (%s):\n",
                     constrain ? "all made constraints" : "left as they are");
        for (const tagCheckNode& n : offending)
            std::fprintf(stderr, "%s",
                         FormatC("  node %d: grade line %.2f m, minimum pressure %.2f m, ground "
                                 "%.2f m\n",
                                 n.node, n.computedHead, n.requiredHead, n.groundLevel)
                             .c_str());
    }
    if (constrain && !offending.empty() && doc.IsModified()) {
        // The nodes the user ticked are constraints now: the study keeps them.
        if (!doc.OnSaveDocument(path)) {
            std::fprintf(stderr, "qxbatch: %s: cannot be saved\n", path.c_str());
            return 1;
        }
        std::fprintf(stderr, "qxbatch: %s saved with %zu more constrained nodes; size it again\n",
                     path.c_str(), offending.size());
        return 1;
    }
    if (!ok)
        return 1;

    return SendReport(doc.m_strResultsFile, output);
}

} // namespace qx::batch
