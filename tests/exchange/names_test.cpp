// The network's own names: kept beside the study by the import (the names file), carried
// through a table edit and Save As, written back by the export with the IDs made for split
// pipes within EPANET's rules, and read again by the next import to the byte.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "exchange/epanet.h"
#include "exchange/inp_file.h"
#include "study/names.h"
#include "tests/exchange/exchange_fixture.h"

namespace qx::test {
namespace {

size_t Characters(const std::string& s) {
    size_t n = 0;
    for (char c : s)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// The first bytes of UTF-8 text, at most count, no character cut.
std::string FirstBytes(const std::string& s, size_t count) {
    size_t end = std::min(count, s.size());
    while (end < s.size() && end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80)
        --end;
    return s.substr(0, end);
}

// Whether id is base with suffix (within EPANET's 31 bytes), or with a clash number after it
// ("~2" ..., after "~" the number alone) while the plain form is taken in taken.
bool MadeId(const std::string& id, const std::string& base, const std::string& suffix,
            const std::set<std::string>& taken) {
    auto fitted = [&](const std::string& tail) {
        return FirstBytes(base, 31 - tail.size()) + tail;
    };
    if (id == fitted(suffix))
        return true;
    if (!taken.count(fitted(suffix)))
        return false;
    for (int n = 2; n < 10; ++n)
        if (id == fitted(suffix + (suffix == "~" ? "" : "~") + std::to_string(n)))
            return true;
    return false;
}

// The pipes of an exported design as the network's pipes: each from one original node to
// another, through a split junction where it was split. Checks every made ID on the way.
std::map<std::pair<std::string, std::string>, std::string>
ExportedPipes(const exchange::InpNetwork& inp, const std::set<std::string>& nodes) {
    std::set<std::string> linkIds, nodeIds(nodes);
    std::map<std::string, const exchange::InpPipe*> into; // split junction to its first part
    for (const exchange::InpPipe& p : inp.pipes) {
        EXPECT_LE(Characters(p.id), 31u) << p.id;
        EXPECT_TRUE(linkIds.insert(p.id).second) << p.id;
        if (!nodes.count(p.node2))
            into[p.node2] = &p;
    }
    for (const exchange::InpJunction& j : inp.junctions) {
        EXPECT_LE(Characters(j.id), 31u) << j.id;
        nodeIds.insert(j.id);
    }
    std::map<std::pair<std::string, std::string>, std::string> pipes;
    for (const exchange::InpPipe& p : inp.pipes) {
        if (!nodes.count(p.node1))
            continue; // the second part of a split pipe, met with its first
        if (nodes.count(p.node2)) {
            pipes[{p.node1, p.node2}] = p.id;
            continue;
        }
        const exchange::InpPipe* second = nullptr;
        for (const exchange::InpPipe& q : inp.pipes)
            if (q.node1 == p.node2)
                second = &q;
        if (!second) {
            ADD_FAILURE() << "split junction " << p.node2 << " leads nowhere";
            continue;
        }
        // The pipe's own ID is in the split junction's note.
        const exchange::InpJunction* split = nullptr;
        for (const exchange::InpJunction& j : inp.junctions)
            if (j.id == p.node2)
                split = &j;
        const std::string note = split ? split->comment : "";
        const std::string own =
            note.substr(std::strlen("where pipe "), note.size() - std::strlen("where pipe ") -
                                                        std::strlen(" changes diameter"));
        std::set<std::string> otherLinks(linkIds), otherNodes(nodeIds);
        otherLinks.erase(p.id);
        otherLinks.erase(second->id);
        otherNodes.erase(p.node2);
        EXPECT_TRUE(MadeId(p.id, own, "a", otherLinks)) << p.id << " of " << own;
        EXPECT_TRUE(MadeId(second->id, own, "b", otherLinks)) << second->id << " of " << own;
        EXPECT_TRUE(MadeId(p.node2, own, "~", otherNodes)) << p.node2 << " of " << own;
        pipes[{p.node1, second->node2}] = own;
    }
    return pipes;
}

exchange::InpNetwork ParseFile(const std::string& path) {
    exchange::InpNetwork inp;
    std::string error;
    EXPECT_TRUE(exchange::ParseInp(ReadBytes(path), inp, error)) << error;
    return inp;
}

TEST(NamesTest, OwnIdsGoThroughImportEditSaveAsExportAndImportAgain) {
    TempFolder folder;
    WriteBytes(folder / "named.inp", kNamedBranch);
    const std::string common =
        " --catalogue " + Q(std::string(QX_EXAMPLES) + "/catalogue.csv") + " --min-pressure 25";
    ProgramOutput o =
        Qxbatch("import " + Q(folder / "named.inp") + " " + Q(folder / "a.qx") + common);
    ASSERT_EQ(o.status, 0) << o.out;
    EXPECT_NE(o.out.find("the demands kept in " + (folder / "a.IDS")), std::string::npos) << o.out;
    // The names file, as a reader sees it.
    const std::string names = ReadBytes(folder / "a.IDS");
    for (const char* line :
         {"title\tСеть Δίκτυο 1\n", "node\t1\t\tΔεξαμενή\n", "node\t2\t0\tp4~\n",
          "node\t3\t4.5\tHydrant A\n", "node\t5\t6\tABCDEFGHIJKLMNOPQRSTUVWXYZ12345\n",
          "node\t13\t5\t13\n", "pipe\t2\t2\t3\tmain line\n",
          "pipe\t3\t3\t4\tΑγωγόςΑγωγόςΑγωγόςΑγωγόςΑγωγός1\n", "pipe\t12\t9\t12\tp1a\n"})
        EXPECT_NE(names.find(line), std::string::npos) << line << "\nin\n" << names;

    // The export gives every name back; the split pipes' parts and junctions take made IDs.
    o = Qxbatch("export " + Q(folder / "a.qx") + " " + Q(folder / "a.inp"));
    ASSERT_EQ(o.status, 0) << o.out;
    const std::string exported = ReadBytes(folder / "a.inp");
    EXPECT_EQ(exported.rfind("[TITLE]\nСеть Δίκτυο 1\n", 0), 0u) << exported.substr(0, 80);
    const exchange::InpNetwork original = ParseFile(folder / "named.inp");
    std::set<std::string> nodes{"Δεξαμενή"};
    for (const exchange::InpJunction& j : original.junctions)
        nodes.insert(j.id);
    std::map<std::pair<std::string, std::string>, std::string> pipes;
    for (const exchange::InpPipe& p : original.pipes)
        pipes[{p.node1, p.node2}] = p.id;
    const exchange::InpNetwork back = ParseFile(folder / "a.inp");
    EXPECT_EQ(back.sources.at(0).id, "Δεξαμενή");
    EXPECT_EQ(ExportedPipes(back, nodes), pipes);
    EXPECT_GT(back.pipes.size(), pipes.size()) << "no pipe was split: the made IDs went untested";
    // Where the sizing splits them (at the lowest elevation): p4's junction clashes with the
    // node "p4~", p5's first part with the pipe "p5a", the parts of the 31-byte pipe are cut.
    for (const char* made : {"\n p4~2 ", "\n p5a~2 ", "\n p9_long_name_0123456789ABCDEFGa ",
                             "\n p9_long_name_0123456789ABCDEFG~ "})
        EXPECT_NE(exported.find(made), std::string::npos) << made;

    // Imported again: the same names file, to the byte.
    o = Qxbatch("import " + Q(folder / "a.inp") + " " + Q(folder / "again.qx") + common);
    ASSERT_EQ(o.status, 0) << o.out;
    EXPECT_EQ(ReadBytes(folder / "again.IDS"), names);

    // A table edit that renumbers: the leaf pipe p6 (row 6, nodes 6 - 7) and node 7 deleted,
    // the rows below move up; then Save As.
    {
        TestStudy s;
        ASSERT_TRUE(s.doc.OnOpenDocument(folder / "a.qx"));
        s.DeliverMessages();
        ASSERT_EQ(s.doc.m_tubes.size(), 12u);
        auto removeRow = [](char* data, const int32_t* widths, int columns, int rows, int row) {
            int bytes = 0;
            for (int c = 0; c < columns; ++c)
                bytes += widths[c];
            std::memmove(data + row * bytes, data + (row + 1) * bytes,
                         static_cast<size_t>((rows - row - 1) * bytes));
            std::memset(data + (rows - 1) * bytes, 0, static_cast<size_t>(bytes));
        };
        removeRow(InqDataElems(nullptr), InqBytesElems(), InqColumnsElems(), InqMaxRowsElems(), 5);
        removeRow(InqDataNodes(nullptr), InqBytesNodes(), InqColumnsNodes(), InqMaxRowsNodes(), 5);
        s.doc.OnPipesChanged();
        s.doc.LoadPipes(true); // as after the grid's OK
        s.doc.LoadNodes(true);
        ASSERT_EQ(s.doc.m_tubes.size(), 11u);
        ASSERT_TRUE(s.doc.OnSaveDocument(folder / "b.qx"));
    }
    const std::string kept = ReadBytes(folder / "b.IDS");
    EXPECT_EQ(kept.find("H7"), std::string::npos) << kept;
    EXPECT_EQ(kept.find("\tp6\n"), std::string::npos) << kept;
    EXPECT_NE(kept.find("pipe\t11\t9\t12\tp1a\n"), std::string::npos) << kept;
    EXPECT_EQ(ReadBytes(folder / "a.IDS"), names); // the study saved from is as it was
    o = Qxbatch("export " + Q(folder / "b.qx") + " " + Q(folder / "b.inp"));
    ASSERT_EQ(o.status, 0) << o.out;
    pipes.erase({"main line~", "H7"});
    nodes.erase("H7");
    EXPECT_EQ(ExportedPipes(ParseFile(folder / "b.inp"), nodes), pipes);
}

// Sets the cells of a row of the pipe table (cumulative mode), as the grid would: empty texts
// clear the row.
void SetPipeRow(int row, const std::vector<std::string>& cells) {
    char* at = InqDataElems(nullptr);
    const int32_t* widths = InqBytesElems();
    for (int c = 0; c < InqColumnsElems(); ++c)
        at += static_cast<ptrdiff_t>(row) * widths[c];
    for (int c = 0; c < InqColumnsElems(); ++c) {
        std::memset(at, 0, static_cast<size_t>(widths[c]));
        std::memcpy(at, cells[static_cast<size_t>(c)].data(), cells[static_cast<size_t>(c)].size());
        at += widths[c];
    }
}

// The named network imported as a.qx in folder.
void ImportNamed(const TempFolder& folder) {
    WriteBytes(folder / "named.inp", kNamedBranch);
    ProgramOutput o =
        Qxbatch("import " + Q(folder / "named.inp") + " " + Q(folder / "a.qx") +
                " --min-pressure 25 --catalogue " + Q(std::string(QX_EXAMPLES) + "/catalogue.csv"));
    ASSERT_EQ(o.status, 0) << o.out;
}

TEST(NamesTest, ImportPrintsTheNamesFileItMadeAndNothingWhenQuiet) {
    TempFolder folder;
    WriteBytes(folder / "named.inp", kNamedBranch);
    const std::string options = " --min-pressure 25";
    ProgramOutput o =
        Qxbatch("import " + Q(folder / "named.inp") + " " + Q(folder / "a.qx") + options);
    ASSERT_EQ(o.status, 0) << o.out;
    const std::string names = ReadBytes(folder / "a.IDS");
    ASSERT_NE(names.find("node\t3\t4.5\tHydrant A\n"), std::string::npos) << names;
    const std::string printed =
        "The title, the IDs of 13 nodes and 12 pipes and the demands kept in " +
        (folder / "a.IDS") + ":\n" + names;
    EXPECT_NE(o.out.find(printed), std::string::npos) << o.out;
    EXPECT_EQ(o.out.find("Node numbers given"), std::string::npos) << o.out;
    o = Qxbatch("import " + Q(folder / "named.inp") + " " + Q(folder / "q.qx") + options +
                " --quiet");
    ASSERT_EQ(o.status, 0) << o.out;
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(ReadBytes(folder / "q.IDS"), names);
}

TEST(NamesTest, ErrorLinesNameThePipesAndNodesOfTheirNumbers) {
    TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(ImportNamed(folder));
    TestStudy s;
    ASSERT_TRUE(s.Open(folder / "a.qx"));
    ASSERT_TRUE(s.errors.lines.empty());
    const auto pipes = [&s](int row, const std::vector<std::string>& cells) {
        SetPipeRow(row, cells);
        s.doc.OnPipesChanged();
        s.doc.LoadPipes(true);
    };
    // The constraint cell of node 3 (the second row of the node table).
    const auto constraint = [&s](char cell) {
        InqDataNodes(nullptr)[31 + 30] = cell;
        s.doc.LoadNodes(true);
    };
    struct Case {
        std::function<void()> edit;
        std::string line;
    };
    for (const Case& c : std::vector<Case>{
             {[&] {
                  pipes(2, {"3", "4", "0"});
              },
              "206: Γραμμή 3 (ΑγωγόςΑγωγόςΑγωγόςΑγωγόςΑγωγός1) Το μήκος σωλήνα 0 m"},
             {[&] {
                  pipes(2, {"3", "4", "210"}), constraint('2');
              },
              "403: Η δέσμευση γιά τον κόμβο 3 (Hydrant A) πρέπει να είναι 0 ή 1"},
             {[&] {
                  constraint('\0'), pipes(11, {"9", "9", "140"});
              },
              "203: Αγωγός 12 Συμπίπτει ο πρώτος 9 (H9) με τον δεύτερο 9 (H9) κόμβο"},
         }) {
        s.errors.lines.clear();
        c.edit();
        ASSERT_FALSE(s.errors.lines.empty()) << c.line;
        EXPECT_EQ(s.errors.lines.front().substr(0, c.line.size()), c.line);
    }
}

TEST(NamesTest, ANodeOrPipeDeletedThenEnteredAgainTakesNoName) {
    TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(ImportNamed(folder));
    const std::string names = ReadBytes(folder / "a.IDS");
    ASSERT_NE(names.find("pipe\t12\t9\t12\tp1a\n"), std::string::npos) << names;
    const std::string coordinates = "# Qx node coordinates: node X Y\n1 0 0\n2 10 5\n";
    WriteBytes(folder / "a.XY", coordinates);
    {
        TestStudy s;
        ASSERT_TRUE(s.Open(folder / "a.qx"));
        ASSERT_EQ(s.doc.m_tubes.size(), 12u);
        // The last pipe (H9 - H12) deleted, with a length the reader refuses in the same edit:
        // the names of what the table no longer holds go even so.
        SetPipeRow(11, {"", "", ""});
        SetPipeRow(0, {"1", "2", "0"});
        s.doc.OnPipesChanged();
        s.doc.LoadPipes(true);
        ASSERT_TRUE(s.doc.m_tubes.empty());
        // Then entered again, as new: neither the node nor the pipe is named.
        SetPipeRow(0, {"1", "2", "420"});
        SetPipeRow(11, {"9", "12", "140"});
        s.doc.OnPipesChanged();
        s.doc.LoadPipes(true);
        ASSERT_EQ(s.doc.m_tubes.size(), 12u);
        EXPECT_EQ(s.doc.m_names.NodeId(12), nullptr);
        EXPECT_EQ(s.doc.m_names.PipeId(9, 12), nullptr);
        EXPECT_EQ(s.doc.m_names.NodeLabel(12), "12");
        ASSERT_NE(s.doc.m_names.NodeId(11), nullptr);
        EXPECT_EQ(*s.doc.m_names.NodeId(11), "H11");
        // Saved, then saved under another name: the names and the coordinates go with it.
        ASSERT_TRUE(s.doc.OnSaveDocument(folder / "a.qx"));
        ASSERT_TRUE(s.doc.OnSaveDocument(folder / "b.qx"));
    }
    std::string expected = names;
    for (const char* gone : {"node\t12\t3.5\tH12\n", "pipe\t12\t9\t12\tp1a\n"}) {
        ASSERT_NE(expected.find(gone), std::string::npos) << gone;
        expected.erase(expected.find(gone), std::strlen(gone));
    }
    EXPECT_EQ(ReadBytes(folder / "a.IDS"), expected);
    EXPECT_EQ(ReadBytes(folder / "b.IDS"), expected);
    EXPECT_EQ(ReadBytes(folder / "b.XY"), coordinates);
    EXPECT_EQ(ReadBytes(folder / "a.XY"), coordinates);
}

TEST(NamesTest, SaveAsOverAnotherStudyLeavesNoneOfItsFilesBeside) {
    TempFolder folder;
    WriteBytes(folder / "c.IDS", "# names\nnode\t2\t\tOld\n");
    WriteBytes(folder / "c.XY", "# Qx node coordinates: node X Y\n2 0 0\n");
    {
        TestStudy s;
        s.New();
        ASSERT_TRUE(s.doc.OnSaveDocument(folder / "c.qx"));
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "c.IDS"));
    EXPECT_FALSE(std::filesystem::exists(folder / "c.XY"));
}

TEST(NamesTest, TheNamesFileIsReadAsWrittenAndRefusedWhenDamaged) {
    StudyNames names;
    names.title = "Δίκτυο\tμε στηλοθέτη";
    names.nodes = {{1, "R"}, {2, "a b"}, {3, "Γ;3"}};
    names.demands = {{2, 0}, {3, 1.25}};
    names.pipes = {{1, 1, 2, "P 1"}, {2, 2, 3, "x\ty"}};
    StudyNames read;
    std::string error;
    ASSERT_TRUE(ParseNames(NamesText(names), read, error)) << error;
    EXPECT_EQ(NamesText(read), NamesText(names));
    ASSERT_NE(read.PipeId(3, 2), nullptr);
    EXPECT_EQ(*read.PipeId(3, 2), "x\ty");
    EXPECT_EQ(read.PipeId(1, 3), nullptr);
    // Looked for at its row first; at another row, or at none, it is still found by its ends.
    for (const int32_t row : {2, 1, 0, 7}) {
        SCOPED_TRACE(row);
        ASSERT_NE(read.PipeId(3, 2, row), nullptr);
        EXPECT_EQ(*read.PipeId(3, 2, row), "x\ty");
        EXPECT_EQ(read.PipeId(1, 3, row), nullptr);
    }
    EXPECT_EQ(read.NodeLabel(2), "2 (a b)");
    EXPECT_EQ(read.NodeLabel(4), "4");
    for (const char* bad :
         {"node\tx\t1\tA\n", "node\t2\tq\tA\n", "pipe\t1\t2\tP\n", "other\n", "node\t2\t1\t\n"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseNames(std::string("# names\n") + bad, read, error));
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
        EXPECT_TRUE(read.Empty());
    }
    for (const auto& [study, file] : std::vector<std::pair<std::string, std::string>>{
             {"net.qx", "net.IDS"}, {"net", "net.IDS"}, {"a.b/net", "a.b/net.IDS"}})
        EXPECT_EQ(NamesPath(study), file);
}

} // namespace
} // namespace qx::test
