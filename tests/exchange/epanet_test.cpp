// The exported design simulated by EPANET 2.2 (epanet-js under Node.js) gives Qx's grade
// line at every node, within what EPANET's friction-factor approximation and its own gravity
// constant make of the exact Colebrook losses.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

#include "tests/common/run_program.h"
#include "tests/exchange/exchange_fixture.h"

namespace qx::test {
namespace {

// Node ID to head, as EPANET computed it; empty with the reason in failure when it did not.
std::map<std::string, double> Simulate(const std::string& inp, std::string& failure) {
    std::map<std::string, double> heads;
    const ProgramOutput o = RunProgram(std::string("'") + QX_NODE + "' '" + QX_EPANET_DIR +
                                       "/simulate.mjs' '" + inp + "'");
    if (o.status != 0) {
        failure = o.out;
        return heads;
    }
    std::istringstream lines(o.out);
    std::string id;
    double head;
    while (lines >> id >> head)
        if (id != "version")
            heads[id] = head;
    return heads;
}

bool EpanetInstalled() {
    return std::string(QX_NODE).size() > 0 && std::filesystem::exists(QX_NODE) &&
           std::filesystem::exists(std::string(QX_EPANET_DIR) +
                                   "/node_modules/epanet-js/package.json");
}

// EPANET 2.2 approximates the Colebrook friction factor (Swamee-Jain, within about 1% of it
// in turbulent flow, a little more near Re 4000) and takes g as 32.2 ft/s2; Qx solves
// Colebrook and takes 9.806 m/s2. The heads may differ by this share of the head lost between
// the tank and the node, plus a little for a pipe of low Reynolds number next to the tank.
constexpr double kLossShare = 0.01;
constexpr double kSlack = 0.002; // m

struct Case {
    int pipes;
    uint32_t seed;
    bool probabilistic;
    double above; // tank above its lowest elevation, m
};

TEST(EpanetTest, TheSimulatedHeadsAreQxsHeads) {
    if (!EpanetInstalled()) {
        if (std::getenv("QX_REQUIRE_EPANET"))
            FAIL() << "epanet-js is not installed in " << QX_EPANET_DIR << ": run scripts/deps";
        GTEST_SKIP() << "epanet-js is not installed in " << QX_EPANET_DIR << " (scripts/deps "
                     << "installs it)";
    }
    const std::vector<Case> cases = {
        {40, 3, false, 0.5}, {200, 8, false, 6}, {40, 4, true, 0.5}, {200, 9, true, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(FormatC("%d pipes, seed %u, %s", c.pipes, c.seed,
                             c.probabilistic ? "probabilistic" : "cumulative"));
        TempFolder folder;
        SizedStudy s(Generated(c.pipes, c.seed, c.probabilistic), folder / "net.qx", c.above);
        ASSERT_TRUE(s.sized);
        std::string error;
        ASSERT_TRUE(exchange::ExportDesign(s.doc, s.z, folder / "net.inp", error)) << error;
        const std::map<std::string, double> heads = Simulate(folder / "net.inp", error);
        ASSERT_FALSE(heads.empty()) << error;
        double worst = 0, worstShare = 0;
        for (size_t i = 1; i < s.doc.m_nodeList.size(); ++i) {
            const int32_t n = s.doc.m_nodeList[i];
            const auto h = heads.find(std::to_string(n));
            ASSERT_NE(h, heads.end()) << "node " << n << " missing from EPANET's results";
            const double qx = s.doc.m_nodes[n].computedHead;
            const double difference = std::fabs(h->second - qx);
            // Measured against the loss from the tank, which the two friction laws share out.
            const double share = difference / std::max(s.z - qx, 0.01);
            worst = std::max(worst, difference);
            worstShare = std::max(worstShare, share);
            EXPECT_LE(difference, kLossShare * (s.z - qx) + kSlack)
                << "node " << n << ": EPANET " << h->second << " m, Qx " << qx << " m, tank " << s.z
                << " m";
        }
        EXPECT_NEAR(heads.at("1"), s.z, 1e-9);
        std::printf("[ measured ] %d pipes, %s: largest head difference %.4f m, %.3f%% of the "
                    "loss from the tank\n",
                    c.pipes, c.probabilistic ? "probabilistic" : "cumulative", worst,
                    100 * worstShare);
    }
}

} // namespace
} // namespace qx::test
