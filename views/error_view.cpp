#include "views/error_view.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPrinter>
#include <QScrollBar>
#include <QTextBlock>

#include "text/codepage.h"
#include "views/help.h"
#include "views/printing.h"
#include "views/strings.h"
#include "views/view_support.h"

namespace qx {

CErrorView::CErrorView(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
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
    if (document()->characterCount() - 1 + m_strLastLine.size() > m_nCapacity) {
        // The list cannot hold more: it keeps only the latest line.
        ReplaceAll(m_strLastLine);
    } else {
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

void CErrorView::ClearAll() {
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
    if (line.isEmpty())
        return;
    QTextCursor select(block);
    select.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    setTextCursor(select);
    ensureCursorVisible();
    const int code = ErrorCodeOfLine(line);
    emit helpRequested(code);
    if (m_helpHandler)
        m_helpHandler(code);
    else
        ShowErrorHelp(code);
}

QMenu* CErrorView::CreateContextMenu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    auto add = [this, menu](int textId, int command) {
        QAction* action = menu->addAction(ViewText(textId));
        action->setEnabled(IsCommandEnabled(command));
        connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
    };
    add(IDS_MENU_UNDO, ID_EDIT_UNDO);
    menu->addSeparator();
    add(IDS_MENU_COPY, ID_EDIT_COPY);
    menu->addSeparator();
    add(IDS_MENU_SELECT_ALL, ID_EDIT_SELECT_ALL);
    add(IDS_MENU_CLEAR_ALL, ID_EDIT_CLEAR_ALL);
    return menu;
}

void CErrorView::contextMenuEvent(QContextMenuEvent* event) {
    SetActive(true);
    QMenu* menu = CreateContextMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void CErrorView::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    SetActive(true);
}

void CErrorView::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    if (!KeepsActivation(event->reason()))
        SetActive(false);
}

void CErrorView::keyPressEvent(QKeyEvent* event) {
    // Read-only: only selection, copying and moving about get through.
    QPlainTextEdit::keyPressEvent(event);
}

void CErrorView::SetActive(bool active) {
    if (active == m_bActive)
        return;
    m_bActive = active;
    if (active)
        emit activated();
    emit commandStatesChanged();
}

bool CErrorView::HandlesCommand(int id) const {
    switch (id) {
    case ID_EDIT_CLEAR_ALL:
    case ID_EDIT_COPY:
    case ID_EDIT_CUT:
    case ID_EDIT_PASTE:
    case ID_EDIT_SELECT_ALL:
    case ID_EDIT_UNDO:
    case ID_FILE_PRINT:
    case ID_FILE_PRINT_DIRECT:
    case ID_FILE_PRINT_PREVIEW:
        return true;
    default:
        return false;
    }
}

bool CErrorView::IsCommandEnabled(int id) const {
    switch (id) {
    case ID_EDIT_CLEAR_ALL:
    case ID_FILE_PRINT:
    case ID_FILE_PRINT_DIRECT:
    case ID_FILE_PRINT_PREVIEW:
    case ID_EDIT_SELECT_ALL:
        return !IsEmpty();
    case ID_EDIT_COPY:
        return textCursor().hasSelection();
    case ID_EDIT_UNDO:
        return document()->isUndoAvailable();
    default:
        return false; // Cut and Paste never
    }
}

bool CErrorView::RunCommand(int id) {
    if (!HandlesCommand(id) || !IsCommandEnabled(id))
        return false;
    switch (id) {
    case ID_EDIT_CLEAR_ALL:
        ClearAll();
        break;
    case ID_EDIT_COPY:
        copy();
        break;
    case ID_EDIT_SELECT_ALL:
        selectAll();
        break;
    case ID_EDIT_UNDO:
        undo();
        break;
    case ID_FILE_PRINT:
    case ID_FILE_PRINT_DIRECT:
        return PrintView(*this, window(), id == ID_FILE_PRINT_DIRECT);
    case ID_FILE_PRINT_PREVIEW:
        PrintPreviewView(*this, window());
        break;
    }
    return true;
}

int CErrorView::PrintPageCount(QPrinter& printer) {
    const int lines = std::max(1, document()->blockCount() - 1);
    const int perPage = PrintLinesPerPage(printer, m_font);
    return (lines + perPage - 1) / perPage;
}

void CErrorView::PrintPage(QPainter& painter, QPrinter& printer, int page) {
    const int lines = document()->blockCount() - 1; // the empty last line is not printed
    const int perPage = PrintLinesPerPage(printer, m_font);
    const int first = (page - 1) * perPage;
    const int count = std::min(perPage, lines - first);
    if (count <= 0)
        return;
    PrintTextLines(painter, printer, m_font, first, count,
                   [this](int i) { return document()->findBlockByNumber(i).text(); });
}

QString CErrorView::PrintJobName() const {
    return QStringLiteral("Qx");
}

} // namespace qx
