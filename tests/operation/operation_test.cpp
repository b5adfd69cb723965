// The operation analysis: a small network worked by hand (laminar flow, where the loss follows
// Hagen-Poiseuille's law in closed form), every hydrant open on cumulative studies against the
// design's own grade line, none open, given configurations on generated networks against a
// grade line computed here along each node's path, the draws of a seed, and the configuration
// files refused.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <set>

#include "engine/operation/operation.h"
#include "engine/operation/tables.h"
#include "tests/operation/operation_fixture.h"
#include "text/c_locale.h"

namespace {

using namespace qx;
using namespace qx::test;
using operation::ConfigurationPlan;
using operation::Draw;

// Tank 1 at 100 m; pipe 1-2 of 1000 m, pipes 2-3 and 2-4 of 500 m, all of 0.1 m. Hydrants at 3
// (0.05 l/s) and 4 (0.04 l/s): the Reynolds numbers stay under 2000.
constexpr double kNu = 1.0e-6, kIncrease = 10, kD = 0.1, kG = 9.806;

operation::Network HandNetwork(double minLevel3, double minLevel4) {
    operation::Network net;
    net.elevation = 100;
    net.viscosity = kNu;
    net.lossIncrease = kIncrease;
    const operation::Segment s1000{kD, 1000, 0, 1.5, true}, s500{kD, 500, 0, 1.5, true};
    net.pipes = {{1, {s1000}}, {2, {s500}}, {3, {s500}}};
    net.nodes = {
        {1, -1, -1, 0, 0}, {2, 0, 0, 60, 60}, {3, 1, 1, 50, minLevel3}, {4, 1, 2, 55, minLevel4}};
    net.hydrants = {{3, 2, 0.00005}, {4, 3, 0.00004}};
    net.designFlow = 0.00009;
    return net;
}

// Hagen-Poiseuille: the loss of a laminar flow q over length l, local losses added.
double Laminar(double q, double l) {
    return 128 * kNu * q * l / (kG * std::numbers::pi * std::pow(kD, 4)) * (1 + kIncrease / 100);
}

TEST(OperationByHand, GradeLinesPressuresAndRequiredElevations) {
    const double q3 = 0.00005, q4 = 0.00004;
    const double head3Alone = 100 - Laminar(q3, 1000) - Laminar(q3, 500);
    const double head3Both = 100 - Laminar(q3 + q4, 1000) - Laminar(q3, 500);
    const double head4Both = 100 - Laminar(q3 + q4, 1000) - Laminar(q4, 500);
    const double head4Alone = 100 - Laminar(q4, 1000) - Laminar(q4, 500);
    // Node 3 reaches its level within 0.05 m alone, not with node 4 open too.
    const double min3 = head3Alone + 0.05 - 1e-6, min4 = 70;
    const operation::Network net = HandNetwork(min3, min4);
    ConfigurationPlan plan;
    plan.draw = Draw::Given;
    plan.given = {{}, {0}, {1}, {0, 1}};
    const operation::Analysis a = operation::Analyse(net, plan);
    ASSERT_TRUE(a.complete);
    ASSERT_EQ(a.configurations.size(), 4u);

    std::vector<double> flows, heads;
    operation::GradeLine(net, {0, 1}, flows, heads);
    EXPECT_NEAR(heads[2], head3Both, 1e-9);
    EXPECT_NEAR(heads[3], head4Both, 1e-9);
    EXPECT_NEAR(heads[1], 100 - Laminar(q3 + q4, 1000), 1e-9);
    EXPECT_DOUBLE_EQ(flows[1], q3 + q4);

    const struct {
        int open, unsatisfied;
        double flow, required;
    } expected[] = {
        {0, 0, 0, NAN},
        {1, 0, q3, 100 + min3 - head3Alone},
        {1, 0, q4, 100 + min4 - head4Alone},
        {2, 1, q3 + q4, 100 + std::max(min3 - head3Both, min4 - head4Both)},
    };
    for (size_t c = 0; c < 4; ++c) {
        SCOPED_TRACE(c);
        const operation::ConfigurationFigures& f = a.configurations[c];
        EXPECT_EQ(f.open, expected[c].open);
        EXPECT_EQ(f.unsatisfied, expected[c].unsatisfied);
        EXPECT_NEAR(f.flow, expected[c].flow, 1e-15);
        if (std::isnan(expected[c].required))
            EXPECT_TRUE(std::isnan(f.requiredElevation));
        else
            EXPECT_NEAR(f.requiredElevation, expected[c].required, 1e-9);
    }
    const operation::HydrantFigures& h3 = a.hydrants[0];
    EXPECT_EQ(h3.open, 2);
    EXPECT_EQ(h3.satisfied, 1);
    EXPECT_DOUBLE_EQ(h3.Reliability(), 0.5);
    EXPECT_NEAR(h3.lowestPressure, head3Both - 50, 1e-9);
    EXPECT_NEAR(h3.MeanPressure(), (head3Alone + head3Both) / 2 - 50, 1e-9);
    const double minimum3 = min3 - 50;
    EXPECT_NEAR(h3.worstDeficit, (head3Both - 50 - minimum3) / minimum3, 1e-9);
    const operation::HydrantFigures& h4 = a.hydrants[1];
    EXPECT_EQ(h4.satisfied, 2);
    EXPECT_NEAR(h4.worstDeficit, (head4Both - 55 - 15) / 15, 1e-9);
    EXPECT_EQ(a.Satisfied(), 3);
    // The velocities stay far under the limit: 4q / (pi D2).
    EXPECT_EQ(a.pipes[0].exceeded, 0);
    EXPECT_NEAR(a.pipes[0].topVelocity, (q3 + q4) / (std::numbers::pi / 4 * kD * kD), 1e-15);

    EXPECT_EQ(operation::HydrantsCsv(net, a),
              qx::FormatC("node,discharge_l_s,open_count,satisfied_count,reliability,lowest_"
                          "pressure_m,mean_pressure_m,worst_relative_deficit\n"
                          "3,0.050,2,1,0.5000,%.3f,%.3f,%.4f\n4,0.040,2,2,1.0000,%.3f,%.3f,%.4f\n",
                          head3Both - 50, (head3Alone + head3Both) / 2 - 50,
                          (head3Both - 50 - minimum3) / minimum3, head4Both - 55,
                          (head4Alone + head4Both) / 2 - 55, (head4Both - 55 - 15) / 15));
    const std::string rows = operation::ConfigurationsCsv(a);
    EXPECT_EQ(rows.substr(0, rows.find('\n') + 1),
              "configuration,open_hydrants,flow_l_s,unsatisfied,required_elevation_m\n");
    EXPECT_NE(rows.find("\n1,0,0.000,0,\n2,1,0.050,0,"), std::string::npos) << rows;
}

// A velocity above a segment's limit counts its pipe once per configuration; a remnant of the
// length correction is not looked at.
TEST(OperationByHand, VelocitiesAboveTheirLimit) {
    operation::Network net = HandNetwork(0, 0);
    net.pipes[0].segments[0].maxVelocity = 0.008; // 0.09 l/s in 0.1 m: 0.0115 m/s
    net.pipes[1].segments.push_back({0.01, 0.01, 0, 0.1, false});
    ConfigurationPlan plan;
    plan.draw = Draw::Given;
    plan.given = {{0}, {1}, {0, 1}, {0, 1}};
    const operation::Analysis a = operation::Analyse(net, plan);
    EXPECT_EQ(a.pipes[0].exceeded, 2);
    EXPECT_NEAR(a.pipes[0].topRatio, 0.00009 / (std::numbers::pi / 4 * kD * kD) / 0.008, 1e-12);
    EXPECT_EQ(a.pipes[1].exceeded, 0);
}

// With every hydrant open each configuration is the design's own: its flows exactly (the
// design's differ by the flow correction's 1e-9 m3/s) and so its grade line to micrometres,
// under either friction law.
TEST(OperationOnStudies, EveryHydrantOpenIsTheDesign) {
    for (const auto& [seed, hazenWilliams] :
         std::vector<std::pair<uint32_t, bool>>{{3u, false}, {8u, false}, {3u, true}}) {
        SCOPED_TRACE(testing::Message() << seed << (hazenWilliams ? " Hazen-Williams" : ""));
        tools::StudyOptions options = Generated(120, seed);
        options.hazenWilliams = hazenWilliams;
        SizedStudy s(options);
        ASSERT_EQ(s.doc.UsesHazenWilliams(), hazenWilliams);
        const operation::Network net = s.Network();
        ASSERT_FALSE(net.hydrants.empty());
        ConfigurationPlan plan;
        plan.probability = 1;
        plan.count = 3;
        const operation::Analysis a = operation::Analyse(net, plan);
        double lowestShortfall = -INFINITY;
        for (size_t h = 0; h < net.hydrants.size(); ++h) {
            const sizing::DesignNode* node = s.design->Node(net.hydrants[h].node);
            ASSERT_TRUE(node);
            EXPECT_EQ(a.hydrants[h].open, 3);
            const tagNode& record = s.doc.m_nodes.at(net.hydrants[h].node);
            lowestShortfall = std::max(lowestShortfall, record.minPressure - node->head);
        }
        std::vector<int> all(net.hydrants.size());
        for (size_t h = 0; h < all.size(); ++h)
            all[h] = static_cast<int>(h);
        std::vector<double> flows, heads;
        operation::GradeLine(net, all, flows, heads);
        // The design's flows differ by the correction's few 1e-9 m3/s; a pipe's loss, nearly
        // as the square of its flow, by twice their share of it, and a node's level by those
        // of the pipes on its path.
        std::vector<double> tolerance(net.nodes.size(), 1e-9);
        for (size_t i = 1; i < net.nodes.size(); ++i) {
            const operation::Node& n = net.nodes[i];
            const double designed = std::fabs(s.design->pipes[static_cast<size_t>(n.pipe)].flow);
            EXPECT_NEAR(flows[i], designed, 1e-7);
            tolerance[i] = tolerance[static_cast<size_t>(n.parent)] +
                           2.5 * net.PipeLoss(static_cast<size_t>(n.pipe), flows[i]) *
                               std::fabs(designed - flows[i]) / flows[i];
            EXPECT_NEAR(heads[i], s.design->Node(n.number)->head, tolerance[i]);
            EXPECT_LT(tolerance[i], 1e-4);
        }
        for (size_t h = 0; h < net.hydrants.size(); ++h) {
            const double tol = tolerance[static_cast<size_t>(net.hydrants[h].place)];
            const double pressure = s.design->Node(net.hydrants[h].node)->pressure;
            EXPECT_NEAR(a.hydrants[h].lowestPressure, pressure, tol);
            EXPECT_NEAR(a.hydrants[h].MeanPressure(), pressure, tol);
        }
        for (const operation::ConfigurationFigures& c : a.configurations) {
            EXPECT_EQ(c.open, static_cast<int32_t>(net.hydrants.size()));
            EXPECT_NEAR(c.flow, net.designFlow, 1e-6);
            EXPECT_NEAR(c.requiredElevation, s.design->elevation + lowestShortfall, 1e-4);
        }
    }
}

TEST(OperationOnStudies, NoHydrantOpen) {
    SizedStudy s(Generated(60, 5));
    const operation::Network net = s.Network();
    ConfigurationPlan plan;
    plan.probability = 0;
    plan.count = 50;
    const operation::Analysis a = operation::Analyse(net, plan);
    EXPECT_EQ(a.configurations.size(), 50u);
    EXPECT_EQ(a.Satisfied(), 50);
    for (const operation::ConfigurationFigures& c : a.configurations) {
        EXPECT_EQ(c.open, 0);
        EXPECT_EQ(c.flow, 0);
        EXPECT_TRUE(std::isnan(c.requiredElevation));
    }
    for (const operation::HydrantFigures& h : a.hydrants)
        EXPECT_EQ(h.open, 0);
    for (const operation::PipeFigures& p : a.pipes)
        EXPECT_EQ(p.topVelocity, 0);
    // Every hydrant's row leaves its figures empty.
    const std::string csv = operation::HydrantsCsv(net, a);
    EXPECT_NE(csv.find(",0,0,,,,\n"), std::string::npos);
    EXPECT_EQ(csv.find(",0,0,0"), std::string::npos);
}

// The grade line of a configuration computed apart: each pipe's flow as the discharges of the
// open hydrants whose path from the tank runs through it (walked from the hydrant through the
// study's pipes), its loss through the check's own unit loss at that flow, each node's level
// as the tank's less the losses along its path.
std::map<int32_t, double> PathHeads(const CQxDoc& doc, const sizing::Design& design,
                                    const operation::Discharges& open) {
    std::map<int32_t, int> upstreamPipe; // node to its pipe towards the tank
    for (size_t k = 0; k < design.pipes.size(); ++k) {
        const sizing::DesignPipe& p = design.pipes[k];
        upstreamPipe[p.firstUpstream ? p.secondNode : p.firstNode] = static_cast<int>(k);
    }
    const auto upstreamNode = [&](int k) {
        const sizing::DesignPipe& p = design.pipes[static_cast<size_t>(k)];
        return p.firstUpstream ? p.firstNode : p.secondNode;
    };
    std::vector<double> flow(design.pipes.size(), 0.0);
    for (const auto& [node, q] : open)
        for (int32_t n = node; n != 1; n = upstreamNode(upstreamPipe.at(n)))
            flow[static_cast<size_t>(upstreamPipe.at(n))] += q;
    std::map<int32_t, double> heads;
    for (const auto& [node, k] : upstreamPipe) {
        double head = design.elevation;
        for (int32_t n = node; n != 1; n = upstreamNode(upstreamPipe.at(n))) {
            const int pipe = upstreamPipe.at(n);
            for (const sizing::DesignSegment& s : design.pipes[static_cast<size_t>(pipe)].segments)
                if (flow[static_cast<size_t>(pipe)] != 0)
                    head -=
                        doc.UnitFrictionLoss(flow[static_cast<size_t>(pipe)],
                                             doc.m_diameters[static_cast<size_t>(s.catalogueRow)]) *
                        s.length;
        }
        heads[node] = head;
    }
    return heads;
}

TEST(OperationOnStudies, GivenConfigurationsAgainstPathsWalkedApart) {
    for (const bool probabilistic : {false, true}) {
        SCOPED_TRACE(probabilistic ? "probabilistic" : "cumulative");
        SizedStudy s(Generated(150, 21, probabilistic));
        // Discharges of their own on every third node, as a discharge file would give them.
        operation::Discharges discharges;
        for (const int32_t n : s.doc.NodesByNumber())
            if (n % 3 == 0)
                discharges[n] = 0.001 * (1 + n % 7);
        const operation::Network net = s.Network(&discharges);
        ASSERT_EQ(net.hydrants.size(), discharges.size());
        std::mt19937 random(4);
        ConfigurationPlan plan;
        plan.draw = Draw::Given;
        for (int c = 0; c < 12; ++c) {
            std::vector<int> open;
            for (size_t h = 0; h < net.hydrants.size(); ++h)
                if (random() % 4 == 0)
                    open.push_back(static_cast<int>(h));
            plan.given.push_back(open);
        }
        const operation::Analysis a = operation::Analyse(net, plan);
        std::vector<double> flows, heads;
        for (size_t c = 0; c < plan.given.size(); ++c) {
            operation::Discharges open;
            for (const int h : plan.given[c])
                open[net.hydrants[static_cast<size_t>(h)].node] =
                    net.hydrants[static_cast<size_t>(h)].discharge;
            const std::map<int32_t, double> expected = PathHeads(s.doc, *s.design, open);
            operation::GradeLine(net, plan.given[c], flows, heads);
            for (size_t i = 1; i < net.nodes.size(); ++i)
                EXPECT_NEAR(heads[i], expected.at(net.nodes[i].number), 1e-9)
                    << net.nodes[i].number;
            double shortfall = -INFINITY;
            int unsatisfied = 0;
            for (const auto& [node, q] : open) {
                const double minLevel = s.doc.m_nodes.at(node).minPressure;
                shortfall = std::max(shortfall, minLevel - expected.at(node));
                unsatisfied += minLevel > expected.at(node) + 0.05;
            }
            EXPECT_EQ(a.configurations[c].unsatisfied, unsatisfied);
            if (!open.empty()) {
                EXPECT_NEAR(a.configurations[c].requiredElevation, s.design->elevation + shortfall,
                            1e-9);
            }
        }
    }
}

std::vector<std::vector<int>> Drawn(const ConfigurationPlan& plan, size_t hydrants) {
    operation::Configurations draws(plan, hydrants);
    std::vector<std::vector<int>> all(static_cast<size_t>(plan.count));
    for (std::vector<int>& open : all)
        draws.Next(open);
    return all;
}

TEST(OperationDraws, ASeedRepeatsAndAnotherDiffers) {
    for (const Draw draw : {Draw::Probability, Draw::OpenCount}) {
        ConfigurationPlan plan;
        plan.draw = draw;
        plan.probability = 0.3;
        plan.openCount = 7;
        plan.count = 400;
        const auto first = Drawn(plan, 40);
        EXPECT_EQ(Drawn(plan, 40), first);
        plan.seed = 60;
        EXPECT_NE(Drawn(plan, 40), first);
    }
}

// Each hydrant opens about P of the time; with K, exactly K distinct hydrants, each about
// K / H of the time.
TEST(OperationDraws, SharesOpen) {
    const size_t hydrants = 25;
    ConfigurationPlan plan;
    plan.count = 4000;
    plan.probability = 0.3;
    std::vector<int> opened(hydrants, 0);
    for (const auto& open : Drawn(plan, hydrants))
        for (const int h : open)
            ++opened[static_cast<size_t>(h)];
    for (const int n : opened)
        EXPECT_NEAR(n / 4000.0, 0.3, 0.035);
    plan.draw = Draw::OpenCount;
    plan.openCount = 5;
    opened.assign(hydrants, 0);
    for (const auto& open : Drawn(plan, hydrants)) {
        ASSERT_EQ(open.size(), 5u);
        EXPECT_EQ(std::set<int>(open.begin(), open.end()).size(), 5u);
        for (const int h : open)
            ++opened[static_cast<size_t>(h)];
    }
    for (const int n : opened)
        EXPECT_NEAR(n / 4000.0, 0.2, 0.03);
}

// The generator's first numbers from seed 0, as a separate implementation of splitmix64 and
// xoshiro256** (in Python) gives them.
TEST(OperationDraws, Generator) {
    operation::Random random(0);
    EXPECT_EQ(random.Next(), 0x99ec5f36cb75f2b4ULL);
    EXPECT_EQ(random.Next(), 0xbf6e1f784956452aULL);
    EXPECT_EQ(random.Next(), 0x1a5f849d4933e6e0ULL);
    for (int i = 0; i < 1000; ++i) {
        const double u = random.Uniform();
        EXPECT_GE(u, 0);
        EXPECT_LT(u, 1);
        EXPECT_LT(random.Below(3), 3u);
    }
}

TEST(OperationFiles, OpenFileLines) {
    operation::Network net = HandNetwork(0, 0);
    net.hydrants.push_back({7, 3, 0.001}); // a third hydrant, numbered 7
    const struct {
        const char* text;
        std::vector<std::vector<int>> configurations;
        const char* error;
    } cases[] = {
        {"3 4\n\n7,3\n", {{0, 1}, {}, {0, 2}}, ""},
        {"3 4", {{0, 1}}, ""},
        {"\n", {{}}, ""},
        {"", {}, ""},
        {"4\r\n , 3 ,7\t\r\n", {{1}, {0, 2}}, ""},
        {"3\n4 4\n", {}, "open.txt line 2: node 4 is named twice"},
        {"3\n\n2\n", {}, "open.txt line 3: node 2 is no hydrant (a node with a discharge above 0)"},
        {"x\n", {}, "open.txt line 1: \"x\" is not a node number"},
        {"3;4\n", {}, "open.txt line 1: \"3;4\" is not a node number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::vector<int>> configurations;
        std::string error;
        EXPECT_EQ(operation::ParseOpenFile(c.text, "open.txt", net, configurations, error),
                  *c.error == '\0');
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(configurations, c.configurations);
    }
}

TEST(OperationFiles, DischargeFile) {
    const struct {
        const char* text;
        operation::Discharges discharges;
        const char* error;
    } cases[] = {
        {"node,discharge_l_s\n3,5\n4,0\n12,2.5\n", {{3, 0.005}, {12, 0.0025}}, ""},
        {"node,discharge_l_s\n3,5\n3,1\n",
         {},
         "q.csv line 3: node 3 has its discharge on line 2 already"},
        {"node,discharge_l_s\n1,5\n",
         {},
         "q.csv line 2: \"1\" is not the number of a node other than the tank"},
        {"node,discharge_l_s\n3,-1\n",
         {},
         "q.csv line 2: the discharge \"-1\" is not a number from 0 to 10000 l/s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        operation::Discharges discharges;
        std::string error;
        EXPECT_EQ(operation::ParseDischargeFile(c.text, "q.csv", discharges, error),
                  *c.error == '\0');
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(discharges, c.discharges);
    }
    operation::Discharges wrong;
    std::string error;
    EXPECT_FALSE(operation::ParseDischargeFile("node,discharge\n", "q.csv", wrong, error));
}

// A discharge at a node the network does not have, or at the tank, is refused.
TEST(OperationFiles, DischargesOfUnknownNodes) {
    SizedStudy s(Generated(20, 2));
    operation::Network net;
    std::string error;
    EXPECT_FALSE(operation::BuildNetwork(s.doc, *s.design, {{9999, 0.001}}, net, error));
    EXPECT_EQ(error, "node 9999 is no node of the network");
    EXPECT_FALSE(operation::BuildNetwork(s.doc, *s.design, {{1, 0.001}}, net, error));
    EXPECT_EQ(error, "the tank (node 1) cannot be a hydrant");
}

} // namespace
