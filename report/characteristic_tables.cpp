// The network characteristic: one line per point, with the present-worth cost when the
// economic data are in use, and why the curve stopped where pressure classes ended it.
#include <string>

#include "report/report_helpers.h"
#include "report/texts.h"
#include "support/support.h"

namespace qx {

int CQxDoc7::WriteCharacteristicTables(std::FILE* file) {
    if (m_characteristic.empty())
        return 1;
    const bool economic = m_bEconomic != 0;
    if (!WriteReportLine(file, IDS_REPORT_CHARACTERISTIC_TITLE) ||
        !WriteReportLine(file, economic ? IDS_REPORT_CHARACTERISTIC_HEADINGS_PW
                                        : IDS_REPORT_CHARACTERISTIC_HEADINGS) ||
        !WriteReportLine(file, economic ? IDS_REPORT_CHARACTERISTIC_UNITS_PW
                                        : IDS_REPORT_CHARACTERISTIC_UNITS))
        return 0;
    for (const tagHarEpik& point : m_characteristic) {
        if (report::Aborted(*this))
            return 0;
        // Commas hands out one static buffer: the first amount is copied before the second.
        const std::string cost = Commas(point.cost);
        const int written =
            economic ? WriteReportLine(file, IDS_REPORT_CHARACTERISTIC_POINT_PW, point.elevation,
                                       cost.c_str(), Commas(point.presentWorthCost))
                     : WriteReportLine(file, IDS_REPORT_CHARACTERISTIC_POINT, point.elevation,
                                       cost.c_str());
        if (!written)
            return 0;
    }
    return WriteCharacteristicEnd(file);
}

int CQxDoc7::WriteCharacteristicEnd(std::FILE* file) {
    if (!m_characteristicEnd)
        return 1;
    const CharacteristicEnd& end = *m_characteristicEnd;
    switch (end.why) {
    case CharacteristicStop::NoClassLeft:
        return WriteReportLine(file, IDS_REPORT_CHARACTERISTIC_NO_CLASS, end.elevation,
                               static_cast<int>(end.pipe + 1), end.highestRating);
    case CharacteristicStop::EndsShort:
        return WriteReportLine(file, IDS_REPORT_CHARACTERISTIC_ENDS_SHORT, end.elevation);
    }
    return 0;
}

} // namespace qx
