/*
 * Turns catalogue rows into size and class labels, and orders row indexes while the catalogue
 * itself stays unmoved; labels and order both take the size from NominalSize.
 */
#include "study/pipe_kinds.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "text/c_locale.h"

namespace qx {

namespace {

constexpr double kMetresPerBar = 10; // as the trade names the classes

double RatingOrder(const tagDiam& d) {
    // Infinity puts a row without a rating after the finite ratings of its size.
    return d.rating > 0 ? d.rating : std::numeric_limits<double>::infinity();
}

} // namespace

bool HasClasses(const std::vector<tagDiam>& catalogue) {
    return std::any_of(catalogue.begin(), catalogue.end(),
                       [](const tagDiam& d) { return d.nominal > 0 || d.rating > 0; });
}

std::string MillimetreText(double metres) {
    const double mm = metres * 1000;
    // A deviation one decimal would barely show is dropped: 110.04 mm gives "110", 96.8 mm gives
    // "96.8".
    return std::fabs(mm - std::round(mm)) < 0.05 ? FormatC("%.0f", mm) : FormatC("%.1f", mm);
}

std::string ClassText(const tagDiam& d) {
    // %g drops trailing zeros, so 160 m gives "PN16".
    return d.rating > 0 ? FormatC("PN%g", d.rating / kMetresPerBar) : std::string();
}

std::string SizeAndClassText(const tagDiam& d) {
    const std::string size = MillimetreText(NominalSize(d)), rating = ClassText(d);
    return rating.empty() ? size : size + ' ' + rating;
}

std::vector<size_t> RowsBySizeAndClass(const std::vector<tagDiam>& catalogue) {
    std::vector<size_t> rows(catalogue.size());
    std::iota(rows.begin(), rows.end(), size_t{0});
    if (!HasClasses(catalogue))
        return rows;
    std::stable_sort(rows.begin(), rows.end(), [&catalogue](size_t a, size_t b) {
        const tagDiam &x = catalogue[a], &y = catalogue[b];
        // Compared exactly, as a tolerance could break the strict weak ordering the sort requires;
        // 0.11 and 0.11001 stay apart though both print "110".
        if (NominalSize(x) != NominalSize(y))
            return NominalSize(x) < NominalSize(y);
        return RatingOrder(x) < RatingOrder(y);
    });
    return rows;
}

} // namespace qx
