/*
 * Tests the range checks of single table cells and the conversion of the viscosity. A value goes
 * through the same callback that the table readers call, and the answer comes back as accepted, or
 * as an error code with its text. One test compares exact codes and messages for chosen values,
 * and another walks the bounds of every range in the limits table, so that the checks and that
 * table cannot drift apart. The rest covers values that are not numbers and viscosities that are
 * not above zero.
 */
#include <gtest/gtest.h>

#include "support/limits.h"
#include "tabread/tabread.h"
#include "tests/study/study_fixture.h"
#include "text/errors.h"

namespace {

using namespace qx;
using namespace qx::test;

// What a cell check says about one value: accepted, or the code and the text.
struct Verdict {
    int accepted;
    int code;
    std::string text;
};

// No study is opened. The checks reach the document through the context pointer, and a freshly
// constructed one is enough for them.
class FieldChecks : public ::testing::Test {
protected:
    // Routes a value through the callback the readers use, as a reader would.
    Verdict Check(CellCheckProc proc, int rowOrNode, int column, double value, bool isInt) {
        int i = isInt ? static_cast<int>(value) : 0; // NaN has no int value
        double d = value;
        int code = 0;
        const char* text = nullptr;
        // The callback gets an untyped pointer and reads an int or a double according to the
        // column. A wrong isInt would make it read the wrong variable.
        const int ok = proc(rowOrNode, column, isInt ? static_cast<void*>(&i) : &d, &code, &text,
                            doc.Context());
        // Code and text count only after a refusal. For an accepted value the text may still be
        // null, so it is not converted.
        return {ok, ok ? 0 : code, ok ? "" : Cp1253ToUtf8(text)};
    }
    CQxDoc doc;
};

TEST_F(FieldChecks, EveryCellIsJudgedByItsRange) {
    const CellCheckProc dia = CQxDoc::DiameterCellCheck, pipe = CQxDoc::PipeCellCheck,
                        node = CQxDoc::NodeCellCheck;
    struct Case {
        CellCheckProc proc;
        // The number goes into the message. For diameters and pipes it is the row, for nodes it is
        // the node number itself.
        int rowOrNode, column;
        double value;
        bool isInt;
        int code; // 0: accepted
        const char* text;
    };
    // The values sit on the bounds and just beyond them: 50 and 5000 mm pass, 49.9 and 5000.1 do
    // not. A pipe flow of 0 is refused because that range is open below, while 10000 is accepted.
    // Messages show six significant digits, so 10000.25 appears as 10000.2.
    const Case cases[] = {
        {dia, 1, 0, 50, false, 0, ""},
        {dia, 1, 0, 5000, false, 0, ""},
        {dia, 3, 0, 49.9, false, 107,
         "Γραμμή 3 Η εσωτερική διάμετρος 49.9 mm πρέπει να είναι ίση ή μεγαλύτερη από 50 mm και "
         "μικρότερη ή ίση από 5000 mm"},
        {dia, 1, 0, 5000.1, false, 107,
         "Γραμμή 1 Η εσωτερική διάμετρος 5000.1 mm πρέπει να είναι ίση ή μεγαλύτερη από 50 mm "
         "και μικρότερη ή ίση από 5000 mm"},
        {dia, 2, 1, 0.5, false, 108,
         "Γραμμή 2 Το κόστος 0.5 Euro πρέπει να είναι ίσο ή μεγαλύτερο από 1 Euro και μικρότερο "
         "ή ίσο από 10000 Euro"},
        {dia, 1, 2, 0, false, 0, ""},
        {dia, 4, 3, 1000.5, false, 109,
         "Γραμμή 4 Η ταχύτητα 1000.5 m/sec πρέπει να είναι ίση ή μεγαλύτερη από 0 m/sec και "
         "μικρότερη ή ίση από 1000 m/sec"},
        {dia, 1, 4, 10, false, 0, ""},
        {dia, 1, 7, -5, false, 0, ""}, // an unknown column is accepted
        {pipe, 5, 0, 0, true, 205, "Σωλήνας 5. Απαράδεκτος αριθμός κόμβου 0"},
        {pipe, 6, 1, 10000, true, 205, "Σωλήνας 6. Απαράδεκτος αριθμός κόμβου 10000"},
        {pipe, 6, 1, 9999, true, 0, ""},
        {pipe, 2, 2, 0.5, false, 206,
         "Γραμμή 2 Το μήκος σωλήνα 0.5 m πρέπει να είναι ίσο ή μεγαλύτερο από 1 m και μικρότερο "
         "ή ίσο από 10000 m"},
        {pipe, 7, 3, 0, false, 207,
         "Γραμμή 7 Η διαρρέουσα παροχή 0 l/s πρέπει να είναι μεγαλύτερη από 0 l/s και μικρότερη "
         "ή ίση από 10000 l/s"},
        {pipe, 7, 3, 10000, false, 0, ""},
        {node, 12, 0, 10000.5, false, 404,
         "Κόμβος 12 Η επικόμβια παροχή 10000.5 l/s πρέπει να είναι μεγαλύτερη ή ίση από 0 l/s "
         "και μικρότερη ή ίση από 10000 l/s"},
        {node, 12, 1, -10000, false, 0, ""},
        {node, 12, 1, -10001, false, 405,
         "Κόμβος 12 Η ελάχιστη απαιτουμένη πίεση -10001 m πρέπει να είναι μεγαλύτερη ή ίση από "
         "-10000 m και μικρότερη ή ίση από 10000 m"},
        {node, 8, 2, 10000.25, false, 406,
         "Κόμβος 8 Υψόμετρο εδάφους 10000.2 m πρέπει να είναι μεγαλύτερο ή ίσο από -10000 m και "
         "μικρότερο ή ίσο από 10000 m"},
        {node, 9, 3, 2, true, 403, "Η δέσμευση γιά τον κόμβο 9 πρέπει να είναι 0 ή 1"},
        {node, 9, 3, -1, true, 403, "Η δέσμευση γιά τον κόμβο 9 πρέπει να είναι 0 ή 1"},
        {node, 9, 3, 1, true, 0, ""},
        {node, 9, 3, 0, true, 0, ""},
    };
    for (const Case& c : cases) {
        const Verdict v = Check(c.proc, c.rowOrNode, c.column, c.value, c.isInt);
        EXPECT_EQ(v.accepted, c.code == 0 ? 1 : 0) << c.value;
        EXPECT_EQ(v.code, c.code) << c.value;
        // The whole message is compared, so a changed wording, unit or bound shows up here.
        EXPECT_EQ(v.text, c.text) << c.value;
    }
}

// The checks take their ranges from the one table of them: each bound is taken (the low one
// of a range open below is not), and a value just beyond is refused with the cell's error.
TEST_F(FieldChecks, EveryRangeOfTheLimitsTableIsTheChecks) {
    using limits::Cell;
    // Two columns may share one range, as the two velocities and the two node numbers do. Each
    // column is listed, because each has its own branch to the check.
    const struct {
        Cell cell;
        CellCheckProc proc;
        int column;
        bool isInt;
        ErrorCode error;
    } cells[] = {
        {Cell::Diameter, CQxDoc::DiameterCellCheck, QX_COL_DIAMETER, false, ERR_DIAMETER_RANGE},
        {Cell::Cost, CQxDoc::DiameterCellCheck, QX_COL_COST, false, ERR_COST_RANGE},
        {Cell::Velocity, CQxDoc::DiameterCellCheck, QX_COL_MIN_VELOCITY, false, ERR_VELOCITY_RANGE},
        {Cell::Velocity, CQxDoc::DiameterCellCheck, QX_COL_MAX_VELOCITY, false, ERR_VELOCITY_RANGE},
        {Cell::Roughness, CQxDoc::DiameterCellCheck, QX_COL_ROUGHNESS, false, ERR_ROUGHNESS_RANGE},
        {Cell::Node, CQxDoc::PipeCellCheck, QX_COL_FIRST_NODE, true, ERR_BAD_NODE_NUMBER},
        {Cell::Node, CQxDoc::PipeCellCheck, QX_COL_SECOND_NODE, true, ERR_BAD_NODE_NUMBER},
        {Cell::Length, CQxDoc::PipeCellCheck, QX_COL_LENGTH, false, ERR_LENGTH_RANGE},
        {Cell::PipeFlow, CQxDoc::PipeCellCheck, QX_COL_FLOW, false, ERR_PIPE_FLOW_RANGE},
        {Cell::Demand, CQxDoc::NodeCellCheck, QX_COL_DEMAND, false, ERR_DEMAND_RANGE},
        {Cell::MinPressure, CQxDoc::NodeCellCheck, QX_COL_MIN_PRESSURE, false, ERR_PRESSURE_RANGE},
        {Cell::Ground, CQxDoc::NodeCellCheck, QX_COL_GROUND, false, ERR_GROUND_RANGE},
        {Cell::Constraint, CQxDoc::NodeCellCheck, QX_COL_CONSTRAINT, true, ERR_BAD_CONSTRAINT},
    };
    for (const auto& c : cells) {
        const limits::CellRange& range = limits::RangeOf(c.cell);
        SCOPED_TRACE(range.name);
        // Whole numbers move by 1, the others by 0.001, which is small against every range and
        // still large enough to pass its bound.
        const double step = c.isInt ? 1 : 0.001;
        // For a range open below the bound itself is refused. The pipe flow is such a case: 0
        // gives its error, and 0.001 in the next line is accepted.
        EXPECT_EQ(Check(c.proc, 1, c.column, range.low, c.isInt).code, range.lowOpen ? c.error : 0);
        // This must still lie inside the range. The constraint is the tightest case: 0 and 1 are
        // its bounds, so low plus 1 is already the high bound, and the refused values are -1 and
        // 2.
        EXPECT_EQ(Check(c.proc, 1, c.column, range.low + step, c.isInt).code, 0);
        EXPECT_EQ(Check(c.proc, 1, c.column, range.high, c.isInt).code, 0);
        EXPECT_EQ(Check(c.proc, 1, c.column, range.low - step, c.isInt).code, c.error);
        EXPECT_EQ(Check(c.proc, 1, c.column, range.high + step, c.isInt).code, c.error);
    }
}

// Every comparison with NaN is false. A check that asked only whether the value is below the low
// bound or above the high one would accept it, so the condition has to ask whether the value lies
// inside.
TEST_F(FieldChecks, NotANumberIsOutsideEveryRange) {
    EXPECT_EQ(Check(CQxDoc::DiameterCellCheck, 1, 0, NAN, false).code, 107);
    EXPECT_EQ(Check(CQxDoc::NodeCellCheck, 1, 1, NAN, false).code, 405);
    EXPECT_EQ(Check(CQxDoc::PipeCellCheck, 1, 3, NAN, false).code, 207);
}

TEST_F(FieldChecks, KinematicViscosityIsInSquareMetresPerSecond) {
    // The factor from the entered value to square metres per second is 0.0001, so 0.0131 gives
    // 1.31e-6.
    doc.m_dViscosity = 0.0131;
    EXPECT_DOUBLE_EQ(doc.KinematicViscosity(), 1.31e-6);
    doc.m_dViscosity = 0.0101;
    EXPECT_DOUBLE_EQ(doc.KinematicViscosity(), 1.01e-6);
    // Zero, a negative value and NaN all fall back to 1.31e-6, the result for the 0.0131 of a new
    // study, so later calculations never get a viscosity that is not above zero.
    for (double notAboveZero : {0.0, -1.0, static_cast<double>(NAN)}) {
        doc.m_dViscosity = notAboveZero;
        EXPECT_DOUBLE_EQ(doc.KinematicViscosity(), 1.31e-6);
    }
}

} // namespace
