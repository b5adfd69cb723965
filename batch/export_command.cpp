// qxbatch export STUDY NETWORK.inp [--elevation Z]: the design sized at Z as an EPANET
// network, for simulation.
#include <cstdio>
#include <optional>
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
    std::optional<double> elevation;
    bool wrong = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view a(args[i]);
        if (a == "--elevation" && i + 1 < args.size()) {
            char* end = nullptr;
            elevation = StrtodC(args[++i], &end);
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
    double z = 0;
    if (const int status = session.OpenForSizing(path, elevation, z))
        return status;
    CQxDoc& doc = session.doc;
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
