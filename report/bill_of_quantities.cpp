// The bill of quantities: the length and cost of pipe of every catalogue diameter, and its
// share of the network's length.
#include <algorithm>
#include <vector>

#include "report/report_helpers.h"
#include "report/texts.h"
#include "support/support.h"

namespace qx {

int CQxDoc7::WriteBillOfQuantities(std::FILE* file) {
    if (!WriteReportLine(file, IDS_REPORT_BILL_TITLE) ||
        !WriteReportLine(file, IDS_REPORT_BILL_HEADINGS))
        return 0;

    double totalLength = 0;
    for (const tagTube& tube : m_tubes)
        totalLength += tube.length;

    const sizing::Design* design = CurrentDesign();
    if (!design)
        return 0;
    // Each pipe's length built with each catalogue row (its first segment of the row), added
    // up row by row in the order of the pipes, in one pass over them.
    std::vector<double> lengths(m_diameters.size(), 0.0);
    for (const sizing::DesignPipe& pipe : design->pipes) {
        for (size_t i = 0; i < pipe.segments.size(); ++i) {
            const sizing::DesignSegment& s = pipe.segments[i];
            const size_t row = static_cast<size_t>(s.catalogueRow);
            const auto earlier = [&](const sizing::DesignSegment& e) {
                return e.catalogueRow == s.catalogueRow;
            };
            if (s.catalogueRow >= 0 && row < lengths.size() &&
                std::none_of(pipe.segments.begin(), pipe.segments.begin() + static_cast<long>(i),
                             earlier))
                lengths[row] += s.length;
        }
    }
    double totalCost = 0;
    double totalPercentage = 0;
    for (size_t row = 0; row < m_diameters.size(); ++row) {
        if (report::Aborted(*this))
            return 0;
        // The user may abort at every pipe of every row, as when the rows were summed in turn.
        for (size_t pipe = 0; pipe < design->pipes.size(); ++pipe)
            if (report::Aborted(*this))
                return 0;
        const tagDiam& d = m_diameters[row];
        const double length = lengths[row];
        if (length == 0)
            continue;
        const double cost = length * d.cost;
        const double percentage = length / totalLength * 100.0;
        if (!WriteReportLine(file, IDS_REPORT_BILL_ROW, d.diameter * 1000.0, length, Commas(cost),
                             percentage))
            return 0;
        totalCost += cost;
        totalPercentage += percentage;
    }
    return WriteReportLine(file, IDS_REPORT_BILL_TOTALS, totalLength, Commas(totalCost),
                           totalPercentage);
}

} // namespace qx
