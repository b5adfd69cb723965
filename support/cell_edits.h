// The edit cells of the grid dialogs. A cell accepts only the characters of its column's kind
// of number and hands every navigation key and every completed entry to its dialog as a
// CellMessage, which moves the focus or pages the grid.
//
// A cell keeps two texts: the committed text, which it shows whenever an entry is abandoned
// (set only through SetWindowText, by the dialog loading a row or by a commit), and the typed
// text, the characters accepted since the cell got the focus. The whole text is selected
// whenever the cell gains the focus or is restored, so the first accepted character replaces
// it and the shown text then always equals the typed text.
//
// An entry is completed by Enter, by the typed text reaching the maximum length, and by
// leaving the cell while typing: Tab, a click elsewhere, a navigation key, or the dialog's OK
// (CommitTyping). Only Escape abandons it. The dialog's window going inactive (another
// window, the help) leaves the entry as it is.
#pragma once

#include <QLineEdit>
#include <QString>

#include "support/support.h"

namespace qx::support {

// The messages a cell sends to its dialog, with their traditional numbers.
enum CellMessage {
    WM_CELL_HOME = 0x465,      // Home
    WM_CELL_END = 0x466,       // End
    WM_CELL_PAGEUP = 0x467,    // Page Up
    WM_CELL_PAGEDOWN = 0x468,  // Page Down
    WM_CELL_UP = 0x469,        // Up arrow
    WM_CELL_DOWN = 0x46A,      // Down arrow
    WM_CELL_LEFT = 0x46B,      // Left arrow
    WM_CELL_RIGHT = 0x46C,     // Right arrow
    WM_CELL_TOGGLEDIR = 0x46D, // Insert: the entry direction changes
    WM_CELL_COMMIT = 0x46E,    // Enter, or the typed text reached the maximum length
    WM_CELL_STORE = 0x46F,     // an entry completed by leaving the cell: counted, no step
};

} // namespace qx::support

class QX_SUPPORT_API CEditAny : public QLineEdit {
    Q_OBJECT
public:
    explicit CEditAny(int controlId, QWidget* parent = nullptr);

    int ControlId() const { return m_nControlId; }

    // The number of characters that completes an entry.
    int MaxLength() const { return m_nMaxLength; }
    void SetMaxLength(int length) { m_nMaxLength = length; }

    // Sets the shown text and makes it the committed text.
    void SetWindowText(const QString& text);
    const QString& CommittedText() const { return m_strCommitted; }
    const QString& TypedText() const { return m_strTyped; }
    // Completes the entry in progress, as leaving the cell does: the typed text becomes the
    // committed text and the dialog hears WM_CELL_STORE. Nothing when no entry is going on.
    void CommitTyping();

signals:
    // Sent synchronously: the dialog acts before the cell goes on.
    void cellMessage(qx::support::CellMessage message, int controlId);

protected:
    // Removes the last typed character.
    virtual void DeleteLast(QString& typed);
    // Whether ch is accepted; may note what it saw.
    virtual bool IsValidChar(QChar ch);
    // Forgets what was typed.
    virtual void ResetInput();

    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;

private:
    void Send(qx::support::CellMessage message);
    void Restore();
    void SelectForEntry();
    void OnCharacter(QChar ch);

    int m_nControlId;
    int m_nMaxLength = 7;
    QString m_strCommitted;
    QString m_strTyped;
    bool m_bTyping = false; // characters typed or erased since the cell was ready for an entry
};

// Node numbers: decimal digits.
class QX_SUPPORT_API CEditIntPos : public CEditAny {
    Q_OBJECT
public:
    using CEditAny::CEditAny;
};

// Constraint cells: only "1".
class QX_SUPPORT_API CEditOne : public CEditAny {
    Q_OBJECT
public:
    using CEditAny::CEditAny;

protected:
    bool IsValidChar(QChar ch) override;
};

// Positive decimal numbers: digits and one decimal point.
class QX_SUPPORT_API CEditRealPos : public CEditAny {
    Q_OBJECT
public:
    using CEditAny::CEditAny;

protected:
    void DeleteLast(QString& typed) override;
    bool IsValidChar(QChar ch) override;
    void ResetInput() override;

private:
    bool m_bPointSeen = false;
};

// Signed decimal numbers: as CEditRealPos, and a minus sign as the first character.
class QX_SUPPORT_API CEditReal : public CEditRealPos {
    Q_OBJECT
public:
    using CEditRealPos::CEditRealPos;

protected:
    void DeleteLast(QString& typed) override;
    bool IsValidChar(QChar ch) override;
    void ResetInput() override;

private:
    int m_nCharsTyped = 0;
};
