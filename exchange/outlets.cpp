/*
 * Finds the junctions whose grade line in the current design falls short of the minimum pressure
 * level in the study's node model, and turns that list into a report. ShortOutlets stores the head
 * and level it compared, and ShortOutletsText prints these stored values without going back to the
 * document.
 */
#include "exchange/outlets.h"

#include "engine/sizing/design.h"
#include "exchange/texts.h"
#include "study/qxdoc.h"
#include "text/c_locale.h"

namespace qx::exchange {

std::vector<ShortOutlet> ShortOutlets(const CQxDoc& doc) {
    std::vector<ShortOutlet> found;
    const sizing::Design* design = doc.CurrentDesign();
    // Without a current design the result is empty, just as when no junction falls short, so a
    // caller that must tell the two apart has to look for the design itself.
    if (!design)
        return found;
    for (const auto& [number, demand] : doc.m_names.demands) {
        const sizing::DesignNode* node = design->Node(number);
        const auto model = doc.m_nodes.find(number);
        // The negated comparison drops zero, negative and NaN demands alike. A number that the
        // design or the node model does not know is passed over, so an empty result says nothing
        // about such junctions.
        if (!(demand > 0) || !node || model == doc.m_nodes.end())
            continue;
        // FallsShort applies the allowed shortfall, while the values kept are the plain ones, so
        // the text later shows the full gap and not just the part beyond the allowance.
        if (sizing::FallsShort(node->head, model->second.minPressure))
            found.push_back({number, node->head, model->second.minPressure});
    }
    return found;
}

std::string ShortOutletsText(const std::vector<ShortOutlet>& shortOutlets,
                             const StudyNames& names) {
    // The heading is written even for an empty list, with a count of 0. The limit it quotes is
    // sizing::kPressureShortfall.
    std::string text =
        SayFormat(IDX_SHORT_OUTLETS, shortOutlets.size(), sizing::kPressureShortfall);
    // The last argument is the shortfall itself: a head of 41.5 m against a level of 45 m is
    // reported as 3.50 m short.
    for (const ShortOutlet& s : shortOutlets)
        text += SayFormat(IDX_SHORT_OUTLET, names.NodeLabel(s.node).c_str(), s.head, s.minPressure,
                          s.minPressure - s.head);
    return text;
}

} // namespace qx::exchange
