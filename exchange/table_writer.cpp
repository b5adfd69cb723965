/*
 * Fills the support library's table buffers for a study, with text cells at positions worked out
 * from the column widths. A StudyTableWriter empties the buffers when it is built and keeps a
 * description of the diameter table and of the pipe and node tables of its flow mode; its row
 * methods then pass each cell to Set, which finds the place and does the copying. The buffers
 * belong to the library and not to the writer, so building a second writer wipes what the first
 * one wrote. TickConstraint is static for that reason: it changes one cell of tables already
 * filled, without a constructor run that would empty them.
 */
#include "exchange/table_writer.h"

#include <algorithm>
#include <cstring>

#include "support/support.h"
#include "text/c_locale.h"

namespace qx::exchange {

std::string CellText(double value, int width) {
    return NumberWithin(value, width);
}

// The pointer, widths, column count and row count must come from the same family of functions,
// with or without the 1, because Set computes byte offsets from them together.
StudyTableWriter::Table StudyTableWriter::PipeTable(bool probabilistic) {
    return probabilistic ? Table{InqDataElems1(nullptr), InqBytesElems1(), InqColumnsElems1(),
                                 InqMaxRowsElems1()}
                         : Table{InqDataElems(nullptr), InqBytesElems(), InqColumnsElems(),
                                 InqMaxRowsElems()};
}

// Shared by the constructor and TickConstraint, so both address the same buffer for a given mode.
// The caller of TickConstraint must pass the mode in which the tables were written.
StudyTableWriter::Table StudyTableWriter::NodeTable(bool probabilistic) {
    return probabilistic ? Table{InqDataNodes1(nullptr), InqBytesNodes1(), InqColumnsNodes1(),
                                 InqMaxRowsNodes1()}
                         : Table{InqDataNodes(nullptr), InqBytesNodes(), InqColumnsNodes(),
                                 InqMaxRowsNodes()};
}

// The tables of the other flow mode are emptied too, so no rows of an earlier study stay behind in
// buffers this writer never fills.
StudyTableWriter::StudyTableWriter(bool probabilistic) : m_probabilistic(probabilistic) {
    ResetBufferTubes();
    ResetBufferElems();
    ResetBufferElems1();
    ResetBufferNodes();
    ResetBufferNodes1();
    // The diameter table is the same in both flow modes, so it has no variant to choose.
    m_diameters = {InqDataTubes(nullptr), InqBytesTubes(), InqColumnsTubes(), InqMaxRowsTubes()};
    m_pipes = PipeTable(probabilistic);
    m_nodes = NodeTable(probabilistic);
}

void StudyTableWriter::TickConstraint(bool probabilistic, int row) {
    const Table nodes = NodeTable(probabilistic);
    // The constraint is the last column in both modes, which spares a case distinction: Node
    // writes it at index 3 after demand, level and ground, or at index 2 where there is no demand.
    Set(nodes, row, nodes.columns - 1, "1");
}

void StudyTableWriter::Set(const Table& table, int row, int column, const std::string& text) {
    // A cell outside the table is dropped without any sign to the caller. Whoever must not lose
    // rows has to compare the count with DiameterRows, PipeRows or NodeRows beforehand.
    if (row < 0 || row >= table.rows || column < 0 || column >= table.columns)
        return;
    // One pass gives both the length of a row and the start of the column in it. With widths 10,
    // 10, 8 and 8, a row takes 36 bytes and column 2 starts at byte 20.
    int rowBytes = 0, offset = 0;
    for (int c = 0; c < table.columns; ++c) {
        if (c < column)
            offset += table.widths[c];
        rowBytes += table.widths[c];
    }
    // The row is widened before the multiplication, so the byte offset is computed as ptrdiff_t
    // and not as int.
    char* cell = table.data + static_cast<ptrdiff_t>(row) * rowBytes + offset;
    const size_t width = static_cast<size_t>(table.widths[column]);
    // Clearing comes first so that nothing of an older, longer text survives. A text as long as
    // the cell or longer fills it with no terminator, so readers must go by the width.
    std::memset(cell, 0, width);
    std::memcpy(cell, text.data(), std::min(text.size(), width));
}

// The position in the array is the column number, so the order of cells must be that of the table.
// Texts are copied as given and cut at the cell's width; numbers should be fitted with CellText
// beforehand, since a cut number can read as a different one.
void StudyTableWriter::Diameter(int row, const std::array<std::string, 5>& cells) {
    for (size_t c = 0; c < cells.size(); ++c)
        Set(m_diameters, row, static_cast<int>(c), cells[c]);
}

void StudyTableWriter::Pipe(int row, const std::string& first, const std::string& second,
                            const std::string& length, const std::string& flow) {
    Set(m_pipes, row, 0, first);
    Set(m_pipes, row, 1, second);
    Set(m_pipes, row, 2, length);
    // Column 3 is the flow in the probabilistic table. In the cumulative mode the argument is
    // ignored, and the caller may pass anything.
    if (m_probabilistic)
        Set(m_pipes, row, 3, flow);
}

void StudyTableWriter::Node(int row, const std::string& demand, const std::string& minPressure,
                            const std::string& ground, const std::string& constraint) {
    // A running column absorbs the missing demand: the cumulative mode fills columns 0 to 3 with
    // demand, level, ground and constraint, the probabilistic one columns 0 to 2 with the last
    // three. Column 0 is therefore the demand in one mode and the level in the other, and it is
    // this column's width that NodeValueWidth returns.
    int c = 0;
    if (!m_probabilistic)
        Set(m_nodes, row, c++, demand);
    Set(m_nodes, row, c++, minPressure);
    Set(m_nodes, row, c++, ground);
    Set(m_nodes, row, c, constraint);
}

} // namespace qx::exchange
