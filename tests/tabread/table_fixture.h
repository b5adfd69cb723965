// Filling the support library's tables and recording what the readers report.
#pragma once

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "support/support.h"
#include "tabread/tabread.h"
#include "text/codepage.h"

namespace qx::test {

// Writes text into cell (row, column) of a table given by its data and widths, as the grid
// does: left-aligned, zero-filled, unterminated when full.
inline void SetCell(char* data, const int32_t* widths, int columns, int row, int column,
                    const std::string& text) {
    int rowBytes = 0, offset = 0;
    for (int c = 0; c < columns; ++c) {
        if (c < column)
            offset += widths[c];
        rowBytes += widths[c];
    }
    char* cell = data + row * rowBytes + offset;
    std::memset(cell, 0, static_cast<size_t>(widths[column]));
    std::memcpy(cell, text.data(), std::min(text.size(), static_cast<size_t>(widths[column])));
}

inline void SetRow(char* data, const int32_t* widths, int columns, int row,
                   const std::vector<std::string>& cells) {
    for (size_t c = 0; c < cells.size(); ++c)
        SetCell(data, widths, columns, row, static_cast<int>(c), cells[c]);
}

inline void TubesRow(int row, const std::vector<std::string>& cells) {
    SetRow(InqDataTubes(nullptr), InqBytesTubes(), InqColumnsTubes(), row, cells);
}
inline void ElemsRow(int row, const std::vector<std::string>& cells) {
    SetRow(InqDataElems(nullptr), InqBytesElems(), InqColumnsElems(), row, cells);
}
inline void Elems1Row(int row, const std::vector<std::string>& cells) {
    SetRow(InqDataElems1(nullptr), InqBytesElems1(), InqColumnsElems1(), row, cells);
}
inline void NodesRow(int row, const std::vector<std::string>& cells) {
    SetRow(InqDataNodes(nullptr), InqBytesNodes(), InqColumnsNodes(), row, cells);
}
inline void Nodes1Row(int row, const std::vector<std::string>& cells) {
    SetRow(InqDataNodes1(nullptr), InqBytesNodes1(), InqColumnsNodes1(), row, cells);
}

inline void ClassesRow(int row, const std::vector<std::string>& cells) {
    SetRow(InqDataClasses(nullptr), InqBytesClasses(), InqColumnsClasses(), row, cells);
}

inline void ResetAllTables() {
    ResetBufferClasses();
    ResetBufferTubes();
    ResetBufferElems();
    ResetBufferElems1();
    ResetBufferNodes();
    ResetBufferNodes1();
}

// One call of the range check.
struct CheckCall {
    int rowOrNode;
    int column;
    double value; // an int value widened
    bool operator==(const CheckCall&) const = default;
};

// One report, its text back in UTF-8.
struct Report {
    int code;
    std::string text;
    bool operator==(const Report&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Report& r) {
    return os << r.code << ": " << r.text;
}
inline std::ostream& operator<<(std::ostream& os, const CheckCall& c) {
    return os << "(" << c.rowOrNode << ", " << c.column << ", " << c.value << ")";
}

// The context handed to the readers: records every check and report; the range check
// rejects what reject says (with code and text).
struct Recorder {
    std::vector<CheckCall> checks;
    std::vector<Report> reports;
    std::function<bool(int rowOrNode, int column, double value)> reject;
    int rejectCode = 999;
    std::string rejectText = "rejected";

    static bool IsIntColumn(int table, int column) {
        return (table == 1 && column <= 1) || (table == 2 && column == 3);
    }
    int table = 0; // 0 diameters, 1 pipes, 2 nodes: which columns hold ints

    static int Check(int rowOrNode, int column, void* value, int* code, const char** text,
                     void* context) {
        auto* self = static_cast<Recorder*>(context);
        const double v = IsIntColumn(self->table, column) ? *static_cast<int*>(value)
                                                          : *static_cast<double*>(value);
        self->checks.push_back({rowOrNode, column, v});
        if (self->reject && self->reject(rowOrNode, column, v)) {
            *code = self->rejectCode;
            *text = self->rejectText.c_str();
            return 0;
        }
        return 1;
    }
    static int Error(int code, const char* text, void* context) {
        static_cast<Recorder*>(context)->reports.push_back({code, Cp1253ToUtf8(text)});
        return 0;
    }
};

} // namespace qx::test
