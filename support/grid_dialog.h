// The grid dialogs: 20 rows of a table as a fixed grid of edit cells, paged and scrolled from
// the keyboard, with the focus moving after each completed entry along the row ("Row") or
// down the column ("Col"). The dialog edits a working copy of the table and writes it back
// to the table buffer only on OK. The five tables differ only in their GridLayout.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "support/cell_edits.h"
#include "support/support_dialog.h"

class QGridLayout;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qx::support {

enum class CellKind { IntPos, One, RealPos, Real };

struct GridColumn {
    CellKind kind;
    int tooltipId;
    int headingId;
    int widthUnits; // cell width in dialog units
};

struct GridLayout {
    int dialogId;
    int captionId;
    char* (*buffer)(int32_t* bytes);
    const int32_t* (*cellWidths)();
    int32_t (*rows)();
    int32_t* (*nodeIndex)(); // row labels from the node row index; null: table row numbers
    int rowHeadingId;
    std::vector<GridColumn> columns;
    int cellBase;
    int labelBase;
    int rowRadioId;
    int colRadioId;
    int upButtonId; // 0: no paging buttons
    int downButtonId;
};

} // namespace qx::support

class QX_SUPPORT_API CGridDialog : public CSupportDialog {
    Q_OBJECT
public:
    static constexpr int kVisibleRows = 20;

    CGridDialog(const qx::support::GridLayout& layout, QWidget* parent);

    // 1 when closed with OK after at least one completed entry.
    int Run();

    bool Modified() const { return m_bModified; }
    bool RowDirection() const { return m_bDirection; }
    int Top() const { return m_nTop; }
    int HighestTop() const { return m_nRows - kVisibleRows; }
    int Columns() const { return static_cast<int>(m_layout.columns.size()); }
    CEditAny* Cell(int visibleRow, int column) const;
    QLabel* RowLabel(int visibleRow) const { return m_labels[static_cast<size_t>(visibleRow)]; }
    const std::vector<char>& WorkingCopy() const { return m_working; }

    // The own ID of a row, from its label (the node number of a node grid, the table row of
    // the others) and its first two cells as whole numbers (0 when they are not); empty for
    // none.
    using RowIds = std::function<QString(int32_t label, int32_t first, int32_t second)>;
    // Shows the rows' own IDs in a read-only column after the cells, kept up with the cells
    // as they are entered. Before the dialog is shown; without it the grid has no such column.
    void SetRowIds(RowIds ids);
    // The ID column's label of a visible row (its whole ID as its tool tip); null without one.
    QLabel* RowId(int visibleRow) const;

    void OnOK() override;
    void OnCancel() override;

public slots:
    void OnCellMessage(qx::support::CellMessage message, int controlId);
    void OnPageUp();
    void OnPageDown();

protected:
    void OnInitDialog() override;

private:
    void LoadPage();
    void SavePage();
    void MoveWindow(int top);
    void FocusCell(int visibleRow, int column);
    void EntryStep(int visibleRow, int column);
    void SetDirection(bool row);
    char* WorkingCell(int tableRow, int column);
    void ShowRowIds();

    qx::support::GridLayout m_layout;
    int m_nRows;
    std::vector<int32_t> m_widths;
    std::vector<int> m_offsets; // of each column within a row
    int m_nRowBytes = 0;
    std::vector<CEditAny*> m_cells;
    std::vector<QLabel*> m_labels;
    QGridLayout* m_pGrid;
    RowIds m_rowIds;
    std::vector<QLabel*> m_idLabels; // empty without row IDs
    std::vector<int32_t> m_rowLabels;
    std::vector<char> m_working;
    QRadioButton* m_pRow;
    QRadioButton* m_pCol;
    QPushButton* m_pUp = nullptr;
    QPushButton* m_pDown = nullptr;
    bool m_bModified = false;
    bool m_bDirection = true;
    int m_nTop = 0;
};
