// The network the operation analysis walks: the tree from the tank, every pipe's segments as
// the design built them with their roughness and velocity limit, and the hydrants with their
// discharges.
#include <algorithm>
#include <cmath>

#include "engine/check/friction.h"
#include "engine/check/tank_links.h"
#include "engine/operation/operation.h"
#include "engine/sizing/design.h"
#include "exchange/csv.h"
#include "study/qxdoc.h"
#include "text/c_locale.h"

namespace qx::operation {

namespace {

constexpr char kDischargeHeader[] = "node,discharge_l_s";
constexpr double kMaxDischarge = 10000; // l/s, as a study's demand cell

// Every segment of the design's pipe with what its catalogue row tells of it.
bool ReadPipe(const CQxDoc7& doc, const sizing::DesignPipe& designed, Pipe& pipe) {
    // Segments that are not shown are kept too, only marked: PipeLoss adds up the loss of every
    // segment, while the velocities are taken on the shown ones alone.
    const std::vector<sizing::DesignSegment> shown = designed.ShownSegments();
    for (const sizing::DesignSegment& s : designed.segments) {
        // The row is a 0-based index into the catalogue, checked before it is used. One segment
        // without a valid row refuses the whole pipe.
        if (s.catalogueRow < 0 || static_cast<size_t>(s.catalogueRow) >= doc.m_diameters.size())
            return false;
        const tagDiam& row = doc.m_diameters[static_cast<size_t>(s.catalogueRow)];
        const bool isShown = std::any_of(shown.begin(), shown.end(),
                                         [&](const auto& x) { return x.candidate == s.candidate; });
        // The roughness, or under Hazen-Williams the coefficient C.
        const double roughness = doc.UsesHazenWilliams() ? HazenWilliamsC(row) : row.roughness;
        pipe.segments.push_back({s.diameter, s.length, roughness, row.maxVelocity, isShown});
    }
    return !pipe.segments.empty();
}

} // namespace

Discharges StudyDemands(const CQxDoc7& doc) {
    Discharges discharges;
    if (doc.IsProbabilistic())
        return discharges;
    // Node 1 is the tank, which BuildNetwork refuses as a hydrant, so a demand recorded there is
    // passed over here.
    for (const auto& [node, record] : doc.m_nodes)
        if (node != 1 && record.demand > 0)
            discharges.emplace(node, record.demand);
    return discharges;
}

bool ParseDischargeFile(const std::string& bytes, const std::string& name, Discharges& discharges,
                        std::string& error) {
    discharges.clear();
    exchange::CsvLines lines(bytes, name);
    if (!lines.Header(kDischargeHeader, error))
        return false;
    // Every node read is noted with its line, even one with discharge 0 that never enters
    // discharges, so a second line for it is still refused.
    std::map<int32_t, int> lineOf;
    std::vector<std::string> fields;
    while (lines.Next(fields)) {
        const auto fail = [&](const std::string& message) {
            error = lines.Fault(message);
            discharges.clear();
            return false;
        };
        double node = 0, discharge = 0;
        if (fields.size() != 2)
            return fail("a line holds a node number and its discharge in l/s");
        // The whole-number and range tests come before the cast to int32_t: 12.5 differs from its
        // floor, and 1 is the tank.
        if (!exchange::DecimalNumber(fields[0], node) || node != std::floor(node) || node < 2 ||
            node > 99999)
            return fail(FormatC("\"%s\" is not the number of a node other than the tank",
                                fields[0].c_str()));
        // Written as a negated "within range" so that a value that is not a number is refused too.
        if (!exchange::DecimalNumber(fields[1], discharge) ||
            !(discharge >= 0 && discharge <= kMaxDischarge))
            return fail(FormatC("the discharge \"%s\" is not a number from 0 to %g l/s",
                                fields[1].c_str(), kMaxDischarge));
        const auto n = static_cast<int32_t>(node);
        if (const auto [first, added] = lineOf.emplace(n, lines.Line()); !added)
            return fail(FormatC("node %d has its discharge on line %d already", n, first->second));
        // A discharge of 0 is accepted but makes no hydrant. The file's l/s become m3/s: 2.5 is
        // kept as 0.0025.
        if (discharge > 0)
            discharges[n] = discharge / 1000;
    }
    return true;
}

double Network::PipeLoss(size_t k, double flow) const {
    // Neither friction formula is called without flow. Colebrook's friction factor has no value at
    // a Reynolds number of 0.
    if (flow == 0)
        return 0;
    double loss = 0;
    // The same flow passes through every segment in series, so their losses add up. What
    // s.roughness means follows the study's law, as ReadPipe stored it, and has to agree with law
    // here.
    for (const Segment& s : pipes[k].segments)
        loss += s.length *
                (law == sizing::FrictionLaw::HazenWilliams
                     ? HazenWilliamsUnitLoss(flow, s.diameter, s.roughness, lossIncrease)
                     : ColebrookUnitLoss(flow, s.diameter, s.roughness, viscosity, lossIncrease));
    return loss;
}

int Network::HydrantOf(int32_t node) const {
    // The binary search needs hydrants in ascending node number. It stops at the first node not
    // below the one sought, hence the comparison after it: among nodes 3, 7 and 9, looking for 5
    // stops at 7 and gives -1, while 7 gives index 1.
    const auto at =
        std::lower_bound(hydrants.begin(), hydrants.end(), node,
                         [](const Hydrant& h, int32_t value) { return h.node < value; });
    return at != hydrants.end() && at->node == node ? static_cast<int>(at - hydrants.begin()) : -1;
}

bool BuildNetwork(const CQxDoc7& doc, const sizing::Design& design, const Discharges& discharges,
                  Network& network, std::string& error) {
    network = Network();
    const size_t pipes = doc.m_tubes.size();
    // A tree has one node more than it has pipes. The design's pipes are matched to the table by
    // index below, so their number has to agree as well.
    if (pipes == 0 || design.pipes.size() != pipes || doc.m_nodeList.size() != pipes + 1) {
        error = "the design does not match the study's network: size it again";
        return false;
    }
    network.elevation = design.elevation;
    network.viscosity = doc.KinematicViscosity();
    network.lossIncrease = doc.m_dLossIncrease;
    network.law = doc.m_frictionLaw;
    const TankLinks links(doc.m_tubes, doc.m_nodeList);
    network.nodes.resize(doc.m_nodeList.size());
    network.nodes[0].number = doc.m_nodeList[0];
    // Place 0 is the tank and keeps its parent and pipe of -1, so walks over the tree start at
    // place 1.
    for (size_t i = 1; i < doc.m_nodeList.size(); ++i) {
        Node& n = network.nodes[i];
        n.number = doc.m_nodeList[i];
        n.pipe = links.PipeAt(static_cast<int>(i));
        n.parent = links.UpstreamAt(static_cast<int>(i));
        // GradeLine casts both to size_t and indexes with them unchecked, so a negative one must
        // not get past this point.
        if (n.pipe < 0 || n.parent < 0) {
            error = "the study's pipes and node list disagree: check it again";
            return false;
        }
        // A node without a record keeps ground and minimum level 0.
        if (const auto record = doc.m_nodes.find(n.number); record != doc.m_nodes.end()) {
            n.ground = record->second.ground;
            n.minLevel = record->second.minPressure;
        }
        // Only the pipes leaving the tank count towards its flow, whatever the sign of their flow:
        // 0.03 and -0.02 m3/s make 0.05.
        if (n.parent == 0)
            network.designFlow += std::fabs(design.pipes[static_cast<size_t>(n.pipe)].flow);
    }
    network.pipes.resize(pipes);
    for (size_t k = 0; k < pipes; ++k) {
        network.pipes[k].row = static_cast<int32_t>(k + 1);
        if (!ReadPipe(doc, design.pipes[k], network.pipes[k])) {
            error = FormatC("pipe %zu has no segment of the catalogue in the design: size it "
                            "again",
                            k + 1);
            return false;
        }
    }
    // Discharges is a map and runs in ascending node number, which gives hydrants the order
    // HydrantOf searches by.
    for (const auto& [node, discharge] : discharges) {
        const int place = links.Position(node);
        if (place <= 0) {
            error = place == 0 ? "the tank (node 1) cannot be a hydrant"
                               : FormatC("node %d is no node of the network", node);
            return false;
        }
        if (discharge > 0)
            network.hydrants.push_back({node, place, discharge});
    }
    return true;
}

// The steps build on each other: the discharges decide which nodes are hydrants, BuildNetwork
// gives the hydrants their indexes, and only then can the number to open be checked and the given
// configurations be turned into indexes. On failure result may be partly filled, so the caller
// drops it.
bool Prepare(const CQxDoc7& doc, const sizing::Design& design, const ConfigurationPlan& plan,
             const InputFiles& files, Result& result, std::string& error) {
    result = Result();
    result.plan = plan;
    // The change count and the tank's elevation mark which design the figures belong to.
    // CurrentOperation compares both before it hands the figures out.
    result.changeCount = design.changeCount;
    result.elevation = design.elevation;
    Discharges discharges;
    // A discharge file replaces the study's demands altogether; the two are not merged.
    if (files.discharges) {
        if (!ParseDischargeFile(*files.discharges, files.dischargesName, discharges, error))
            return false;
    } else if (doc.IsProbabilistic()) {
        error = "a probabilistic study gives no node demands: give the hydrants' discharges "
                "with a discharge file (node,discharge_l_s)";
        return false;
    } else {
        discharges = StudyDemands(doc);
    }
    if (!BuildNetwork(doc, design, discharges, result.network, error))
        return false;
    const size_t hydrants = result.network.hydrants.size();
    // A negative count becomes a huge size_t in the cast and is refused here too.
    if (plan.draw == Draw::OpenCount && static_cast<size_t>(plan.openCount) > hydrants) {
        error = FormatC("%d hydrants to open in each configuration: the network has %zu",
                        plan.openCount, hydrants);
        return false;
    }
    // The configurations go into the result's own copy of the plan, the one the analysis later
    // runs. Without a file the text is empty, which parses to no configuration at all and not to
    // an error.
    if (plan.draw == Draw::Given &&
        !ParseOpenFile(files.configurations ? *files.configurations : std::string(),
                       files.configurationsName, result.network, result.plan.given, error))
        return false;
    return true;
}

} // namespace qx::operation
