// qxbatch export STUDY NETWORK.inp [--elevation Z] [--pipes-csv FILE] [--nodes-csv FILE]: the
// design sized at Z as an EPANET network, for simulation, and as CSV.
#include <cstdio>
#include <optional>
#include <string>

#include "batch/commands.h"
#include "batch/console_output.h"
#include "batch/design_output.h"
#include "batch/study_session.h"
#include "batch/texts.h"
#include "engine/sizing/texts.h"
#include "exchange/epanet.h"
#include "study/strings.h"
#include "text/c_locale.h"

namespace qx::batch {

int RunExport(const Arguments& args) {
    const std::string& path = args["STUDY"];
    const std::string& network = args["NETWORK.inp"];
    const std::optional<double> elevation = args.Number("elevation");

    StudySession session;
    double z = 0;
    if (const int status = session.OpenForSizing(path, elevation, z))
        return status;
    CQxDoc& doc = session.doc;
    const int ok = session.ui.RunProcess(ProcessKind::Sizing, FormatC(Text(IDS_SIZING_CAPTION), z),
                                         doc.m_pProcessDlg, [&doc, z] { return doc.RunSizing(z); });
    session.PrintLog();
    if (!ok)
        return kExitFailed;
    session.NoteOffendingNodes();

    std::string error;
    if (!exchange::ExportDesign(doc, network, error)) {
        std::fprintf(stderr, "qxbatch: %s\n", error.c_str());
        return kExitUnusable;
    }
    if (const int status = SendDesignCsv(args, doc))
        return status;
    // Standard output may be the network itself or a CSV file.
    if (!Quiet())
        PrintTo(network == "-" || DesignCsvToStandardOutput(args) ? stderr : stdout, "%s",
                SayFormat(IDS_QB_EXPORTED,
                          network == "-" ? Say(IDS_QB_STANDARD_OUTPUT).c_str() : network.c_str(), z)
                    .c_str());
    return kExitSuccess;
}

} // namespace qx::batch
