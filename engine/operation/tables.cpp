// The analysis's figures as CSV text (C locale): one row per hydrant, one per configuration.
#include "engine/operation/tables.h"

#include <cmath>

#include "engine/sizing/texts.h"
#include "study/strings.h"
#include "text/c_locale.h"

namespace qx::operation {

namespace {

// A value, or an empty field where there is none.
std::string Field(const char* format, double value) {
    // Infinity and NaN both count as no value, so neither is ever printed as text into a numeric
    // column.
    return std::isfinite(value) ? FormatC(format, value) : std::string();
}

} // namespace

// Row h joins network.hydrants[h] with analysis.hydrants[h] by index alone, so both vectors must
// keep the same order and the analysis must hold an entry for every hydrant.
std::string HydrantsCsv(const Network& network, const Analysis& analysis) {
    std::string out = "node,discharge_l_s,open_count,satisfied_count,reliability,lowest_pressure_"
                      "m,mean_pressure_m,worst_relative_deficit\n";
    for (size_t h = 0; h < network.hydrants.size(); ++h) {
        const HydrantFigures& f = analysis.hydrants[h];
        // The factor 1000 turns cubic metres per second into litres: 0.0125 prints as 12.500. The
        // format ends in a comma, so whatever follows starts at the fifth field.
        out += FormatC("%d,%.3f,%lld,%lld,", network.hydrants[h].node,
                       network.hydrants[h].discharge * 1000, static_cast<long long>(f.open),
                       static_cast<long long>(f.satisfied));
        // Three commas part four empty fields, which keeps such a row at the header's eight
        // columns.
        if (f.open > 0)
            out += Field("%.4f", f.Reliability()) + ',' + Field("%.3f", f.lowestPressure) + ',' +
                   Field("%.3f", f.MeanPressure()) + ',' + Field("%.4f", f.worstDeficit);
        else
            out += ",,,";
        out += '\n';
    }
    return out;
}

std::string ConfigurationsCsv(const Analysis& analysis) {
    std::string out = "configuration,open_hydrants,flow_l_s,unsatisfied,required_elevation_m\n";
    for (size_t c = 0; c < analysis.configurations.size(); ++c) {
        const ConfigurationFigures& f = analysis.configurations[c];
        // The index is zero-based, hence c + 1.
        out += FormatC("%zu,%d,%.3f,%d,", c + 1, f.open, f.flow * 1000, f.unsatisfied) +
               Field("%.3f", f.requiredElevation) + '\n';
    }
    return out;
}

std::string HydrantsReport(const Result& result) {
    const Analysis& a = result.analysis;
    const int64_t n = static_cast<int64_t>(a.configurations.size());
    // Without configurations the share is set to 100, which avoids dividing by zero; 45 satisfied
    // of 50 gives 90.
    const double share =
        n ? 100.0 * static_cast<double>(a.Satisfied()) / static_cast<double>(n) : 100.0;
    std::string out = "\r\n" + FormatC(Text(IDS_OPERATION_TITLE), result.elevation) + "\r\n\r\n" +
                      FormatC(Text(IDS_OPERATION_SUMMARY), static_cast<int>(n), share) +
                      "\r\n\r\n" + Text(IDS_OPERATION_HEADING) + "\r\n" +
                      Text(IDS_OPERATION_UNITS) + "\r\n";
    for (size_t h = 0; h < result.network.hydrants.size(); ++h) {
        const HydrantFigures& f = a.hydrants[h];
        // These widths, 7 + 12 + 9 + 9 = 37 characters, and those below must stay in step with the
        // heading and units texts.
        out += FormatC("%7d%12.2f%9lld%9lld", result.network.hydrants[h].node,
                       result.network.hydrants[h].discharge * 1000, static_cast<long long>(f.open),
                       static_cast<long long>(f.satisfied));
        // The columns left out are the last ones, so a shorter row needs no padding. Reliability
        // is a percentage here, a fraction in the CSV: 95.0 against 0.9500.
        if (f.open > 0)
            out += FormatC("%9.1f%12.2f%12.2f", 100 * f.Reliability(), f.lowestPressure,
                           f.MeanPressure()) +
                   (std::isfinite(f.worstDeficit) ? FormatC("%15.3f", f.worstDeficit) : "");
        out += "\r\n";
    }
    return out;
}

} // namespace qx::operation
