// qxbatch characteristic STUDY [--output FILE] [--csv FILE]: the network characteristic from
// the lowest feasible tank elevation, as the program's command runs it.
#include <cstdio>
#include <string>

#include "batch/commands.h"
#include "batch/report_output.h"
#include "batch/study_session.h"
#include "text/c_locale.h"

namespace qx::batch {

namespace {

// The points for plotting: elevation (m), network cost and present-worth cost (Euro).
std::string PointsCsv(const CQxDoc& doc) {
    std::string csv = "elevation_m,network_cost_eur,present_worth_cost_eur\n";
    for (const tagHarEpik& p : doc.m_characteristic)
        csv += FormatC("%.3f,%.2f,%.2f\n", p.elevation, p.cost, p.presentWorthCost);
    return csv;
}

} // namespace

int RunCharacteristic(const Arguments& args) {
    const std::string& path = args["STUDY"];
    const std::string& output = args.Text("output");
    const std::string& csv = args.Text("csv");
    StudySession session;
    if (const int status = session.OpenChecked(path, false))
        return status;
    CQxDoc& doc = session.doc;

    const double z = doc.MinimumTankElevation();
    const int ok = doc.TraceCharacteristic(z);
    session.PrintLog();
    if (!ok)
        return kExitFailed;

    if (const int status = SendReport(doc.m_strResultsFile, output))
        return status;
    return csv.empty() ? kExitSuccess : SendBytes(csv, PointsCsv(doc));
}

} // namespace qx::batch
