// A study document ready for a characteristic run: the run's log and the error view
// recorded (texts in UTF-8), the graphs recorded, a results file of its own. Networks are
// either set by hand (pipes, nodes and each pipe's candidates straight into the model) or
// generated and checked as the program checks them.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "study/qxdoc.h"
#include "study/strings.h"
#include "tests/common/recording_run.h"
#include "text/codepage.h"

namespace qx::test {

class RecordingErrors : public CErrorViewLink {
public:
    void AddLine(const char* text) override { lines.push_back(Cp1253ToUtf8(text)); }
    void Clear() override { lines.clear(); }

    std::vector<std::string> lines;
};

class RecordingGraphs : public CGraphViewLink {
public:
    void ClearCurves() override {
        drawn = false;
        points.clear();
    }
    void SetCurves(bool withPresentWorthCurve, const std::vector<tagHarEpik>& curve) override {
        drawn = true;
        withPresentWorth = withPresentWorthCurve;
        points = curve;
    }

    bool drawn = false;
    bool withPresentWorth = false;
    std::vector<tagHarEpik> points;
};

class TestUi : public CStudyUi {
public:
    void ShowMessage(const std::string&) override {}
    int RunProcess(ProcessKind, const std::string&, CProcessRun*& slot,
                   const std::function<int()>& work) override {
        slot = &run;
        const int result = work();
        slot = nullptr;
        return result;
    }
    void AskBasicParameters(std::string&, int32_t&) override {}

    RecordingRun run;
};

// The tables read into the study and its network checked, as opening a study does.
inline void ReadAndCheck(CQxDoc& doc) {
    doc.LoadDiameters(false);
    doc.LoadPipes(false);
    doc.LoadNodes(false);
    doc.CheckNetwork(false);
}

inline std::string T(int id) {
    return Cp1253ToUtf8(Text(id));
}

// A file's bytes; empty when it cannot be read.
inline std::string ReadBytes(const std::string& path) {
    std::string bytes;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
            bytes.append(buffer, n);
        std::fclose(f);
    }
    return bytes;
}

// One candidate diameter of a hand-made network: cost per metre and unit loss.
struct Choice {
    double cost;
    double unitLoss;
};

class CharacteristicDoc {
public:
    CharacteristicDoc() {
        doc.SetStudyUi(&ui);
        doc.m_pErrorView = &errors;
        doc.m_pGraphView = &graphs;
        doc.NewResultsFile();
    }
    ~CharacteristicDoc() {
        doc.m_pProcessDlg = nullptr;
        doc.m_strPathName.clear();
        doc.DeleteContents(); // removes the results file
    }

    // A network set by hand: the pipes, the nodes other than the tank (all demands 0) and
    // each pipe's candidates, most expensive first. The ends, their paths and the sizing
    // vectors are made as the check makes them.
    void SetNetwork(const std::vector<tagTube>& pipes, const MNodes& nodes,
                    const std::vector<std::vector<Choice>>& candidates) {
        doc.m_tubes = pipes;
        ASSERT_EQ(doc.CheckTopology(), 0);
        doc.m_nodes = nodes;
        ASSERT_EQ(doc.FindAccountingEnds(), 1);
        ASSERT_EQ(doc.CodePaths(), 1);
        doc.m_candidates.clear();
        doc.m_candidateStart = {0};
        for (const std::vector<Choice>& list : candidates) {
            for (const Choice& c : list)
                doc.m_candidates.push_back({0.1, c.cost, c.unitLoss});
            doc.m_candidateStart.push_back(static_cast<int32_t>(doc.m_candidates.size()));
        }
        ASSERT_EQ(doc.AllocateSimplexVectors(), 1);
        doc.m_bDataOK = 1;
        Run().lines.clear();
    }

    // The run of the last processing dialog (the check's and the characteristic's alike).
    RecordingRun& Run() { return ui.run; }

    // The characteristic as the command runs it.
    int RunCharacteristic(double z) {
        Run().lines.clear();
        doc.m_pProcessDlg = &ui.run;
        const int result = doc.RunCharacteristic(z);
        doc.m_pProcessDlg = nullptr;
        return result;
    }

    // The least cost at tank elevation z by a fresh Simplex.
    double FreshSimplexCost(double z) {
        doc.m_pProcessDlg = &ui.run;
        EXPECT_EQ(doc.ComputeAvailableHeads(z), 1);
        EXPECT_EQ(doc.PrepareSimplex(), 1);
        EXPECT_EQ(doc.RunSimplex(), 1);
        doc.m_pProcessDlg = nullptr;
        return doc.m_dCost;
    }

    CQxDoc doc;
    TestUi ui;
    RecordingErrors errors;
    RecordingGraphs graphs;
};

} // namespace qx::test
