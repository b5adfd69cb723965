// The optimal sizing: one line per pipe with its one or two segments, the network's cost,
// and one line per node with its grade-line level and pressures.
#include <numbers>
#include <vector>

#include "report/report_helpers.h"
#include "report/texts.h"
#include "support/support.h"

namespace qx {

int CQxDoc7::WriteSizingTables(std::FILE* file, double z) {
    if (!WriteReportLine(file, IDS_REPORT_SIZING_TITLE, z) ||
        !WriteReportLine(file, IDS_REPORT_PIPE_HEADINGS) ||
        !WriteReportLine(file, IDS_REPORT_PIPE_UNITS))
        return 0;

    const std::vector<int32_t> rowOf = report::FirstRowOfCandidates(*this);
    for (size_t l = 0; l < m_tubes.size(); ++l) {
        if (report::Aborted(*this))
            return 0;
        const tagTube& tube = m_tubes[l];
        if (!WriteReportLine(file, IDS_REPORT_PIPE_ROW, static_cast<int>(l + 1), tube.firstNode,
                             tube.secondNode, tube.flow * 1000.0))
            return 0;
        for (const report::BuiltSegment& s : report::BuiltSegments(*this, rowOf, l)) {
            const double d = m_candidates[static_cast<size_t>(s.candidate)].diameter;
            const double velocity = 4.0 * tube.flow / (std::numbers::pi * d * d);
            if (!WriteReportLine(file, IDS_REPORT_PIPE_SEGMENT, d * 1000.0, s.length, velocity))
                return 0;
        }
    }

    if (!WriteReportLine(file, IDS_REPORT_TOTAL_COST, Commas(m_dCost)) ||
        !WriteReportLine(file, IDS_REPORT_NODE_HEADINGS) ||
        !WriteReportLine(file, IDS_REPORT_NODE_UNITS))
        return 0;

    // The nodes other than node 1 by ascending number.
    const bool cumulative = m_nFlowMode == 0;
    for (const int32_t n : NodesByNumber()) {
        if (report::Aborted(*this))
            return 0;
        const tagNode& node = report::NodeRecord(*this, n);
        const double available = node.computedHead - node.ground;
        const double staticHead = z - node.ground;
        const int written =
            cumulative
                ? WriteReportLine(file, IDS_REPORT_NODE_ROW_CUMULATIVE, n, node.demand * 1000.0,
                                  node.computedHead, node.minPressure, node.ground, available,
                                  staticHead)
                : WriteReportLine(file, IDS_REPORT_NODE_ROW_PROBABILISTIC, n, node.computedHead,
                                  node.minPressure, node.ground, available, staticHead);
        if (!written)
            return 0;
    }
    return 1;
}

} // namespace qx
