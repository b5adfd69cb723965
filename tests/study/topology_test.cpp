/*
 * Checks how a pipe table becomes a tree of nodes grown from node 1, and how the ends of that tree
 * are then found. Hand-made networks fix the node order, the result codes and the error lines;
 * random ones are compared with a slow, literal version of the same construction. Tests that go
 * through BuildTree also see what a failed or aborted run empties, while direct calls of
 * CheckTopology leave the node list to be compared. The searches for ends need a CheckTopology
 * that returned 0 before them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "tests/study/study_fixture.h"

namespace {

using namespace qx;
using namespace qx::test;

struct Pipe {
    int32_t a, b;
    double length;
};

class Topology : public ::testing::Test {
protected:
    // Replaces the pipes only; node records, node list and ends stay as an earlier step left them.
    void SetPipes(const std::vector<Pipe>& pipes) {
        s.doc.m_tubes.clear();
        for (const Pipe& p : pipes)
            s.doc.m_tubes.push_back({p.a, p.b, p.length, 0});
    }
    // Runs the tree construction in its dialog, as loading does.
    RunRecord BuildTree() {
        // The document runs this through TestUi::RunProcess, which is why the record of it is the
        // last one in runs.
        s.doc.BuildBaseTree();
        return s.ui.runs.back();
    }
    TestStudy s;
};

// The tree construction exactly as it is described: every round searches the tree's nodes
// in list order and, for each, the pipes in table order for the shortest pipe out.
struct Literal {
    std::vector<int32_t> nodeList;
    std::vector<int> unconnected; // 1-based pipe numbers
};

// Adds one node a round until no pipe leads out of the tree. For pipes 1-2 of 100, 2-3 of 50 and
// 1-4 of 30, node 1 first takes node 4 over 30, then node 2 over 100, and only then is the 50 to
// node 3 in reach: 1 4 2 3.
Literal GrowLiterally(const std::vector<Pipe>& pipes) {
    Literal out;
    out.nodeList = {1};
    std::vector<bool> marked(pipes.size(), false);
    for (;;) {
        // Stands for "nothing found" and must exceed every pipe length. The exact comparison after
        // the search is sound because best is only assigned, not computed.
        double best = 1.25e25;
        size_t bestPipe = 0;
        int32_t bestNode = 0;
        for (size_t ti = 0; ti < out.nodeList.size(); ++ti) {
            const int32_t t = out.nodeList[ti];
            for (size_t k = 0; k < pipes.size(); ++k) {
                if (marked[k] || (pipes[k].a != t && pipes[k].b != t))
                    continue;
                const int32_t o = pipes[k].a == t ? pipes[k].b : pipes[k].a;
                // A pipe with both ends in the tree would close a loop. It is passed over in every
                // later round too, so it ends up among the unconnected ones.
                if (std::find(out.nodeList.begin(), out.nodeList.end(), o) != out.nodeList.end())
                    continue;
                // Strictly less, so a tie keeps the first pipe met: the earlier node in the list,
                // then the earlier pipe in the table. With 1-2, 2-3 and 3-1 all of 10, node 1
                // takes pipe 1, then pipe 3 before node 2 has its turn, and pipe 2 is left.
                if (pipes[k].length < best) {
                    best = pipes[k].length;
                    bestPipe = k;
                    bestNode = o;
                }
            }
        }
        if (best == 1.25e25)
            break;
        out.nodeList.push_back(bestNode);
        marked[bestPipe] = true;
    }
    for (size_t k = 0; k < pipes.size(); ++k)
        if (!marked[k])
            out.unconnected.push_back(static_cast<int>(k + 1));
    return out;
}

TEST_F(Topology, TheSpecimenNetworks) {
    struct Case {
        const char* name;
        std::vector<Pipe> pipes;
        int result;
        std::vector<int32_t> nodeList;   // when the result is 0
        std::vector<std::string> errors; // error lines
    };
    const Case cases[] = {
        {"shortest way out first", {{1, 2, 100}, {2, 3, 50}, {1, 4, 30}}, 0, {1, 4, 2, 3}, {}},
        {"equal lengths: earlier pipe first", {{1, 3, 20}, {1, 2, 20}}, 0, {1, 3, 2}, {}},
        {"a loop leaves its longest pipe",
         {{1, 2, 10}, {2, 3, 10}, {3, 1, 50}},
         3,
         {},
         {"302: Το δίκτυο περιέχει ασύνδετους αγωγούς ή βρόγχους. Πρόβλημα με αγωγό 3"}},
        {"a loop of equal pipes leaves the second",
         {{1, 2, 10}, {2, 3, 10}, {3, 1, 10}},
         3,
         {},
         {"302: Το δίκτυο περιέχει ασύνδετους αγωγούς ή βρόγχους. Πρόβλημα με αγωγό 2"}},
        {"a pipe hanging from nothing",
         {{1, 2, 10}, {5, 6, 10}},
         3,
         {},
         {"302: Το δίκτυο περιέχει ασύνδετους αγωγούς ή βρόγχους. Πρόβλημα με αγωγό 2"}},
        {"a repeated pipe",
         {{1, 2, 10}, {2, 1, 10}},
         3,
         {},
         {"302: Το δίκτυο περιέχει ασύνδετους αγωγούς ή βρόγχους. Πρόβλημα με αγωγό 2"}},
        {"one pipe", {{1, 2, 10}}, 0, {1, 2}, {}},
        {"a node above 9999",
         {{1, 2, 10}, {2, 10000, 5}},
         2,
         {},
         {"301: Το δίκτυο περιλαμβάνει κόμβο με αριθμό μεγαλύτερο από 9999"}},
    };
    for (const Case& c : cases) {
        // One study serves all the cases, so the lines of the case before must go first.
        s.errors.lines.clear();
        SetPipes(c.pipes);
        const RunRecord run = BuildTree();
        EXPECT_EQ(run.kind, ProcessKind::BaseTree);
        EXPECT_EQ(run.result, c.result) << c.name;
        EXPECT_EQ(s.errors.lines, c.errors) << c.name;
        EXPECT_EQ(run.lines.front(), "Ελεγχος τοπολογίας δικτύου ...");
        if (c.result == 0) {
            EXPECT_EQ(s.doc.m_nodeList, c.nodeList) << c.name;
            EXPECT_EQ(s.doc.m_tubes.size(), c.pipes.size()) << c.name;
            for (const tagTube& t : s.doc.m_tubes)
                EXPECT_GT(t.firstNode, 0) << "no pipe stays marked";
        } else {
            // A construction that fails must leave neither pipes nor a partial node list behind.
            EXPECT_TRUE(s.doc.m_tubes.empty()) << c.name;
            EXPECT_TRUE(s.doc.m_nodeList.empty()) << c.name;
        }
        if (c.result == 3) {
            EXPECT_EQ(run.lines.back(), "Το δίκτυο περιέχει ασύνδετους αγωγούς ή βρόγχους");
        }
    }
}

TEST_F(Topology, SameTreeAsTheLiteralConstructionOnRandomNetworks) {
    // The fixed seed repeats the same networks from run to run with the same library, so the trial
    // number in a failure can be found again.
    std::mt19937 random(20261215);
    for (int trial = 0; trial < 300; ++trial) {
        // Mostly trees, some with extra pipes (loops), some with a detached part; lengths
        // from a small set so that ties are common.
        const int nodes = 2 + static_cast<int>(random() % 30);
        std::vector<Pipe> pipes;
        // Node n is joined to a lower number, so these pipes alone connect all the nodes without a
        // loop.
        for (int n = 2; n <= nodes; ++n)
            pipes.push_back({static_cast<int32_t>(1 + random() % (n - 1)), n,
                             static_cast<double>(10 * (1 + random() % 4))});
        if (trial % 3 == 1)
            for (int extra = 0; extra < 2; ++extra)
                pipes.push_back({static_cast<int32_t>(1 + random() % nodes),
                                 static_cast<int32_t>(1 + random() % nodes), 10});
        // Both numbers lie above those in use, so no other pipe touches this one and it must be
        // reported.
        if (trial % 5 == 2)
            pipes.push_back({nodes + 1, nodes + 2, 10});
        // Shuffling and swapping ends keep the table from listing the pipes in the order the tree
        // grows.
        std::shuffle(pipes.begin(), pipes.end(), random);
        for (Pipe& p : pipes)
            if (random() % 2)
                std::swap(p.a, p.b);
        // The extra pipes may have drawn the same node twice. They go before the expected result
        // is made, because pipe numbers are positions in this table.
        pipes.erase(
            std::remove_if(pipes.begin(), pipes.end(), [](const Pipe& p) { return p.a == p.b; }),
            pipes.end());

        const Literal expected = GrowLiterally(pipes);
        SetPipes(pipes);
        s.errors.lines.clear();
        // Called directly and not through BuildTree, so the node list can be compared even when
        // pipes are left over and the result is 3.
        const int result = s.doc.CheckTopology();
        EXPECT_EQ(s.doc.m_nodeList, expected.nodeList) << "trial " << trial;
        EXPECT_EQ(result, expected.unconnected.empty() ? 0 : 3) << "trial " << trial;
        // Each unconnected pipe has a line of its own, in table order. The assertion stops the
        // test before the loop could index past the lines.
        ASSERT_EQ(s.errors.lines.size(), expected.unconnected.size()) << "trial " << trial;
        for (size_t i = 0; i < expected.unconnected.size(); ++i)
            EXPECT_EQ(s.errors.lines[i], "302: Το δίκτυο περιέχει ασύνδετους αγωγούς ή βρόγχους. "
                                         "Πρόβλημα με αγωγό " +
                                             std::to_string(expected.unconnected[i]));
    }
}

TEST_F(Topology, AbortDropsThePipesWithoutALine) {
    SetPipes({{1, 2, 10}, {2, 3, 10}, {3, 4, 10}});
    s.ui.abortAfter = 2;
    const RunRecord run = BuildTree();
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(run.lines, std::vector<std::string>{"Ελεγχος τοπολογίας δικτύου ..."});
    EXPECT_TRUE(s.doc.m_tubes.empty());
    EXPECT_TRUE(s.errors.lines.empty());
}

// Runs the network ends in a processing run of their own.
std::vector<std::string> RunEnds(TestStudy& s, int& result) {
    // The search reports to the document's process slot, so it runs inside RunProcess, which fills
    // the slot and records the lines.
    s.ui.RunProcess(ProcessKind::NetworkCheck, "", s.doc.m_pProcessDlg, [&] {
        result = s.doc.FindAccountingEnds();
        return result;
    });
    return s.ui.runs.back().lines;
}

TEST_F(Topology, PhysicalEndsThenConstrainedNodes) {
    // Nodes 3, 4 and 6 each touch a single pipe and are the physical ends. The constraint on 5
    // adds a fourth end after them; the one on 6 adds none.
    SetPipes({{1, 2, 100}, {2, 3, 50}, {1, 4, 30}, {2, 5, 40}, {5, 6, 40}});
    ASSERT_EQ(s.doc.CheckTopology(), 0);
    s.doc.m_nodes[5].constraint = 1; // mid-branch: an accounting end after the physical ones
    s.doc.m_nodes[6].constraint = 1; // a physical end already: counted once
    int result = 0;
    const auto lines = RunEnds(s, result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(s.doc.m_ends, (std::vector<int32_t>{3, 4, 6, 5}));
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Φυσικά πέρατα δικτύου 3", "Λογιστικά πέρατα δικτύου 4"}));
    // The test made the records of 5 and 6 itself by indexing; the third appears during the
    // search.
    EXPECT_EQ(s.doc.m_nodes.size(), 3u) << "node 2, looked up without a record, got a zero one";
}

TEST_F(Topology, OnePipeHasOneEnd) {
    SetPipes({{1, 2, 10}});
    // Node 1 touches just one pipe as well, but as the start of the tree it is not an end.
    ASSERT_EQ(s.doc.CheckTopology(), 0);
    EXPECT_EQ(s.doc.FindPhysicalEnds(), 1);
    EXPECT_EQ(s.doc.m_ends, std::vector<int32_t>{2});
}

TEST_F(Topology, AbortWhileFindingEndsEmptiesThem) {
    SetPipes({{1, 2, 100}, {2, 3, 50}, {1, 4, 30}});
    ASSERT_EQ(s.doc.CheckTopology(), 0);
    // Set after the topology check, so that it acts on the search for ends alone.
    s.ui.abortAfter = 1;
    // A value the search is not expected to give, so the 0 below has to come from the run.
    int result = -1;
    const auto lines = RunEnds(s, result);
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(s.doc.m_ends.empty());
    EXPECT_EQ(lines.back(), "Διακοπή υπολογισμού");
}

} // namespace
