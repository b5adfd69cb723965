// The optimal sizing: one line per pipe with its one or two segments, the network's cost,
// and one line per node with its grade-line level and pressures, all of the current design.
#include "report/report_helpers.h"
#include "report/texts.h"
#include "study/pipe_kinds.h"
#include "support/support.h"

namespace qx {

namespace {

// A segment's columns: its inner diameter, or with a catalogue sold in classes the nominal
// size and the class of its row.
int WriteSegment(CQxDoc7& doc, std::FILE* file, const sizing::DesignSegment& s, bool classes) {
    const size_t row = static_cast<size_t>(s.catalogueRow);
    if (!classes || s.catalogueRow < 0 || row >= doc.m_diameters.size())
        return doc.WriteReportLine(file, IDS_REPORT_PIPE_SEGMENT, s.diameter * 1000.0, s.length,
                                   s.velocity);
    const tagDiam& d = doc.m_diameters[row];
    return doc.WriteReportLine(file, IDS_REPORT_PIPE_SEGMENT_CLASS, NominalSize(d) * 1000.0,
                               ClassText(d).c_str(), s.length, s.velocity);
}

} // namespace

int CQxDoc7::WriteSizingTables(std::FILE* file, double z) {
    const bool classes = HasClasses(m_diameters);
    if (!WriteReportLine(file, IDS_REPORT_SIZING_TITLE, z) ||
        !WriteReportLine(file,
                         classes ? IDS_REPORT_PIPE_HEADINGS_CLASSES : IDS_REPORT_PIPE_HEADINGS) ||
        !WriteReportLine(file, classes ? IDS_REPORT_PIPE_UNITS_CLASSES : IDS_REPORT_PIPE_UNITS))
        return 0;

    const sizing::Design* design = CurrentDesign();
    if (!design)
        return 0;
    for (const sizing::DesignPipe& pipe : design->pipes) {
        if (report::Aborted(*this))
            return 0;
        const int row = static_cast<int>(&pipe - design->pipes.data()) + 1;
        if (!WriteReportLine(file, IDS_REPORT_PIPE_ROW, row, pipe.firstNode, pipe.secondNode,
                             pipe.flow * 1000.0))
            return 0;
        for (const sizing::DesignSegment& s : pipe.ShownSegments())
            if (!WriteSegment(*this, file, s, classes))
                return 0;
    }

    if (!WriteReportLine(file, IDS_REPORT_TOTAL_COST, Commas(design->cost)) ||
        !WriteReportLine(file, IDS_REPORT_NODE_HEADINGS) ||
        !WriteReportLine(file, IDS_REPORT_NODE_UNITS))
        return 0;

    // The nodes other than node 1 by ascending number.
    const bool cumulative = m_nFlowMode == 0;
    for (const sizing::DesignNode& n : design->nodes) {
        if (report::Aborted(*this))
            return 0;
        const tagNode& node = report::NodeRecord(*this, n.number);
        const double staticHead = z - node.ground;
        const int written =
            cumulative ? WriteReportLine(file, IDS_REPORT_NODE_ROW_CUMULATIVE, n.number,
                                         node.demand * 1000.0, n.head, node.minPressure,
                                         node.ground, n.pressure, staticHead)
                       : WriteReportLine(file, IDS_REPORT_NODE_ROW_PROBABILISTIC, n.number, n.head,
                                         node.minPressure, node.ground, n.pressure, staticHead);
        if (!written)
            return 0;
    }
    return 1;
}

} // namespace qx
