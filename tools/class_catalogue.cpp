/*
 * Builds test catalogues and writes them as CSV. PressureClasses crosses sizes with ratings,
 * ThreeClassRatings derives three such ratings from a study's static heads, and WriteCatalogueCsv
 * turns the metres of the rows into millimetres.
 */
#include "tools/class_catalogue.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "study/pipe_kinds.h"
#include "study/qxdoc.h"
#include "support/limits.h"
#include "text/c_locale.h"

namespace qx::tools {

namespace {

constexpr double kWallShare = 0.04; // of the bore, per class
constexpr double kDearer = 0.3;     // of the cost, per class

double Cents(double value) {
    return std::round(value * 100) / 100;
}

} // namespace

std::vector<tagDiam> PressureClasses(const std::vector<tagDiam>& sizes,
                                     const std::vector<double>& ratings) {
    std::vector<tagDiam> rows;
    for (const tagDiam& size : sizes)
        for (size_t k = 0; k < ratings.size(); ++k) {
            tagDiam row = size;
            row.nominal = size.diameter;
            row.rating = ratings[k];
            // Bore and cost follow the position k in ratings, not the rating's value. For k = 2 a
            // 0.1 m size costing 10 gets a bore of 0.092 m and a cost of 16.
            row.diameter = size.diameter * (1 - kWallShare * static_cast<double>(k));
            row.cost = Cents(size.cost * (1 + kDearer * static_cast<double>(k)));
            // A raised cost may land near another row's, so all earlier rows are compared again
            // after each step. Rows already added keep their costs.
            for (bool close = true; close;) {
                close = std::any_of(rows.begin(), rows.end(), [&](const tagDiam& other) {
                    return std::fabs(other.cost - row.cost) < limits::kCostGap;
                });
                if (close)
                    row.cost = Cents(row.cost + limits::kCostGap);
            }
            rows.push_back(row);
        }
    // Stable, so rows of equal bore stay in the order they were made.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const tagDiam& a, const tagDiam& b) { return a.diameter < b.diameter; });
    return rows;
}

std::vector<double> ThreeClassRatings(const CQxDoc5& doc, double z, double margin) {
    std::vector<double> heads;
    for (size_t l = 0; l < doc.m_tubes.size(); ++l)
        heads.push_back(doc.StaticHead(l, z));
    std::sort(heads.begin(), heads.end());
    // Must come before the lambda and back(): with no heads, size() - 1 would wrap round.
    if (heads.empty())
        return {};
    // Integer division picks the index: 7 sorted heads give 6 * 1 / 3 = 2 and 6 * 2 / 3 = 4.
    const auto at = [&](size_t share) { return heads[(heads.size() - 1) * share / 3]; };
    return {std::round(at(1)), std::round(at(2)), std::round(heads.back() + margin)};
}

bool WriteCatalogueCsv(const std::string& path, const std::vector<tagDiam>& rows,
                       sizing::FrictionLaw law) {
    const bool hw = law == sizing::FrictionLaw::HazenWilliams;
    const bool classes = HasClasses(rows);
    std::string text =
        std::string("diameter_mm,cost_eur_per_m,min_velocity_m_s,max_velocity_m_s,") +
        (hw ? "hazen_williams_c" : "roughness_mm") +
        (classes ? ",nominal_mm,pressure_rating_m" : "") + "\n";
    for (const tagDiam& d : rows) {
        // 17 significant digits let a double be read back exactly.
        text += FormatC("%.17g,%.17g,%.17g,%.17g,%.12g", d.diameter * 1000, d.cost, d.minVelocity,
                        d.maxVelocity, d.roughness * 1000);
        // A row without the value still gets its comma, so the columns stay aligned.
        if (classes)
            text += d.nominal > 0 ? FormatC(",%.17g", d.nominal * 1000) : std::string(",");
        if (classes)
            text += d.rating > 0 ? FormatC(",%.17g", d.rating) : std::string(",");
        text += "\n";
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // fclose comes first so that the file is closed even after a short write; its result also
    // reports buffered data that could not be written.
    return std::fclose(file) == 0 && written;
}

} // namespace qx::tools
