// The catalogue with its prices, the calculation assumptions and the economic data.
#include "report/report_helpers.h"
#include "report/texts.h"
#include "study/pipe_kinds.h"
#include "support/support.h"

namespace qx {

namespace {

// The economic items in the order of m_economic: the text of each.
constexpr int kEconomicLines[CQxDoc4::kEconomicItems] = {
    IDS_REPORT_ECONOMIC_ITEM1,  IDS_REPORT_ECONOMIC_ITEM2,  IDS_REPORT_ECONOMIC_ITEM3,
    IDS_REPORT_ECONOMIC_ITEM4,  IDS_REPORT_ECONOMIC_ITEM5,  IDS_REPORT_ECONOMIC_ITEM6,
    IDS_REPORT_ECONOMIC_ITEM7,  IDS_REPORT_ECONOMIC_ITEM8,  IDS_REPORT_ECONOMIC_ITEM9,
    IDS_REPORT_ECONOMIC_ITEM10, IDS_REPORT_ECONOMIC_ITEM11, IDS_REPORT_ECONOMIC_ITEM12,
    IDS_REPORT_ECONOMIC_ITEM13, IDS_REPORT_ECONOMIC_ITEM14,
};
// Counted from zero, so 6 is IDS_REPORT_ECONOMIC_ITEM7, the one item whose format takes a string
// (%16s) and not a number (%16.8g). If the items are reordered, this index must move with that
// format, or a double would be read as a pointer.
constexpr int kStructuralCostItem = 6; // printed as money
// Also counted from zero: 7 is IDS_REPORT_ECONOMIC_ITEM8.
constexpr int kPowerCostItem = 7;      // the first item under the power-cost heading

} // namespace

// Returns 1 when the section is complete and 0 at the first line that fails, which makes the
// calling report stop as well.
int CQxDoc7::WritePriceTable(std::FILE* file) {
    const bool hw = UsesHazenWilliams(), classes = HasClasses(m_diameters);
    // With classes each line ends in the row's nominal size and class.
    const auto classColumns = [&](int id, auto... args) {
        // Without classes this is true and writes nothing, so the && chains below carry on. The
        // arguments go on to a variadic function, so their types must be exactly those the format
        // expects.
        return !classes || WriteReportLine(file, id, args...);
    };
    // The class formats have no line break of their own, so each must directly follow the line it
    // extends.
    if (!WriteReportLine(file, IDS_REPORT_CATALOGUE_TITLE) ||
        !WriteReportLine(file,
                         hw ? IDS_REPORT_CATALOGUE_HEADINGS_HW : IDS_REPORT_CATALOGUE_HEADINGS) ||
        !classColumns(IDS_REPORT_CATALOGUE_CLASS_HEADINGS) ||
        !WriteReportLine(file, hw ? IDS_REPORT_CATALOGUE_UNITS_HW : IDS_REPORT_CATALOGUE_UNITS) ||
        !classColumns(IDS_REPORT_CATALOGUE_CLASS_UNITS))
        return 0;
    // Yields indexes into m_diameters, so the printed order may differ from the stored one.
    for (const size_t row : RowsBySizeAndClass(m_diameters)) {
        const tagDiam& d = m_diameters[row];
        // The factor 1000 turns metres into the millimetres of the heading: a diameter of 0.2
        // prints as 200. The string from ClassText lives until the whole condition is evaluated,
        // so its c_str() is still valid while the line is written.
        if (!WriteReportLine(file, IDS_REPORT_CATALOGUE_ROW, d.diameter * 1000.0, d.cost,
                             d.minVelocity, d.maxVelocity, d.roughness * 1000.0) ||
            !classColumns(IDS_REPORT_CATALOGUE_CLASS_ROW, NominalSize(d) * 1000.0,
                          ClassText(d).c_str()))
            return 0;
    }

    // A viscosity of zero or less counts as not given, and the report then shows the default.
    const double viscosity = m_dViscosity > 0 ? m_dViscosity : kDefaultViscosity;
    if (!WriteReportLine(file, IDS_REPORT_ASSUMPTIONS_TITLE) ||
        !WriteReportLine(file, hw ? IDS_REPORT_FRICTION_LAW_HW : IDS_REPORT_FRICTION_LAW) ||
        !WriteReportLine(file, IDS_REPORT_VISCOSITY, viscosity) ||
        !WriteReportLine(file, IDS_REPORT_LOCAL_LOSSES, m_dLossIncrease))
        return 0;

    // Leaving out the economic data is a success: a 0 here would end the whole report.
    if (!m_bEconomic)
        return 1;
    if (!WriteReportLine(file, IDS_REPORT_ECONOMIC_TITLE))
        return 0;
    for (int item = 0; item < kEconomicItems; ++item) {
        // Written just before item 7, so the heading stands between the structural cost and the
        // first item of the power-cost formula.
        if (item == kPowerCostItem && !WriteReportLine(file, IDS_REPORT_ECONOMIC_POWER_COST))
            return 0;
        const double value = m_economic[static_cast<size_t>(item)];
        const int written = item == kStructuralCostItem
                                ? WriteReportLine(file, kEconomicLines[item], Commas(value))
                                : WriteReportLine(file, kEconomicLines[item], value);
        if (!written)
            return 0;
    }
    return 1;
}

} // namespace qx
