#include "support/cell_edits.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "support/alerts.h"

using namespace qx::support; // the cell messages

CEditAny::CEditAny(int controlId, QWidget* parent) : QLineEdit(parent), m_nControlId(controlId) {
    // The cell takes the focus from the keyboard and from a left click it handles itself,
    // so a right or middle press does not give it the focus.
    setFocusPolicy(Qt::TabFocus);
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void CEditAny::SetWindowText(const QString& text) {
    m_strCommitted = text;
    setText(text);
}

void CEditAny::DeleteLast(QString& typed) {
    typed.chop(1);
}

bool CEditAny::IsValidChar(QChar ch) {
    return ch >= u'0' && ch <= u'9';
}

void CEditAny::ResetInput() {
    m_strTyped.clear();
}

void CEditAny::Send(CellMessage message) {
    emit cellMessage(message, m_nControlId);
}

void CEditAny::SelectForEntry() {
    selectAll();
    ResetInput();
    m_bTyping = false;
}

// The committed text comes back; a cell that still has the focus is ready for a new entry.
void CEditAny::Restore() {
    m_bTyping = false;
    SetWindowText(m_strCommitted);
    if (hasFocus())
        SelectForEntry();
}

void CEditAny::CommitTyping() {
    if (!m_bTyping)
        return;
    m_bTyping = false;
    SetWindowText(m_strTyped);
    Send(WM_CELL_STORE);
    if (hasFocus())
        SelectForEntry();
}

bool CEditAny::event(QEvent* e) {
    // Tab and Shift+Tab belong to the cell, not to the widget's own focus chain.
    if (e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QLineEdit::event(e);
}

namespace {

// The keys that move around the grid, and what they ask of it.
struct NavigationKey {
    int key;
    CellMessage message;
};

constexpr NavigationKey kNavigationKeys[] = {
    {Qt::Key_Home, WM_CELL_HOME},     {Qt::Key_End, WM_CELL_END},
    {Qt::Key_PageUp, WM_CELL_PAGEUP}, {Qt::Key_PageDown, WM_CELL_PAGEDOWN},
    {Qt::Key_Up, WM_CELL_UP},         {Qt::Key_Down, WM_CELL_DOWN},
    {Qt::Key_Left, WM_CELL_LEFT},     {Qt::Key_Right, WM_CELL_RIGHT},
};

} // namespace

void CEditAny::keyPressEvent(QKeyEvent* e) {
    e->accept();
    for (const NavigationKey& navigation : kNavigationKeys) {
        if (e->key() == navigation.key) {
            CommitTyping(); // the grid may page: what was typed belongs to this row
            Send(navigation.message);
            Restore();
            return;
        }
    }
    switch (e->key()) {
    case Qt::Key_Insert:
        Send(WM_CELL_TOGGLEDIR);
        return;
    case Qt::Key_Delete:
        return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        OnCharacter(u'\t');
        return;
    case Qt::Key_Backspace:
        OnCharacter(u'\b');
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        OnCharacter(u'\r');
        return;
    case Qt::Key_Escape:
        OnCharacter(QChar(0x1B));
        return;
    default:
        break;
    }
    const QString text = e->text();
    if (!text.isEmpty()) {
        OnCharacter(text.front());
    } else if ((e->modifiers() & Qt::ControlModifier) && e->key() >= Qt::Key_A &&
               e->key() <= Qt::Key_Z) {
        // Control with a letter types a control character, which no cell accepts.
        OnCharacter(QChar(e->key() - Qt::Key_A + 1));
    }
    // Keys that type nothing do nothing.
}

void CEditAny::OnCharacter(QChar ch) {
    if (ch == u'\t') {
        CommitTyping();
        focusNextPrevChild(true);
        Restore();
        return;
    }
    if (ch == u'\b') {
        if (m_strTyped.isEmpty())
            return;
        DeleteLast(m_strTyped);
        backspace();
        m_bTyping = true;
        return;
    }
    if (ch == QChar(0x1B) && m_bTyping) {
        Restore(); // Escape abandons the entry; with nothing typed it is refused below
        return;
    }
    if (ch == u'\r') {
        SetWindowText(m_strTyped);
        Send(WM_CELL_COMMIT);
        Restore();
        return;
    }
    if (!IsValidChar(ch)) {
        qx::support::Beep();
        return;
    }
    m_strTyped.append(ch);
    if (m_strTyped.size() < m_nMaxLength) {
        insert(QString(ch));
        m_bTyping = true;
        return;
    }
    SetWindowText(m_strTyped);
    Send(WM_CELL_COMMIT);
    Restore();
}

namespace {

// The focus goes or comes with the window (another window became active, a menu opened):
// the user has not left the cell.
bool WithTheWindow(const QFocusEvent* e) {
    return e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason;
}

} // namespace

void CEditAny::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    if (m_bTyping && WithTheWindow(e))
        return; // back from another window: the entry goes on
    SelectForEntry();
}

void CEditAny::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (WithTheWindow(e))
        return;
    CommitTyping();
    SetWindowText(m_strCommitted);
}

void CEditAny::mousePressEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() == Qt::LeftButton && !hasFocus())
        setFocus(Qt::MouseFocusReason);
}

void CEditAny::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
}

void CEditAny::mouseDoubleClickEvent(QMouseEvent* e) {
    e->accept();
}

void CEditAny::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
}

void CEditAny::contextMenuEvent(QContextMenuEvent* e) {
    e->accept();
}

void CEditAny::inputMethodEvent(QInputMethodEvent* e) {
    e->accept();
}

bool CEditOne::IsValidChar(QChar ch) {
    return ch == u'1';
}

void CEditRealPos::DeleteLast(QString& typed) {
    if (typed.endsWith(u'.'))
        m_bPointSeen = false;
    CEditAny::DeleteLast(typed);
}

bool CEditRealPos::IsValidChar(QChar ch) {
    if (ch == u'.') {
        if (m_bPointSeen)
            return false;
        m_bPointSeen = true;
        return true;
    }
    return CEditAny::IsValidChar(ch);
}

void CEditRealPos::ResetInput() {
    CEditAny::ResetInput();
    m_bPointSeen = false;
}

void CEditReal::DeleteLast(QString& typed) {
    if (!typed.isEmpty())
        --m_nCharsTyped;
    CEditRealPos::DeleteLast(typed);
}

bool CEditReal::IsValidChar(QChar ch) {
    if (CEditRealPos::IsValidChar(ch)) {
        ++m_nCharsTyped;
        return true;
    }
    if (ch == u'-' && m_nCharsTyped == 0) {
        m_nCharsTyped = 1;
        return true;
    }
    return false;
}

void CEditReal::ResetInput() {
    CEditRealPos::ResetInput();
    m_nCharsTyped = 0;
}
