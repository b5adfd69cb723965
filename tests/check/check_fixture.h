// A study document on the bench: the network set straight into its numeric tables, the
// processing run (RecordingRun: abortAfter n answers the abort tests after the n-th with
// true) and the error view recorded, texts back in UTF-8.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "study/qxdoc.h"
#include "study/strings.h"
#include "tests/study/study_fixture.h"
#include "text/codepage.h"

namespace qx::test {

// The program's text id in UTF-8.
inline std::string T(int id) {
    return Cp1253ToUtf8(Text(id));
}

class CheckDocTest : public ::testing::Test {
protected:
    CheckDocTest() {
        doc.m_pProcessDlg = &run;
        doc.m_pErrorView = &errors;
    }
    ~CheckDocTest() override { doc.m_pProcessDlg = nullptr; }

    // The pipes (first node, second node, length m, flow m3/s) and the base tree they give.
    void SetPipes(const std::vector<tagTube>& pipes) {
        doc.m_tubes = pipes;
        ASSERT_EQ(doc.CheckTopology(), 0);
        run.lines.clear();
        run.polls = 0;
    }
    // A node row: demand m3/s, minimum pressure, ground, constraint.
    void SetNode(int32_t node, double demand, int32_t constraint = 0) {
        doc.m_nodes[node] = tagNode{demand, 100, 90, constraint, 0, 0};
    }
    // The check's first step; the log starts afresh after it.
    void FindEnds() {
        ASSERT_EQ(doc.FindAccountingEnds(), 1);
        run.lines.clear();
        run.polls = 0;
    }

    CQxDoc doc;
    RecordingRun run;
    TestErrorView errors;
};

} // namespace qx::test
