/*
 * Shows a window of kVisibleRows rows of a fixed-width text table in edit cells and keeps what is
 * typed in a private copy until OK. The constructor builds the widgets from the GridLayout;
 * OnInitDialog then copies the table buffer into m_working and loads the first page. Cell messages
 * arrive at OnCellMessage, which moves the focus or the window, and MoveWindow saves the cells,
 * changes m_nTop and reloads. Visible row p stands for table row m_nTop + p, so m_nTop must stay
 * between 0 and HighestTop() and the table needs at least kVisibleRows rows.
 */
#include "support/grid_dialog.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cstring>

#include "support/alerts.h"
#include "support/bitmap_button.h"
#include "support/strings.h"
#include "support/widget_text.h"

using qx::support::CellKind;
using namespace qx::support; // the cell messages
using qx::support::Text;

namespace {

CEditAny* MakeCell(CellKind kind, int id, QWidget* parent) {
    switch (kind) {
    case CellKind::IntPos:
        return new CEditIntPos(id, parent);
    case CellKind::One:
        return new CEditOne(id, parent);
    case CellKind::RealPos:
        return new CEditRealPos(id, parent);
    case CellKind::Real:
        return new CEditReal(id, parent);
    }
    // Reached when kind holds a value outside the enumeration; the cell is then a plain CEditAny.
    return new CEditAny(id, parent);
}

} // namespace

// Builds the cells once, and paging later refills these same widgets. The row count and the column
// widths are read here and kept, so a table whose shape changes needs a new dialog.
CGridDialog::CGridDialog(const qx::support::GridLayout& layout, QWidget* parent)
    : CSupportDialog(layout.dialogId, parent), m_layout(layout), m_nRows(layout.rows()) {
    setWindowTitle(Text(layout.captionId));
    const int columns = Columns();
    const int32_t* widths = layout.cellWidths();
    m_widths.assign(widths, widths + columns);
    // The columns of a row lie side by side without separators: widths 4, 6 and 5 give offsets 0,
    // 4 and 10 and an m_nRowBytes of 15.
    for (int c = 0; c < columns; ++c) {
        m_offsets.push_back(m_nRowBytes);
        m_nRowBytes += m_widths[static_cast<size_t>(c)];
    }

    auto* gridBox = new QGroupBox(this);
    auto* grid = m_pGrid = new QGridLayout(gridBox);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(0);
    const int cellHeight = DialogUnitsY(12);
    const QFontMetrics metrics(font());

    const int labelGap = DialogUnitsX(3);
    auto* rowHeading = new QLabel(Text(layout.rowHeadingId), gridBox);
    rowHeading->setContentsMargins(0, 0, labelGap, 0);
    grid->addWidget(rowHeading, 0, 0, Qt::AlignRight | Qt::AlignBottom);
    for (int c = 0; c < columns; ++c) {
        auto* heading = new QLabel(Text(layout.columns[static_cast<size_t>(c)].headingId), gridBox);
        heading->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        grid->addWidget(heading, 0, c + 1);
    }
    // Cells in id order, then the controls on the right: the order of the tab order.
    for (int p = 0; p < kVisibleRows; ++p) {
        auto* label = new QLabel(QString::number(p + 1), gridBox);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setContentsMargins(0, 0, labelGap, 0);
        label->setFixedHeight(cellHeight);
        RegisterControl(layout.labelBase + p, label);
        m_labels.push_back(label);
        grid->addWidget(label, p + 1, 0);
        for (int c = 0; c < columns; ++c) {
            const auto& column = layout.columns[static_cast<size_t>(c)];
            // OnCellMessage divides this id back into row and column, and Cell() relies on m_cells
            // being filled in the same order, so the three must change together.
            const int id = layout.cellBase + p * columns + c;
            CEditAny* cell = MakeCell(column.kind, id, gridBox);
            // The limit is the field's width in the table; SavePage would cut off anything longer.
            cell->SetMaxLength(m_widths[static_cast<size_t>(c)]);
            cell->setToolTip(Text(column.tooltipId));
            // Room for a full field of eights plus 8 pixels, for fonts in which the layout's
            // dialog units would be too narrow.
            const int textWidth =
                metrics.horizontalAdvance(QString(m_widths[static_cast<size_t>(c)], u'8')) + 8;
            cell->setFixedSize(std::max(DialogUnitsX(column.widthUnits), textWidth), cellHeight);
            connect(cell, &CEditAny::cellMessage, this, &CGridDialog::OnCellMessage);
            RegisterControl(id, cell);
            m_cells.push_back(cell);
            grid->addWidget(cell, p + 1, c + 1);
        }
    }

    auto* side = new QVBoxLayout;
    auto* enter = new QGroupBox(Text(qx::support::IDT_GRID_ENTER), this);
    auto* enterLayout = new QVBoxLayout(enter);
    m_pRow = new QRadioButton(Text(qx::support::IDT_GRID_ROW), enter);
    m_pCol = new QRadioButton(Text(qx::support::IDT_GRID_COL), enter);
    enterLayout->addWidget(m_pRow);
    enterLayout->addWidget(m_pCol);
    RegisterControl(layout.rowRadioId, m_pRow);
    RegisterControl(layout.colRadioId, m_pCol);
    // Qt emits clicked for the user's action but not for setChecked, so SetDirection can set the
    // buttons without running these handlers.
    connect(m_pRow, &QRadioButton::clicked, this, [this] { m_bDirection = m_pRow->isChecked(); });
    connect(m_pCol, &QRadioButton::clicked, this, [this] { m_bDirection = !m_pCol->isChecked(); });
    side->addWidget(enter);
    // Without button ids m_pUp and m_pDown stay null. The keyboard still pages, since OnPageUp and
    // OnPageDown do not touch the buttons.
    if (layout.upButtonId != 0) {
        auto* page = new QGroupBox(Text(qx::support::IDT_GRID_PAGE), this);
        auto* pageLayout = new QVBoxLayout(page);
        m_pUp = new QPushButton(Text(qx::support::IDT_GRID_UP), page);
        m_pDown = new QPushButton(Text(qx::support::IDT_GRID_DOWN), page);
        for (QPushButton* button : {m_pUp, m_pDown}) {
            // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could
            // then press a paging button.
            button->setAutoDefault(false);
            pageLayout->addWidget(button);
        }
        RegisterControl(layout.upButtonId, m_pUp);
        RegisterControl(layout.downButtonId, m_pDown);
        connect(m_pUp, &QPushButton::clicked, this, &CGridDialog::OnPageUp);
        connect(m_pDown, &QPushButton::clicked, this, &CGridDialog::OnPageDown);
        side->addWidget(page);
    }
    side->addSpacing(DialogUnitsY(8));
    CreateButtons();
    for (CBitmapButton1* button : {OkButton(), CancelButton(), HelpButton()})
        side->addWidget(button, 0, Qt::AlignHCenter);
    side->addStretch(1);

    auto* main = new QHBoxLayout(this);
    main->addWidget(gridBox);
    main->addLayout(side);
    // Ties the dialog to its layout's size hint, so it widens when SetRowIds adds a column.
    main->setSizeConstraint(QLayout::SetFixedSize);
}

// The labels are made once, by the first call that brings a function. A later call replaces the
// function alone, and its IDs appear at the next ShowRowIds.
void CGridDialog::SetRowIds(RowIds ids) {
    m_rowIds = std::move(ids);
    if (!m_idLabels.empty() || !m_rowIds)
        return;
    QWidget* box = m_labels.front()->parentWidget();
    // Grid column 0 holds the row labels and columns 1 to Columns() the cells, so the IDs go one
    // further.
    const int column = Columns() + 1;
    auto* heading = new QLabel(Text(qx::support::IDT_HEAD_OWN_ID), box);
    heading->setContentsMargins(DialogUnitsX(3), 0, 0, 0);
    m_pGrid->addWidget(heading, 0, column, Qt::AlignLeft | Qt::AlignBottom);
    for (int p = 0; p < kVisibleRows; ++p) {
        auto* label = new QLabel(box);
        label->setContentsMargins(DialogUnitsX(3), 0, 0, 0);
        label->setFixedSize(DialogUnitsX(80), m_labels.front()->maximumHeight());
        m_idLabels.push_back(label);
        m_pGrid->addWidget(label, p + 1, column);
    }
}

QLabel* CGridDialog::RowId(int visibleRow) const {
    return m_idLabels.empty() ? nullptr : m_idLabels[static_cast<size_t>(visibleRow)];
}

// Reads the cells' text rather than m_working, because a completed entry reaches m_working only at
// the next SavePage. Without an ID column there are no labels to loop over, so m_rowIds is not
// called.
void CGridDialog::ShowRowIds() {
    for (size_t p = 0; p < m_idLabels.size(); ++p) {
        const int visible = static_cast<int>(p);
        const int32_t label = m_rowLabels[static_cast<size_t>(m_nTop + visible)];
        const auto number = [&](int column) {
            return column < Columns() ? Cell(visible, column)->text().trimmed().toInt() : 0;
        };
        const QString id = label == 0 ? QString() : m_rowIds(label, number(0), number(1));
        QLabel* shown = m_idLabels[p];
        const int width = shown->width() - shown->contentsMargins().left();
        shown->setText(shown->fontMetrics().elidedText(id, Qt::ElideRight, width));
        shown->setToolTip(id);
    }
}

CEditAny* CGridDialog::Cell(int visibleRow, int column) const {
    return m_cells[static_cast<size_t>(visibleRow * Columns() + column)];
}

// OnOK writes the table back even when no entry was completed; the result is then 0 all the same.
int CGridDialog::Run() {
    const int result = DoModal();
    return result == QDialog::Accepted && m_bModified ? 1 : 0;
}

// LoadPage needs m_working, m_rowLabels and m_nTop, so they are set before it. m_bModified is
// cleared after it, so that filling the cells cannot count as an entry.
void CGridDialog::OnInitDialog() {
    CSupportDialog::OnInitDialog();
    int32_t bytes = 0;
    const char* buffer = m_layout.buffer(&bytes);
    m_working.assign(buffer, buffer + bytes);
    m_rowLabels.resize(static_cast<size_t>(m_nRows));
    if (m_layout.nodeIndex) {
        // The index must hold at least m_nRows labels. They are copied, so later changes to it do
        // not show in an open dialog.
        const int32_t* index = m_layout.nodeIndex();
        m_rowLabels.assign(index, index + m_nRows);
    } else {
        for (int r = 0; r < m_nRows; ++r)
            m_rowLabels[static_cast<size_t>(r)] = r + 1;
    }
    m_nTop = 0;
    SetDirection(true);
    LoadPage();
    m_bModified = false;
    m_cells.front()->setFocus(Qt::OtherFocusReason);
}

// With 15-byte rows, table row 3 and a column offset of 4 give byte 3 * 15 + 4 = 49.
char* CGridDialog::WorkingCell(int tableRow, int column) {
    return m_working.data() + static_cast<ptrdiff_t>(tableRow) * m_nRowBytes +
           m_offsets[static_cast<size_t>(column)];
}

void CGridDialog::LoadPage() {
    for (int p = 0; p < kVisibleRows; ++p) {
        const int32_t label = m_rowLabels[static_cast<size_t>(m_nTop + p)];
        const bool blank = m_layout.nodeIndex && label == 0;
        m_labels[static_cast<size_t>(p)]->setText(blank ? QStringLiteral(" ")
                                                        : QString::number(label));
        for (int c = 0; c < Columns(); ++c) {
            const char* cell = WorkingCell(m_nTop + p, c);
            const size_t width = static_cast<size_t>(m_widths[static_cast<size_t>(c)]);
            // A field filled to its full width has no terminating zero, so the length is capped at
            // the width.
            Cell(p, c)->SetWindowText(
                qx::support::FromCodePage(std::string_view(cell, strnlen(cell, width))));
        }
    }
    ShowRowIds();
}

// What the cells show is stored, so text typed but not committed in the focused cell is kept
// when the grid pages or scrolls.
void CGridDialog::SavePage() {
    if (m_working.empty())
        return;
    for (int p = 0; p < kVisibleRows; ++p) {
        for (int c = 0; c < Columns(); ++c) {
            char* cell = WorkingCell(m_nTop + p, c);
            const size_t width = static_cast<size_t>(m_widths[static_cast<size_t>(c)]);
            const std::string text = qx::support::ToCodePage(Cell(p, c)->text());
            // Clearing the field first removes the tail of a longer old value: 12 over 1500 in a
            // six-byte field leaves the two digits and four zeros.
            std::memset(cell, 0, width);
            std::memcpy(cell, text.data(), std::min(width, text.size()));
        }
    }
}

// The save must come before m_nTop changes, because SavePage uses it to find the table rows the
// cells belong to. The caller keeps top within 0 and HighestTop().
void CGridDialog::MoveWindow(int top) {
    SavePage();
    m_nTop = top;
    LoadPage();
}

void CGridDialog::FocusCell(int visibleRow, int column) {
    Cell(visibleRow, column)->setFocus(Qt::OtherFocusReason);
}

// Qt ignores unchecking the checked button of an exclusive pair, so for "Col" the first call does
// nothing and checking m_pCol is what clears m_pRow.
void CGridDialog::SetDirection(bool row) {
    m_bDirection = row;
    m_pRow->setChecked(row);
    m_pCol->setChecked(!row);
}

void CGridDialog::OnPageUp() {
    if (m_nTop > 0)
        MoveWindow(std::max(m_nTop - kVisibleRows, 0));
    else
        qx::support::Beep();
}

// The last page is kept full: with 1500 rows HighestTop() is 1480, so paging down from 1470 stops
// at 1480 and not at 1490.
void CGridDialog::OnPageDown() {
    if (m_nTop == HighestTop())
        qx::support::Beep();
    else
        MoveWindow(std::min(m_nTop + kVisibleRows, HighestTop()));
}

void CGridDialog::OnCellMessage(CellMessage message, int controlId) {
    const int index = controlId - m_layout.cellBase;
    const int columns = Columns();
    if (index < 0 || index >= kVisibleRows * columns)
        return;
    // With 5 columns, index 37 is visible row 7, column 2.
    const int p = index / columns;
    const int c = index % columns;
    switch (message) {
    case WM_CELL_HOME:
        if (m_nTop > 0)
            MoveWindow(0);
        else
            qx::support::Beep();
        break;
    case WM_CELL_END:
        if (m_nTop < HighestTop())
            MoveWindow(HighestTop());
        else
            qx::support::Beep();
        break;
    case WM_CELL_PAGEUP:
        OnPageUp();
        break;
    case WM_CELL_PAGEDOWN:
        OnPageDown();
        break;
    case WM_CELL_UP:
        // Inside the window the focus moves; at its edge the focus stays and the table moves by
        // one row under it.
        if (p > 0)
            FocusCell(p - 1, c);
        else if (m_nTop > 0)
            MoveWindow(m_nTop - 1);
        else
            qx::support::Beep();
        break;
    case WM_CELL_DOWN:
        if (p < kVisibleRows - 1)
            FocusCell(p + 1, c);
        else if (m_nTop < HighestTop())
            MoveWindow(m_nTop + 1);
        else
            qx::support::Beep();
        break;
    case WM_CELL_LEFT:
        // Left and right wrap around within the same row and do not scroll.
        FocusCell(p, c > 0 ? c - 1 : columns - 1);
        break;
    case WM_CELL_RIGHT:
        FocusCell(p, c < columns - 1 ? c + 1 : 0);
        break;
    case WM_CELL_TOGGLEDIR:
        SetDirection(!m_bDirection);
        break;
    case WM_CELL_COMMIT:
        m_bModified = true;
        ShowRowIds();
        EntryStep(p, c);
        break;
    case WM_CELL_STORE:
        m_bModified = true; // counted; the user chose where to go next
        ShowRowIds();
        break;
    }
}

// Along the row, the cells count on from left to right: with 5 columns, row 2, column 4 gives next
// = 15, which is row 3, column 0. After the last visible cell the table scrolls by one row and
// entry goes on at the start of the row that came into view. Down the column, the focus stays in
// the bottom cell while the table scrolls, and no step leads to the next column. At the table's
// end both beep and leave the focus where it is.
void CGridDialog::EntryStep(int p, int c) {
    const int last = kVisibleRows - 1;
    if (m_bDirection) {
        if (p < last || c < Columns() - 1) {
            const int next = p * Columns() + c + 1;
            FocusCell(next / Columns(), next % Columns());
        } else if (m_nTop == HighestTop()) {
            qx::support::Beep();
        } else {
            MoveWindow(m_nTop + 1);
            FocusCell(last, 0);
        }
        return;
    }
    if (p < last)
        FocusCell(p + 1, c);
    else if (m_nTop == HighestTop())
        qx::support::Beep();
    else
        MoveWindow(m_nTop + 1);
}

void CGridDialog::OnOK() {
    // OK completes the entry in progress, as leaving the cell would.
    if (auto* cell = qobject_cast<CEditAny*>(focusWidget()))
        cell->CommitTyping();
    SavePage();
    if (m_working.empty()) {
        QDialog::reject(); // never initialised: nothing to write back
        return;
    }
    int32_t bytes = 0;
    char* buffer = m_layout.buffer(&bytes);
    // The buffer's size is asked for again, and the smaller of the two sizes bounds the copy.
    std::memcpy(buffer, m_working.data(), std::min(static_cast<size_t>(bytes), m_working.size()));
    accept();
}

void CGridDialog::OnCancel() {
    SavePage(); // into the working copy, which goes with the dialog
    CSupportDialog::OnCancel();
}
