// A network of any size straight into the engine's model, past the table buffers: what
// loading a study leaves in the document, built from the network as read.
#include "exchange/catalogue.h"
#include "exchange/epanet.h"
#include "exchange/network.h"
#include "exchange/study_data.h"
#include "exchange/texts.h"
#include "study/qxdoc.h"
#include "text/codepage.h"

namespace qx::exchange {

namespace {

constexpr double kFromMilli = 1000;

} // namespace

void FillDesignModel(const Network& net, const Catalogue& catalogue, bool probabilistic,
                     CQxDoc& doc) {
    doc.m_diameters.clear();
    for (const CatalogueRow& r : catalogue.rows)
        doc.m_diameters.push_back({r.diameter / kFromMilli, r.cost, r.minVelocity, r.maxVelocity,
                                   r.wall / kFromMilli, r.nominal / kFromMilli, r.rating});
    doc.SortDiameters();
    doc.m_frictionLaw = catalogue.law;
    doc.m_tubes.clear();
    doc.m_enteredFlows.clear();
    for (const NetworkPipe& p : net.pipes) {
        const double flow = probabilistic ? p.flow / kFromMilli : 0.0;
        doc.m_tubes.push_back({net.nodes[static_cast<size_t>(p.a)].number,
                               net.nodes[static_cast<size_t>(p.b)].number, p.length, flow});
        if (probabilistic)
            doc.m_enteredFlows.push_back(flow);
    }
    doc.m_nodeList.clear();
    doc.m_nodeList.reserve(net.order.size());
    for (const int i : net.order)
        doc.m_nodeList.push_back(net.nodes[static_cast<size_t>(i)].number);
    // The records in file order, which is mostly the order of their numbers, the order in
    // which the report and the design file walk them: the junctions of the tree, each with
    // its pipe towards the source.
    doc.m_nodes.clear();
    doc.m_nodes.reserve(net.order.size());
    for (size_t i = 1; i < net.nodes.size(); ++i) {
        if (net.upPipe[i] < 0)
            continue;
        const NetworkNode& n = net.nodes[i];
        tagNode node{};
        node.demand = probabilistic ? 0.0 : n.demand / kFromMilli;
        node.minPressure = n.minPressure;
        node.ground = n.ground;
        node.constraint = n.constraint;
        doc.m_nodes[n.number] = node;
    }
}

bool LoadDesignNetwork(const std::string& inpPath, const ImportOptions& options, CQxDoc& doc,
                       ImportReport& report, std::string& error) {
    if (options.cataloguePath.empty()) {
        error = Say(IDX_NO_CATALOGUE);
        return false;
    }
    Network net;
    Catalogue catalogue;
    if (!ReadNetworkFiles(inpPath, options, kModelLimits, net, report, error) ||
        !ReadCatalogue(options.cataloguePath, catalogue, error))
        return false;
    FillDesignModel(net, catalogue, options.probabilistic, doc);
    SetStudyData(net, options, inpPath, &catalogue, doc, report.notes);
    doc.m_names = std::move(report.names);
    doc.SetTitle(Utf8ToCp1253(inpPath));
    return true;
}

} // namespace qx::exchange
