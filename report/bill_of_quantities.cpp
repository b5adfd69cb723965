// The bill of quantities: the length and cost of pipe of every catalogue diameter, and its
// share of the network's length.
#include <string>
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

    const std::vector<int32_t> rowOf = report::FirstRowOfCandidates(*this);
    double totalCost = 0;
    double totalPercentage = 0;
    for (const tagDiam& d : m_diameters) {
        if (report::Aborted(*this))
            return 0;
        // Each pipe's length built with d: the basic value of its first candidate of
        // exactly that diameter.
        double length = 0;
        for (size_t l = 0; l < m_tubes.size(); ++l) {
            if (report::Aborted(*this))
                return 0;
            const report::CandidateRange range = report::CandidatesOf(*this, l);
            for (int32_t v = range.first; v < range.last; ++v) {
                if (m_candidates[static_cast<size_t>(v)].diameter != d.diameter)
                    continue;
                const int32_t row = rowOf[static_cast<size_t>(v)];
                if (row >= 0)
                    length += m_basicValues[static_cast<size_t>(row)];
                break;
            }
        }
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
