/*
 * Shows error lines as plain text and turns a double-click on one into a request for help on its
 * code. Lines in the code page and lines in UTF-8 meet in one appending routine, which ends them
 * with a line break, so the filled document closes with an empty block that printing leaves out.
 * The enabled state of the commands is not stored: it is read from the document and the cursor
 * when asked, and changes of either are announced through commandStatesChanged.
 */
#include "views/error_view.h"

#include <QMouseEvent>
#include <QPrinter>
#include <QScrollBar>
#include <QTextBlock>

#include "text/codepage.h"
#include "views/help.h"
#include "views/strings.h"
#include "views/view_support.h"

namespace qx {

CErrorView::CErrorView(QWidget* parent) : CQxViewWidget(parent) {
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Set after setReadOnly, which chooses interaction flags of its own; these keep selection by
    // keyboard as well as by mouse.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setContextMenuPolicy(Qt::DefaultContextMenu);

    QPalette colours = palette();
    colours.setColor(QPalette::Base, m_crBack);
    colours.setColor(QPalette::Text, m_crText);
    setPalette(colours);
    m_font = FixedPitchFont(10);
    setFont(m_font);
    setToolTip(QString());

    connect(this, &QPlainTextEdit::selectionChanged, this, &CErrorView::commandStatesChanged);
    connect(this, &QPlainTextEdit::textChanged, this, &CErrorView::commandStatesChanged);
}

CErrorView::~CErrorView() {
    // The slot is emptied only while it still points here, so a view that has since taken it over
    // stays registered. The slot must outlive this view.
    if (m_pSlot && *m_pSlot == this)
        *m_pSlot = nullptr;
}

bool CErrorView::IsEmpty() const {
    return document()->isEmpty();
}

void CErrorView::ReplaceAll(const QString& text) {
    ensureCursorVisible();
    setPlainText(text);
    moveCursor(QTextCursor::End);
    ensureCursorVisible();
}

void CErrorView::AddErrorLine(const QString& text) {
    m_strLastLine = text + u'\n';
    // characterCount includes the final block separator, hence the - 1. With a capacity of 10, a
    // first line of 7 characters fits (0 + 7); a second makes 14 and replaces the list. A line
    // longer than the capacity is still kept whole.
    if (document()->characterCount() - 1 + m_strLastLine.size() > m_nCapacity) {
        // The list cannot hold more: it keeps only the latest line.
        ReplaceAll(m_strLastLine);
    } else {
        // The moves leave anchor and position both at the end, so the insertion replaces nothing.
        // Its line break opens the empty block that takes the next line. Read-only mode stops the
        // user's typing, not edits through a cursor.
        QTextCursor cursor(document());
        cursor.movePosition(QTextCursor::End);
        cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.insertText(m_strLastLine);
        setTextCursor(cursor);
        ensureCursorVisible();
    }
    setToolTip(ViewText(IDS_ERROR_HELP_HINT));
}

void CErrorView::AddLine(const char* text) {
    AddErrorLine(QString::fromUtf8(Cp1253ToUtf8(text ? text : "")));
}

void CErrorView::AddNamedLine(const char* /*text*/, const std::string& named) {
    AddErrorLine(QString::fromStdString(named));
}

void CErrorView::ClearAll() {
    // Returning early avoids a textChanged signal, and so a needless commandStatesChanged.
    if (IsEmpty())
        return;
    clear();
    setToolTip(QString());
}

int CErrorView::ErrorCodeOfLine(const QString& line) {
    qsizetype i = 0;
    while (i < line.size() && (line[i] == u' ' || line[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < line.size() && (line[i] == u'-' || line[i] == u'+')) {
        negative = line[i] == u'-';
        ++i;
    }
    long long value = 0;
    while (i < line.size() && line[i] >= u'0' && line[i] <= u'9') {
        value = value * 10 + (line[i].unicode() - u'0');
        // Clamping after each digit keeps the next multiplication by ten within long long and the
        // result within int, with either sign: "99999999999" gives 2147483647, and " -12: text"
        // gives -12.
        if (value > 0x7FFFFFFF)
            value = 0x7FFFFFFF;
        ++i;
    }
    return static_cast<int>(negative ? -value : value);
}

void CErrorView::mouseDoubleClickEvent(QMouseEvent* event) {
    const QTextCursor at = cursorForPosition(event->position().toPoint());
    const QTextBlock block = at.block();
    const QString line = block.text().left(kCodeTextLength);
    // A double-click on the empty last block asks for no help.
    if (line.isEmpty())
        return;
    QTextCursor select(block);
    select.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    setTextCursor(select);
    ensureCursorVisible();
    const int code = ErrorCodeOfLine(line);
    // The signal goes out even when a handler is set. A line without a leading number passes on
    // code 0.
    emit helpRequested(code);
    if (m_helpHandler)
        m_helpHandler(code);
    else
        ShowErrorHelp(code);
}

QMenu* CErrorView::CreateContextMenu(QWidget* parent) {
    return BuildContextMenu(parent, {{IDS_MENU_UNDO, cmd::ID_EDIT_UNDO},
                                     kMenuSeparator,
                                     {IDS_MENU_COPY, cmd::ID_EDIT_COPY},
                                     kMenuSeparator,
                                     {IDS_MENU_SELECT_ALL, cmd::ID_EDIT_SELECT_ALL},
                                     {IDS_MENU_CLEAR_ALL, cmd::ID_EDIT_CLEAR_ALL}});
}

void CErrorView::keyPressEvent(QKeyEvent* event) {
    // Read-only: only selection, copying and moving about get through.
    QPlainTextEdit::keyPressEvent(event);
}

bool CErrorView::HandlesCommand(int id) const {
    switch (id) {
    case cmd::ID_EDIT_CLEAR_ALL:
    case cmd::ID_EDIT_COPY:
    // Cut and Paste are claimed here, but IsCommandEnabled reports them as disabled and
    // RunViewCommand has no case for them.
    case cmd::ID_EDIT_CUT:
    case cmd::ID_EDIT_PASTE:
    case cmd::ID_EDIT_SELECT_ALL:
    case cmd::ID_EDIT_UNDO:
        return true;
    default:
        return IsPrintCommand(id);
    }
}

bool CErrorView::IsCommandEnabled(int id) const {
    switch (id) {
    case cmd::ID_EDIT_CLEAR_ALL:
    case cmd::ID_FILE_PRINT:
    case cmd::ID_FILE_PRINT_DIRECT:
    case cmd::ID_FILE_PRINT_PREVIEW:
    case cmd::ID_EDIT_SELECT_ALL:
        return !IsEmpty();
    case cmd::ID_EDIT_COPY:
        return textCursor().hasSelection();
    case cmd::ID_EDIT_UNDO:
        // False as long as the undo history stays switched off, as the constructor leaves it.
        return document()->isUndoAvailable();
    default:
        return false; // Cut and Paste never
    }
}

void CErrorView::RunViewCommand(int id) {
    switch (id) {
    case cmd::ID_EDIT_CLEAR_ALL:
        ClearAll();
        break;
    case cmd::ID_EDIT_COPY:
        copy();
        break;
    case cmd::ID_EDIT_SELECT_ALL:
        selectAll();
        break;
    case cmd::ID_EDIT_UNDO:
        undo();
        break;
    }
}

int CErrorView::PrintPageCount(QPrinter& printer) {
    // Three errors make four blocks, the last one empty, so three lines are counted; an empty list
    // counts none. PrintPage must use the same count and font.
    return PrintPageCountOfLines(printer, m_font, document()->blockCount() - 1);
}

void CErrorView::PrintPage(QPainter& painter, QPrinter& printer, int page) {
    // The empty last line is not printed.
    PrintTextPage(painter, printer, m_font, page, document()->blockCount() - 1,
                  [this](int i) { return document()->findBlockByNumber(i).text(); });
}

} // namespace qx
