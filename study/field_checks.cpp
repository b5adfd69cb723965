// The range check of every table cell, and the callbacks that route a cell to its check.
#include "study/qxdoc.h"
#include "study/strings.h"
#include "support/limits.h"
#include "tabread/tabread.h"
#include "text/c_locale.h"

namespace qx {

namespace {

using limits::Cell;
using limits::RangeOf;

} // namespace

// The message is kept in a member so that the pointer handed out stays valid after the return. The
// next rejection overwrites it, so a caller must use or copy the text before checking another
// cell. The 0 returned is the refusal that every check passes on.
int CQxDoc4::Reject(int errorCode, std::string message, int* code, const char** text) {
    m_strCheckText = std::move(message);
    *code = errorCode;
    *text = m_strCheckText.c_str();
    return 0;
}

// A value in range returns 1 and leaves code and text untouched, so they mean something only after
// a 0. The error's text must take the row, the value and the two bounds, in that order.
int CQxDoc4::CheckRange(ErrorCode error, limits::Cell cell, int row, double value, int* code,
                        const char** text) {
    const limits::CellRange& range = RangeOf(cell);
    if (range.Holds(value))
        return 1;
    return Reject(error, FormatC(ErrorText(error), row, value, range.low, range.high), code, text);
}

int CQxDoc4::CheckDiameter(int row, double value, int* code, const char** text) {
    return CheckRange(ERR_DIAMETER_RANGE, Cell::Diameter, row, value, code, text);
}

int CQxDoc4::CheckCost(int row, double value, int* code, const char** text) {
    return CheckRange(ERR_COST_RANGE, Cell::Cost, row, value, code, text);
}

int CQxDoc4::CheckMinVelocity(int row, double value, int* code, const char** text) {
    return CheckRange(ERR_VELOCITY_RANGE, Cell::Velocity, row, value, code, text);
}

// Both velocities share one range and one error. Whether the maximum lies above the minimum is not
// tested here.
int CQxDoc4::CheckMaxVelocity(int row, double value, int* code, const char** text) {
    return CheckMinVelocity(row, value, code, text);
}

// The same column holds a different quantity under each friction law, so a cell accepted under one
// may fail under the other. OnGeneralData therefore sets the new law before it loads the diameters
// again.
int CQxDoc4::CheckRoughness(int row, double value, int* code, const char** text) {
    if (UsesHazenWilliams())
        return CheckRange(ERR_HW_C_RANGE, Cell::HazenWilliamsC, row, value, code, text);
    return CheckRange(ERR_ROUGHNESS_RANGE, Cell::Roughness, row, value, code, text);
}

// Builds its own rejection because this message takes only the row and the value, without bounds.
int CQxDoc4::CheckFirstNode(int row, int value, int* code, const char** text) {
    if (RangeOf(Cell::Node).Holds(value))
        return 1;
    return Reject(ERR_BAD_NODE_NUMBER, FormatC(ErrorText(ERR_BAD_NODE_NUMBER), row, value), code,
                  text);
}

// Looks at this cell alone; a pipe whose two ends are the same node is not noticed here.
int CQxDoc4::CheckSecondNode(int row, int value, int* code, const char** text) {
    return CheckFirstNode(row, value, code, text);
}

int CQxDoc4::CheckPipeLength(int row, double value, int* code, const char** text) {
    return CheckRange(ERR_LENGTH_RANGE, Cell::Length, row, value, code, text);
}

int CQxDoc4::CheckPipeFlow(int row, double value, int* code, const char** text) {
    return CheckRange(ERR_PIPE_FLOW_RANGE, Cell::PipeFlow, row, value, code, text);
}

int CQxDoc4::CheckNodeDemand(int node, double value, int* code, const char** text) {
    return CheckRange(ERR_DEMAND_RANGE, Cell::Demand, node, value, code, text);
}

int CQxDoc4::CheckMinPressure(int node, double value, int* code, const char** text) {
    return CheckRange(ERR_PRESSURE_RANGE, Cell::MinPressure, node, value, code, text);
}

int CQxDoc4::CheckGroundElevation(int node, double value, int* code, const char** text) {
    return CheckRange(ERR_GROUND_RANGE, Cell::Ground, node, value, code, text);
}

// The message names the node but not the refused value.
int CQxDoc4::CheckConstraintFlag(int node, int value, int* code, const char** text) {
    if (value == 0 || value == 1) // the range of Cell::Constraint, whole numbers
        return 1;
    return Reject(ERR_BAD_CONSTRAINT, FormatC(ErrorText(ERR_BAD_CONSTRAINT), node), code, text);
}

// The context must be a CQxDoc1 pointer, since a void pointer has to be cast back to the type it
// came from. Every column checked here passes its value as a double.
int CQxDoc1::DiameterCellCheck(int row, int column, void* value, int* code, const char** text,
                               void* context) {
    auto* doc = static_cast<CQxDoc1*>(context);
    const double v = *static_cast<double*>(value);
    switch (column) {
    case QX_COL_DIAMETER:
        return doc->CheckDiameter(row, v, code, text);
    case QX_COL_COST:
        return doc->CheckCost(row, v, code, text);
    case QX_COL_MIN_VELOCITY:
        return doc->CheckMinVelocity(row, v, code, text);
    case QX_COL_MAX_VELOCITY:
        return doc->CheckMaxVelocity(row, v, code, text);
    case QX_COL_ROUGHNESS:
        return doc->CheckRoughness(row, v, code, text);
    default:
        // A column without a check is accepted.
        return 1;
    }
}

int CQxDoc2::PipeCellCheck(int row, int column, void* value, int* code, const char** text,
                           void* context) {
    // Cast in two steps: first back to CQxDoc1, the type the context was passed as, then down to
    // the derived class. Going straight to CQxDoc2 would skip any address adjustment between the
    // two.
    auto* doc = static_cast<CQxDoc2*>(static_cast<CQxDoc1*>(context));
    // The column also fixes the type behind value: node numbers are int, length and flow double.
    // Reading one as the other would give a meaningless number.
    switch (column) {
    case QX_COL_FIRST_NODE:
        return doc->CheckFirstNode(row, *static_cast<int*>(value), code, text);
    case QX_COL_SECOND_NODE:
        return doc->CheckSecondNode(row, *static_cast<int*>(value), code, text);
    case QX_COL_LENGTH:
        return doc->CheckPipeLength(row, *static_cast<double*>(value), code, text);
    case QX_COL_FLOW:
        return doc->CheckPipeFlow(row, *static_cast<double*>(value), code, text);
    default:
        return 1;
    }
}

// Takes the context as PipeCellCheck does. The constraint flag arrives as an int, the other three
// columns as doubles, and the first argument is used as the node in messages.
int CQxDoc3::NodeCellCheck(int node, int column, void* value, int* code, const char** text,
                           void* context) {
    auto* doc = static_cast<CQxDoc3*>(static_cast<CQxDoc1*>(context));
    switch (column) {
    case QX_COL_DEMAND:
        return doc->CheckNodeDemand(node, *static_cast<double*>(value), code, text);
    case QX_COL_MIN_PRESSURE:
        return doc->CheckMinPressure(node, *static_cast<double*>(value), code, text);
    case QX_COL_GROUND:
        return doc->CheckGroundElevation(node, *static_cast<double*>(value), code, text);
    case QX_COL_CONSTRAINT:
        return doc->CheckConstraintFlag(node, *static_cast<int*>(value), code, text);
    default:
        return 1;
    }
}

// Hands the error to the document found through context. The 0 is fixed and says nothing about the
// error.
int CQxDoc1::ReportErrorCallback(int code, const char* text, void* context) {
    static_cast<CQxDoc1*>(context)->ReportError(code, text);
    return 0;
}

// A viscosity of zero or below falls back to the default, so the result does not drop to zero for
// an unset field. An entry of 0.01 gives 0.01 / 10000 = 0.000001.
double CQxDoc5::KinematicViscosity() const {
    return (m_dViscosity > 0 ? m_dViscosity : kDefaultViscosity) / 10000;
}

} // namespace qx
