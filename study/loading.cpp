// Rebuilding the numeric tables from the support library's table texts.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "study/class_table.h"
#include "study/qxdoc.h"
#include "support/support.h"
#include "tabread/tabread.h"

namespace qx {

// After opening, the stored cells are read without a dialog and without clearing the error list,
// so one table's messages stay when the next is read. A dialog step that fails keeps the old
// catalogue.
void CQxDoc1::LoadDiameters(bool afterLoad) {
    if (!afterLoad && !DiametersDialogStep())
        return;
    m_diameters.clear();
    if (!afterLoad)
        ClearErrorList();
    double *diameter = nullptr, *cost = nullptr, *minVelocity = nullptr, *maxVelocity = nullptr,
           *roughness = nullptr;
    const int n = rtable(&diameter, &cost, &minVelocity, &maxVelocity, &roughness,
                         DiameterCellCheck, ReportErrorCallback, Context());
    for (int i = 0; i < n; ++i)
        m_diameters.push_back({diameter[i], cost[i], minVelocity[i], maxVelocity[i], roughness[i]});
    // The classes are checked against the sizes as entered, so before ApplyClasses replaces those
    // rows. An emptied catalogue makes HasAllTables false, and OnStudyLoaded then skips the
    // network check.
    if (!m_diameters.empty() && !ClassesHold()) {
        m_diameters.clear(); // the catalogue is not bought as it stands
        return;
    }
    ApplyClasses();
    SortDiameters();
}

bool CQxDoc1::ClassesHold() {
    const std::vector<ClassError> errors = CheckClasses(m_classes, m_diameters);
    for (const ClassError& e : errors)
        ReportError(e.code, e.text.c_str());
    return errors.empty();
}

// Replaces a size by one row for each class that belongs to it: diameter and cost come from the
// class, velocity limits and roughness from the size, whose own diameter is kept beside the
// rating. Sizes 100 and 200 with two classes of 100 give three rows.
void CQxDoc1::ApplyClasses() {
    if (m_classes.empty())
        return;
    std::vector<tagDiam> rows;
    for (const tagDiam& size : m_diameters) {
        const size_t before = rows.size();
        for (const tagClass& c : m_classes)
            if (IsClassOf(c, size))
                rows.push_back({c.diameter, c.cost, size.minVelocity, size.maxVelocity,
                                size.roughness, size.diameter, c.rating});
        if (rows.size() == before)
            rows.push_back(size);
    }
    m_diameters = std::move(rows);
}

void CQxDoc1::SortDiameters() {
    if (m_diameters.size() < 2)
        return;
    // Only a strictly smaller neighbour is swapped, so rows of equal diameter keep their order.
    // 200, 100, 150 becomes 100, 150, 200 in the first pass; the second swaps nothing and ends the
    // loop.
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (size_t i = 0; i + 1 < m_diameters.size(); ++i)
            if (m_diameters[i + 1].diameter < m_diameters[i].diameter) {
                std::swap(m_diameters[i], m_diameters[i + 1]);
                swapped = true;
            }
    }
}

void CQxDoc2::LoadPipes(bool afterLoad) {
    if (!afterLoad && !PipesDialogStep())
        return;
    m_tubes.clear();
    m_enteredFlows.clear();
    m_nodeList.clear();
    if (!afterLoad)
        ClearErrorList();
    // In the cumulative mode flow stays null, hence the mode tests before its uses below.
    int *first = nullptr, *second = nullptr;
    double *length = nullptr, *flow = nullptr;
    const int n =
        IsProbabilistic()
            ? raaaa1(&first, &second, &length, &flow, PipeCellCheck, ReportErrorCallback, Context())
            : raaa1(&first, &second, &length, PipeCellCheck, ReportErrorCallback, Context());
    for (int i = 0; i < n; ++i)
        m_tubes.push_back({first[i], second[i], length[i], IsProbabilistic() ? flow[i] : 0.0});
    if (IsProbabilistic())
        m_enteredFlows.assign(flow, flow + n);
    if (!m_tubes.empty())
        BuildBaseTree();
}

// Reads the cell texts themselves, so it does not need LoadPipes to have filled m_tubes. Index k
// holds table row k + 1, the numbering NamesOfNetwork counts on.
std::vector<std::pair<int32_t, int32_t>> CQxDoc2::EnteredPipeNodes() const {
    const char* data = IsProbabilistic() ? InqDataElems1(nullptr) : InqDataElems(nullptr);
    const int32_t* widths = IsProbabilistic() ? InqBytesElems1() : InqBytesElems();
    const int columns = IsProbabilistic() ? InqColumnsElems1() : InqColumnsElems();
    const int rows = IsProbabilistic() ? InqMaxRowsElems1() : InqMaxRowsElems();
    // Cells lie side by side at fixed widths: with widths 5, 5 and 8 a row takes 18 bytes, and the
    // row at r = 2 starts at byte 36, its second node at 41.
    int rowBytes = 0;
    for (int c = 0; c < columns; ++c)
        rowBytes += widths[c];
    // A node cell as a number; 0 when it is empty.
    auto node = [](const char* cell, int width) {
        // The length limit matters for a cell filled to its width: without a closing zero, atol
        // would read on into the next cell.
        return static_cast<int32_t>(
            std::atol(std::string(cell, strnlen(cell, static_cast<size_t>(width))).c_str()));
    };
    std::vector<std::pair<int32_t, int32_t>> pipes;
    for (int r = 0; r < rows; ++r) {
        const char* row = data + static_cast<ptrdiff_t>(r) * rowBytes;
        const int32_t first = node(row, widths[0]), second = node(row + widths[0], widths[1]);
        // The first row without both nodes ends the table; skipping it would shift the row numbers
        // of the later pipes.
        if (first == 0 || second == 0)
            break;
        pipes.emplace_back(first, second);
    }
    return pipes;
}

void CQxDoc2::DropStaleNames() {
    m_names = NamesOfNetwork(m_names, EnteredPipeNodes());
}

// Works from m_nodeList, which LoadPipes empties, so the pipes are loaded first.
void CQxDoc3::LoadNodes(bool afterLoad) {
    if (!afterLoad && !NodesDialogStep())
        return;
    m_nodes.clear();
    if (!afterLoad)
        ClearErrorList();
    const int count = static_cast<int>(m_nodeList.size());
    double *demand = nullptr, *pressure = nullptr, *ground = nullptr;
    int* constraint = nullptr;
    const bool ok = IsProbabilistic()
                        ? rbbbb1(m_nodeList.data(), count, &pressure, &ground, &constraint,
                                 NodeCellCheck, ReportErrorCallback, Context()) != 0
                        : rbbb1(m_nodeList.data(), count, &demand, &pressure, &ground, &constraint,
                                NodeCellCheck, ReportErrorCallback, Context()) != 0;
    if (!ok)
        return;
    const int32_t* index = IsProbabilistic() ? InqIndexNodes1() : InqIndexNodes();
    // One row for every node of the list but the tank (the reader refuses a list that does
    // not fit the table).
    for (int i = 0; i + 1 < count; ++i) {
        // With 5 nodes listed, i runs from 0 to 3; a list of none or one stores nothing.
        tagNode node{};
        node.demand = demand ? demand[i] : 0.0;
        node.minPressure = pressure[i];
        node.ground = ground[i];
        node.constraint = constraint[i];
        m_nodes[index[i]] = node;
    }
}

bool CQxDoc5::HasAllTables() const {
    return !m_diameters.empty() && !m_tubes.empty() && !m_nodes.empty();
}

} // namespace qx
