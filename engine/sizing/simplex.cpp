// The tree Simplex: pricing passes with pivots while a candidate profits, then the release
// of a binding end, until neither finds anything.
#include "engine/sizing/steps.h"
#include "engine/sizing/texts.h"
#include "support/support.h"
#include "text/c_locale.h"

namespace qx {

int CQxDoc7::RunSimplex() {
    // The pricing's cost lines take the place of the step's line while it runs; at the end
    // the step's OK line takes theirs and the final cost follows it.
    WriteProgress(Text(IDS_SIMPLEX), false);
    sizing::SolverState& s = Solver();
    s.ForgetAll(); // a new start
    for (;;) {
        if (sizing::AbortRequested(*this))
            return 0;
        double profit = sizing::Price(*this, s);
        while (profit > sizing::kProfitThreshold) {
            if (sizing::AbortRequested(*this))
                return 0;
            sizing::Direction(*this, s);
            PivotEntering();
            profit = sizing::Price(*this, s);
        }
        if (!sizing::Release(*this, s))
            break;
    }
    WriteProgress(Text(IDS_SIMPLEX_OK), true);
    WriteProgress(FormatC(Text(IDS_COST_LINE), Commas(m_dCost)).c_str(), false);
    return 1;
}

} // namespace qx
