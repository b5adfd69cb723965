// Writing a study's tables into the support library's buffers, as the grid dialogs leave
// them: each cell left-aligned text, zero-filled, unterminated when full. The import and the
// study generator both write their tables through it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qx::exchange {

// The shortest faithful C-locale text of value within width characters: as many significant
// digits (up to ten) as fit.
std::string CellText(double value, int width);

class StudyTableWriter {
public:
    // Empties all five table buffers; the pipe and node tables written are those of the flow
    // mode.
    explicit StudyTableWriter(bool probabilistic);

    // The rows each table holds.
    int DiameterRows() const { return m_diameters.rows; }
    int PipeRows() const { return m_pipes.rows; }
    int NodeRows() const { return m_nodes.rows; }
    // The widths of the cells: a catalogue cell, a pipe's length (and flow), a node's values.
    int DiameterWidth() const { return m_diameters.widths[0]; }
    int PipeLengthWidth() const { return m_pipes.widths[2]; }
    int NodeValueWidth() const { return m_nodes.widths[0]; }

    // A catalogue row: diameter mm, cost per metre, minimum and maximum velocity, roughness mm.
    void Diameter(int row, const std::array<std::string, 5>& cells);
    // A pipe row; the flow (l/s) is written in the probabilistic mode only.
    void Pipe(int row, const std::string& first, const std::string& second,
              const std::string& length, const std::string& flow);
    // A node row; the demand (l/s) is written in the cumulative mode only.
    void Node(int row, const std::string& demand, const std::string& minPressure,
              const std::string& ground, const std::string& constraint);

    // Ticks the constraint cell of a node row in the tables as they stand, as the node dialog
    // does on OK.
    static void TickConstraint(bool probabilistic, int row);

private:
    struct Table {
        char* data;
        const int32_t* widths;
        int columns;
        int rows;
    };
    static Table PipeTable(bool probabilistic);
    static Table NodeTable(bool probabilistic);
    // Writes text into a cell; a row beyond the table is not written.
    static void Set(const Table& table, int row, int column, const std::string& text);

    bool m_probabilistic;
    Table m_diameters, m_pipes, m_nodes;
};

} // namespace qx::exchange
