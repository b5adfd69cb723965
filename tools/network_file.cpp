/*
 * Generates a large tree in memory and writes it as an EPANET input file and a catalogue CSV. The
 * model holds the flow each pipe carries, so Demands first turns those back into what each node
 * draws.
 */
#include "tools/network_file.h"

#include "tools/class_catalogue.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>

#include "study/qxdoc.h"
#include "text/c_locale.h"

namespace qx::tools {

namespace {

bool WriteText(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    // Closing flushes the buffer and records a failure in the stream, so the test below covers
    // opening, writing and closing.
    file.close();
    return static_cast<bool>(file);
}

// The demand of every node in l/s: what its pipe from the tank brings less what its other
// pipes take on, to the nanolitre.
std::map<int32_t, double> Demands(const CQxDoc& doc) {
    std::map<int32_t, double> demand;
    for (const tagTube& t : doc.m_tubes) {
        // A node fed 5 l/s whose other pipes take on 3 is left with 2.
        demand[t.secondNode] += t.flow * 1000;
        demand[t.firstNode] -= t.flow * 1000;
    }
    // Rounding removes the residue of the subtractions; the floor at zero also clears the tank's
    // total, which is negative as it only gives.
    for (auto& [node, q] : demand)
        q = std::max(0.0, std::round(q * 1e9) / 1e9);
    return demand;
}

} // namespace

bool WriteLargeNetwork(const LargeTreeOptions& options, const std::string& inpPath,
                       const std::string& cataloguePath) {
    CQxDoc doc;
    if (!FillLargeTree(doc, options))
        return false;

    const std::map<int32_t, double> demand = Demands(doc);
    std::string text = FormatC("[TITLE]\nGenerated branched network of %zu pipes, seed %u\n\n",
                               doc.m_tubes.size(), options.seed);
    text += "[JUNCTIONS]\n";
    // Entry 0 of the node list is the tank, written below as reservoir 1.
    for (size_t i = 1; i < doc.m_nodeList.size(); ++i) {
        const int32_t n = doc.m_nodeList[i];
        const tagNode& node = doc.m_nodes.at(n);
        text += FormatC(" %d %.17g %.9f ;minimum pressure level %.17g m, constraint %d\n", n,
                        node.ground, demand.at(n), node.minPressure, node.constraint);
    }
    text += "\n[RESERVOIRS]\n 1 0\n\n[PIPES]\n";
    for (size_t k = 0; k < doc.m_tubes.size(); ++k) {
        const tagTube& t = doc.m_tubes[k];
        text += FormatC(" P%zu %d %d %.17g 100 0.01\n", k + 1, t.firstNode, t.secondNode, t.length);
    }
    text += std::string("\n[OPTIONS]\n UNITS LPS\n HEADLOSS ") +
            (doc.UsesHazenWilliams() ? "H-W" : "D-W") + "\n\n[END]\n";
    // The catalogue goes first: if it fails, the network file is not touched.
    return WriteCatalogueCsv(cataloguePath, doc.m_diameters, doc.m_frictionLaw) &&
           WriteText(inpPath, text);
}

} // namespace qx::tools
