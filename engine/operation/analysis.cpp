// Every configuration through the tree: the flows gathered from the open hydrants up to the
// tank, the grade line down from the tank, then each open hydrant's pressure, the least tank
// elevation that serves them all and the velocities against their limits.
#include <algorithm>
#include <numbers>

#include "engine/operation/operation.h"

namespace qx::operation {

void GradeLine(const Network& network, const std::vector<int>& open, std::vector<double>& flows,
               std::vector<double>& heads) {
    const size_t n = network.nodes.size();
    flows.assign(n, 0.0);
    heads.assign(n, 0.0);
    for (const int h : open) {
        const Hydrant& hydrant = network.hydrants[static_cast<size_t>(h)];
        flows[static_cast<size_t>(hydrant.place)] += hydrant.discharge;
    }
    // Each node stands after the node towards the tank: from the last one up, every flow is
    // whole when it is passed on.
    for (size_t i = n; i-- > 1;)
        flows[static_cast<size_t>(network.nodes[i].parent)] += flows[i];
    heads[0] = network.elevation;
    for (size_t i = 1; i < n; ++i) {
        const Node& node = network.nodes[i];
        heads[i] = heads[static_cast<size_t>(node.parent)] -
                   network.PipeLoss(static_cast<size_t>(node.pipe), flows[i]);
    }
}

int64_t Analysis::Satisfied() const {
    return std::count_if(configurations.begin(), configurations.end(),
                         [](const ConfigurationFigures& c) { return c.unsatisfied == 0; });
}

namespace {

// The open hydrants' figures of one configuration, into the hydrants' and its own.
void TakeHydrants(const Network& network, const std::vector<int>& open,
                  const std::vector<double>& heads, Analysis& analysis,
                  ConfigurationFigures& figures) {
    double shortest = -INFINITY; // the largest shortfall of the grade line below a minimum
    for (const int h : open) {
        const Hydrant& hydrant = network.hydrants[static_cast<size_t>(h)];
        const Node& node = network.nodes[static_cast<size_t>(hydrant.place)];
        const double head = heads[static_cast<size_t>(hydrant.place)];
        const double pressure = head - node.ground, minimum = node.minLevel - node.ground;
        HydrantFigures& f = analysis.hydrants[static_cast<size_t>(h)];
        ++f.open;
        // As the check of the intermediate nodes: a value that is not a number falls short.
        if (node.minLevel <= head + kSatisfiedTolerance)
            ++f.satisfied;
        else
            ++figures.unsatisfied;
        f.lowestPressure = std::min(f.lowestPressure, pressure);
        f.pressureSum += pressure;
        if (minimum > 0)
            f.worstDeficit = std::min(f.worstDeficit, (pressure - minimum) / minimum);
        shortest = std::max(shortest, node.minLevel - head);
    }
    figures.open = static_cast<int32_t>(open.size());
    if (!open.empty())
        figures.requiredElevation = network.elevation + shortest;
}

// Every built segment's velocity at its pipe's flow against its limit.
void TakeVelocities(const Network& network, const std::vector<double>& flows, Analysis& analysis) {
    for (size_t i = 1; i < network.nodes.size(); ++i) {
        const double q = std::fabs(flows[i]);
        if (q == 0)
            continue;
        const size_t k = static_cast<size_t>(network.nodes[i].pipe);
        PipeFigures& f = analysis.pipes[k];
        bool exceeded = false;
        for (const Segment& s : network.pipes[k].segments) {
            if (!s.shown)
                continue;
            const double v = q / (std::numbers::pi / 4 * s.diameter * s.diameter);
            f.topVelocity = std::max(f.topVelocity, v);
            if (s.maxVelocity > 0)
                f.topRatio = std::max(f.topRatio, v / s.maxVelocity);
            exceeded = exceeded || v > s.maxVelocity;
        }
        f.exceeded += exceeded ? 1 : 0;
    }
}

} // namespace

Analysis Analyse(const Network& network, const ConfigurationPlan& plan, const Progress& progress) {
    Analysis analysis;
    analysis.hydrants.resize(network.hydrants.size());
    analysis.pipes.resize(network.pipes.size());
    const int64_t total = plan.Count();
    analysis.configurations.reserve(static_cast<size_t>(std::max<int64_t>(total, 0)));
    Configurations draws(plan, network.hydrants.size());
    std::vector<int> open;
    std::vector<double> flows, heads;
    for (int64_t c = 0; c < total; ++c) {
        draws.Next(open);
        GradeLine(network, open, flows, heads);
        ConfigurationFigures figures;
        figures.flow = flows[0];
        TakeHydrants(network, open, heads, analysis, figures);
        TakeVelocities(network, flows, analysis);
        analysis.configurations.push_back(figures);
        if (progress && !progress(c + 1, total))
            return analysis;
    }
    analysis.complete = true;
    return analysis;
}

} // namespace qx::operation
