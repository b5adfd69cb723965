// The two reports: the sizing report at the end of a sizing run, the characteristic report
// at the end of a characteristic run. Each is the whole content of the results file.
#include "report/report_helpers.h"
#include "report/texts.h"
#include "study/strings.h"

namespace qx {

int CQxDoc7::WriteSizingReport(std::FILE* file, double z) {
    WriteProgress(Text(IDS_REPORT_PRINTING), false);
    if (!WriteReportHeader(file) || !WritePriceTable(file) || !WriteCharacteristicTables(file) ||
        !WriteSizingTables(file, z) || !WriteBillOfQuantities(file) ||
        !report::FlushReport(*this, file))
        return 0;
    WriteProgress(Text(IDS_REPORT_PRINTING_OK), true);
    return 1;
}

int CQxDoc7::WriteCharacteristicReport(std::FILE* file) {
    WriteProgress(Text(IDS_REPORT_PRINTING), false);
    if (!WriteReportHeader(file) || !WritePriceTable(file) || !WriteCharacteristicTables(file) ||
        !report::FlushReport(*this, file))
        return 0;
    WriteProgress(Text(IDS_REPORT_PRINTING_OK), true);
    return 1;
}

} // namespace qx
