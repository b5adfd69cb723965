// qxbatch design NETWORK.inp --catalogue FILE [options]: an EPANET network of any size sized
// straight from its file, without a study: the network read into the model, the same check
// and sizing as a study's, the report in the program's layout and the design as export
// writes it.
#include <cstdio>
#include <optional>
#include <string>

#include "batch/commands.h"
#include "batch/console_output.h"
#include "batch/design_output.h"
#include "batch/network_options.h"
#include "batch/report_output.h"
#include "batch/study_session.h"
#include "batch/texts.h"
#include "exchange/epanet.h"
#include "exchange/outlets.h"
#include "text/c_locale.h"

namespace qx::batch {

int RunDesign(const Arguments& args) {
    const std::string& network = args["NETWORK.inp"];
    const std::optional<double> elevation = args.Number("elevation");
    exchange::ImportOptions options;
    if (!ReadNetworkOptions(args, options))
        return kExitUnusable;

    StudySession session;
    CQxDoc& doc = session.doc;
    exchange::ImportReport read;
    std::string error;
    if (!exchange::LoadDesignNetwork(network, options, doc, read, error)) {
        std::fprintf(stderr, "qxbatch: %s\n", error.c_str());
        return kExitUnusable;
    }
    PrintImportReport(read);
    doc.NewResultsFile();
    doc.CheckNetwork(false);
    if (!doc.m_bDataOK) {
        session.PrintLog();
        std::fputs(SayFormat(IDS_QB_CHECK_FAILED, network.c_str()).c_str(), stderr);
        return kExitFailed;
    }
    double z = 0;
    if (const int status = session.SizingElevation(elevation, z))
        return status;
    if (!elevation)
        Note("%s", SayFormat(IDS_QB_SIZED_AT_LOWEST, z).c_str());
    const int sized = doc.SizeNetwork(z);
    session.PrintLog();
    session.PrintOffendingNodes(false);
    if (!sized)
        return kExitFailed;
    // Every outlet served, unless the network's ends alone were asked for.
    if (options.constrain != exchange::ConstrainedJunctions::Ends) {
        const std::vector<exchange::ShortOutlet> shortOutlets = exchange::ShortOutlets(doc);
        if (!shortOutlets.empty()) {
            std::fputs(SayFormat(IDS_QB_OUTLETS_SHORT, network.c_str(),
                                 exchange::ShortOutletsText(shortOutlets, doc.m_names).c_str())
                           .c_str(),
                       stderr);
            return kExitFailed;
        }
    }
    if (const int status = SendReport(doc.m_strResultsFile, args.Text("output")))
        return status;
    // The design file, or the design on standard output after the report.
    const std::string& inp = args.Text("inp");
    std::string text;
    const bool written =
        inp.empty() ||
        (inp == "-" ? exchange::DesignText(doc, read.coordinates, read.vertices, text, error)
                    : exchange::ExportDesign(doc, read.coordinates, read.vertices, inp, error));
    if (!written) {
        std::fprintf(stderr, "qxbatch: %s\n", error.c_str());
        return kExitUnusable;
    }
    WriteOut(text);
    return SendDesignCsv(args, doc);
}

} // namespace qx::batch
