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
    // "ID HEAD" a line; an ID may hold blanks.
    std::istringstream lines(o.out);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t blank = line.rfind(' ');
        if (blank != std::string::npos && line.compare(0, blank, "version") != 0)
            heads[line.substr(0, blank)] = std::atof(line.c_str() + blank + 1);
    }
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

// Qx's grade line against EPANET's heads at every node of doc's design at z.
void CompareHeads(CQxDoc& doc, double z, const std::string& inp, const std::string& what) {
    std::string error;
    ASSERT_TRUE(exchange::ExportDesign(doc, inp, error)) << error;
    const std::map<std::string, double> heads = Simulate(inp, error);
    ASSERT_FALSE(heads.empty()) << error;
    double worst = 0, worstShare = 0;
    // Each node under its own ID where the study has names, else under its number.
    auto id = [&doc](int32_t n) {
        const std::string* own = doc.m_names.NodeId(n);
        return own ? *own : std::to_string(n);
    };
    for (size_t i = 1; i < doc.m_nodeList.size(); ++i) {
        const int32_t n = doc.m_nodeList[i];
        const auto h = heads.find(id(n));
        ASSERT_NE(h, heads.end()) << "node " << n << " missing from EPANET's results";
        const double qx = doc.m_nodes[n].computedHead;
        const double difference = std::fabs(h->second - qx);
        worst = std::max(worst, difference);
        // Measured against the loss from the tank, which the two friction laws share out.
        worstShare = std::max(worstShare, difference / std::max(z - qx, 0.01));
        EXPECT_LE(difference, kLossShare * (z - qx) + kSlack)
            << "node " << n << ": EPANET " << h->second << " m, Qx " << qx << " m, tank " << z
            << " m";
    }
    EXPECT_NEAR(heads.at(id(1)), z, 1e-9);
    std::printf("[ measured ] %s: largest head difference %.4f m, %.3f%% of the loss from the "
                "tank\n",
                what.c_str(), worst, 100 * worstShare);
}

#define REQUIRE_EPANET()                                                                           \
    if (!EpanetInstalled()) {                                                                      \
        if (std::getenv("QX_REQUIRE_EPANET"))                                                      \
            FAIL() << "epanet-js is not installed in " << QX_EPANET_DIR << ": run scripts/deps";   \
        GTEST_SKIP() << "epanet-js is not installed in " << QX_EPANET_DIR                          \
                     << " (scripts/deps installs it)";                                             \
    }

TEST(EpanetTest, TheSampleNetworkImportedSizedAndExported) {
    REQUIRE_EPANET();
    TempFolder folder;
    exchange::ImportOptions options;
    options.cataloguePath = std::string(QX_EXAMPLES) + "/catalogue.csv";
    options.minPressure = 25;
    exchange::ImportReport report;
    std::string error;
    ASSERT_TRUE(exchange::ImportStudy(std::string(QX_EXAMPLES) + "/branch.inp", options,
                                      folder / "b.qx", report, error))
        << error;
    TestStudy s;
    ASSERT_TRUE(s.Open(folder / "b.qx"));
    ASSERT_TRUE(s.doc.m_bDataOK);
    const double z = s.doc.MinimumTankElevation() + 1;
    ASSERT_EQ(s.doc.RunSizing(z), 1);
    CompareHeads(s.doc, z, folder / "b.inp", "the sample network");
}

// The network's own IDs as the export writes them back (quoted blanks, Greek, 31
// characters, the IDs made for split pipes) are IDs EPANET takes, each node under its own.
TEST(EpanetTest, TheOwnIdsOfANamedNetworkAreReadByEpanet) {
    REQUIRE_EPANET();
    TempFolder folder;
    // EPANET takes IDs of at most 31 bytes: the 31-character Greek pipe ID (61 bytes in
    // UTF-8) becomes one of 31 bytes.
    std::string named = kNamedBranch;
    const std::string longest = "ΑγωγόςΑγωγόςΑγωγόςΑγωγόςΑγωγός1";
    named.replace(named.find(longest), longest.size(), "Αγωγός_3_0123456789ABCDEF");
    WriteBytes(folder / "named.inp", named);
    exchange::ImportOptions options;
    options.cataloguePath = std::string(QX_EXAMPLES) + "/catalogue.csv";
    options.minPressure = 25;
    exchange::ImportReport report;
    std::string error;
    ASSERT_TRUE(
        exchange::ImportStudy(folder / "named.inp", options, folder / "n.qx", report, error))
        << error;
    TestStudy s;
    ASSERT_TRUE(s.Open(folder / "n.qx"));
    ASSERT_TRUE(s.doc.m_bDataOK);
    ASSERT_FALSE(s.doc.m_names.Empty());
    const double z = s.doc.MinimumTankElevation() + 1;
    ASSERT_EQ(s.doc.RunSizing(z), 1);
    CompareHeads(s.doc, z, folder / "n.inp", "the named network");
}

TEST(EpanetTest, TheSimulatedHeadsAreQxsHeads) {
    REQUIRE_EPANET();
    const std::vector<Case> cases = {
        {40, 3, false, 0.5}, {200, 8, false, 6}, {40, 4, true, 0.5}, {200, 9, true, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(FormatC("%d pipes, seed %u, %s", c.pipes, c.seed,
                             c.probabilistic ? "probabilistic" : "cumulative"));
        TempFolder folder;
        SizedStudy s(Generated(c.pipes, c.seed, c.probabilistic), folder / "net.qx", c.above);
        ASSERT_TRUE(s.sized);
        CompareHeads(
            s.doc, s.z, folder / "net.inp",
            FormatC("%d pipes, %s", c.pipes, c.probabilistic ? "probabilistic" : "cumulative"));
    }
}

} // namespace
} // namespace qx::test
