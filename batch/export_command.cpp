// qxbatch export STUDY NETWORK.inp [--elevation Z]: the design sized at Z as an EPANET
// network, for simulation.
#include <cstdio>
#include <string>
#include <string_view>

#include "batch/commands.h"
#include "batch/study_session.h"
#include "exchange/epanet.h"
#include "study/strings.h"
#include "text/c_locale.h"

namespace qx::batch {

namespace {

constexpr char kUsage[] = "usage: qxbatch export STUDY NETWORK.inp [--elevation Z]\n";

} // namespace

int RunExport(std::span<char*> args) {
    std::string path, network;
    double elevation = 0;
    bool hasElevation = false, wrong = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view a(args[i]);
        if (a == "--elevation" && i + 1 < args.size()) {
            char* end = nullptr;
            elevation = StrtodC(args[++i], &end);
            hasElevation = true;
            wrong = wrong || end == args[i] || *end != '\0';
        } else if (!a.starts_with("-") && path.empty()) {
            path = a;
        } else if (!a.starts_with("-") && network.empty()) {
            network = a;
        } else {
            wrong = true;
        }
    }
    if (path.empty() || network.empty() || wrong) {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }

    StudySession session;
    if (!session.Open(path))
        return 2;
    CQxDoc& doc = session.doc;
    if (!doc.HasAllTables()) {
        session.PrintLog();
        std::fprintf(stderr, "qxbatch: %s: the study has no usable %s\n", path.c_str(),
                     doc.m_diameters.empty() ? "diameter table"
                     : doc.m_tubes.empty()   ? "pipe table"
                                             : "node table");
        return 2;
    }
    if (!doc.m_bDataOK) {
        session.PrintLog();
        std::fprintf(stderr, "qxbatch: %s: the network check did not pass\n", path.c_str());
        return 1;
    }
    const double lowest = doc.MinimumTankElevation();
    const double z = hasElevation ? elevation : doc.DefaultTankElevation();
    if (z < lowest) {
        session.PrintLog();
        std::fprintf(stderr, "%s",
                     FormatC("qxbatch: a tank at %g m cannot serve every network end: the "
                             "lowest tank elevation for this network is %.3f m\n",
                             z, lowest)
                         .c_str());
        return 2;
    }
    const int ok = session.ui.RunProcess(ProcessKind::Sizing, FormatC(Text(2052), z),
                                         doc.m_pProcessDlg, [&doc, z] { return doc.RunSizing(z); });
    session.PrintLog();
    if (!ok)
        return 1;
    if (!session.ui.offendingNodes.empty())
        std::fprintf(stderr,
                     "qxbatch: %zu intermediate nodes fall short of their minimum pressure "
                     "(qxbatch size lists them)\n",
                     session.ui.offendingNodes.size());

    std::string error;
    if (!exchange::ExportDesign(doc, z, network, error)) {
        std::fprintf(stderr, "qxbatch: %s\n", error.c_str());
        return 2;
    }
    std::printf("%s: the design for a tank elevation of %.3f m\n", network.c_str(), z);
    return 0;
}

} // namespace qx::batch
