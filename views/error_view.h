// The error list below the result text: one line per reported error, "code: text", read-only.
// A double-click on a line selects it and opens the help topic of its error code.
#pragma once

#include <QColor>
#include <QFont>
#include <QPlainTextEdit>
#include <QString>
#include <functional>

#include "study/links.h"
#include "views/view_commands.h"

class QMenu;

namespace qx {

class CErrorView : public CQxViewWidget<QPlainTextEdit>, public CErrorViewLink {
    Q_OBJECT
public:
    // The list holds at most this many characters by default; a line that does not fit any
    // more replaces the whole list.
    static constexpr int kDefaultCapacity = 1 << 20;
    // The characters of a line that are read for its error code.
    static constexpr int kCodeTextLength = 64;

    explicit CErrorView(QWidget* parent = nullptr);
    ~CErrorView() override;

    // The document's pointer to this view, set back to none when the view goes.
    void SetDocumentSlot(CErrorViewLink** slot) { m_pSlot = slot; }

    // Who shows the help of an error code. By default ShowErrorHelp (views/help.h).
    void SetHelpHandler(std::function<void(int)> handler) { m_helpHandler = std::move(handler); }

    // Appends one line (widget text, without its line break).
    void AddErrorLine(const QString& text);
    // Empties the list; nothing happens when it is empty.
    void ClearAll();
    bool IsEmpty() const;

    // The most characters the list holds (tests make it small).
    void SetCapacity(int characters) { m_nCapacity = characters; }

    // The error code at the start of a line: leading blanks, an optional sign, digits;
    // 0 when there are none.
    static int ErrorCodeOfLine(const QString& line);

    // CErrorViewLink: lines in the code page.
    void AddLine(const char* text) override;
    // Shows the line with the network's own IDs.
    void AddNamedLine(const char* text, const std::string& named) override;
    void Clear() override { ClearAll(); }

    // CQxView
    bool HandlesCommand(int id) const override;
    bool IsCommandEnabled(int id) const override;
    int PrintPageCount(QPrinter& printer) override;
    void PrintPage(QPainter& painter, QPrinter& printer, int page) override;

    // The context menu (menu 2040), built anew each time.
    QMenu* CreateContextMenu(QWidget* parent) override;

    QColor m_crBack{255, 251, 240};
    QColor m_crText{Qt::black};
    QFont m_font;
    QString m_strLastLine;

signals:
    void activated();
    void commandStatesChanged();
    // A double-click asked for the help of this error code.
    void helpRequested(int code);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void RunViewCommand(int id) override;
    void insertFromMimeData(const QMimeData*) override {}
    bool canInsertFromMimeData(const QMimeData*) const override { return false; }

private:
    void ReplaceAll(const QString& text);

    CErrorViewLink** m_pSlot = nullptr;
    std::function<void(int)> m_helpHandler;
    int m_nCapacity = kDefaultCapacity;
};

} // namespace qx
