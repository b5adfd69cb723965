// qxbatch characteristic STUDY [--output FILE] [--csv FILE]: the network characteristic from
// the lowest feasible tank elevation, as the program's command runs it.
#include <cstdio>
#include <string>
#include <string_view>

#include "batch/commands.h"
#include "batch/report_output.h"
#include "batch/study_session.h"
#include "text/c_locale.h"

namespace qx::batch {

namespace {

constexpr char kUsage[] = "usage: qxbatch characteristic STUDY [--output FILE] [--csv FILE]\n";

// The points for plotting: elevation (m), network cost and present-worth cost (Euro).
std::string PointsCsv(const CQxDoc& doc) {
    std::string csv = "elevation_m,network_cost_eur,present_worth_cost_eur\n";
    for (const tagHarEpik& p : doc.m_characteristic)
        csv += FormatC("%.3f,%.2f,%.2f\n", p.elevation, p.cost, p.presentWorthCost);
    return csv;
}

} // namespace

int RunCharacteristic(std::span<char*> args) {
    std::string path, output, csv;
    bool wrong = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view a(args[i]);
        if ((a == "--output" || a == "--csv") && i + 1 < args.size())
            (a == "--output" ? output : csv) = args[++i];
        else if (path.empty() && !a.starts_with("-"))
            path = a;
        else
            wrong = true;
    }
    if (path.empty() || wrong) {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }
    StudySession session;
    if (const int status = session.OpenChecked(path, false))
        return status;
    CQxDoc& doc = session.doc;

    const double z = doc.MinimumTankElevation();
    const int ok = doc.TraceCharacteristic(z);
    session.PrintLog();
    if (!ok)
        return 1;

    if (const int status = SendReport(doc.m_strResultsFile, output))
        return status;
    if (!csv.empty() && !WriteBytes(csv, PointsCsv(doc))) {
        std::fprintf(stderr, "qxbatch: %s: cannot be written\n", csv.c_str());
        return 2;
    }
    return 0;
}

} // namespace qx::batch
