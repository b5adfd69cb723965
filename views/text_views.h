// The result text pane: the report of the last run, read-only, in a fixed-pitch font. Two
// kinds: CTextFileView paints the lines itself (the whole file in one block, its lines
// indexed once per load, only the visible or printed lines touched); CTextFileView1 puts
// the file into a read-only plain-text edit. The results file is in the Greek code page and
// is shown through our one conversion, never through the desktop locale.
#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QFont>
#include <QPlainTextEdit>
#include <QSize>
#include <QString>
#include <vector>

#include "study/links.h"
#include "views/view_commands.h"

class QMenu;

namespace qx {

// The longest part of a line that is shown and printed.
constexpr int kMaxShownLineLength = 500;

// Reads a results file: CR LF pairs become LF, the code page becomes Unicode. False when it
// cannot be opened or read (text is then empty).
bool ReadResultsFile(const QString& path, QString& text);

class CTextFileView : public CQxViewWidget<QAbstractScrollArea>, public CTextViewLink {
    Q_OBJECT
public:
    struct Line {
        int start;  // offset of the first character in m_text
        int length; // characters, without the line feed
    };

    explicit CTextFileView(QWidget* parent = nullptr);
    ~CTextFileView() override;

    void SetDocumentSlot(CTextViewLink** slot) { m_pSlot = slot; }

    // Replaces the shown text by the file's content; nothing is shown when it cannot be read.
    void LoadFile(const QString& path);
    // Shows no text.
    void ClearText();
    // Recomputes the page count from the application's printer, or the default printer.
    void UpdatePrintLayout();

    // The view's font; the text is measured anew.
    void SetViewFont(const QFont& font);
    const QFont& ViewFont() const { return m_font; }

    // What is loaded.
    bool HasText() const { return !m_text.isEmpty(); }
    const QString& Text() const { return m_text; }
    int LineCount() const { return static_cast<int>(m_lines.size()); }
    QString LineText(int line) const; // at most kMaxShownLineLength characters
    int MaxLineLength() const { return m_nMaxLineLen; }
    QSize TotalSize() const { return m_totalSize; }
    QSize LineStep() const { return m_lineStep; }
    QSize PageStep() const { return m_pageStep; }
    // The colour the text is drawn in now.
    QColor TextColour() const;

    // The print layout: pages, lines per page, page size in tenths of a millimetre (-1 when
    // there is no printer).
    int m_nPages = 1;
    int m_nLinesPerPage = 1;
    int m_nPageWidth = -1;
    int m_nPageHeight = -1;

    // CTextViewLink
    void ShowFile(const std::string& path) override;

    // CQxView
    bool HandlesCommand(int id) const override;
    bool IsCommandEnabled(int id) const override;
    void OnPrinterChanged() override;
    int PrintPageCount(QPrinter& printer) override;
    void PrintPage(QPainter& painter, QPrinter& printer, int page) override;

    // The context menu (menu 2043).
    QMenu* CreateContextMenu(QWidget* parent) override;
    // Font (2044): the font dialog, fixed-pitch fonts only.
    void ChooseFont();
    // Copy (57634): the whole text on the clipboard.
    void Copy();

signals:
    void activated();
    void commandStatesChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void RunViewCommand(int id) override;
    void OnActivationChanged() override;

private:
    void Measure();
    void SetupScrollBars(bool resetPositions);

    QSize m_lineStep{1, 1};
    QSize m_pageStep{10, 10};
    QSize m_totalSize{0, 0};
    int m_nMaxLineLen = 0;
    int m_nWheelRemainder = 0;
    QString m_text;
    std::vector<Line> m_lines;
    QFont m_font;
    CTextViewLink** m_pSlot = nullptr;
};

class CTextFileView1 : public CQxViewWidget<QPlainTextEdit>, public CTextViewLink {
    Q_OBJECT
public:
    explicit CTextFileView1(QWidget* parent = nullptr);
    ~CTextFileView1() override;

    void SetDocumentSlot(CTextViewLink** slot) { m_pSlot = slot; }

    // Replaces the shown text by the file's content; false (text unchanged) when the file
    // cannot be read.
    bool LoadFile(const QString& path);

    void SetViewFont(const QFont& font);
    QColor TextColour() const;

    QColor m_crBack{Qt::white};

    // CTextViewLink
    void ShowFile(const std::string& path) override;

    // CQxView
    bool HandlesCommand(int id) const override;
    bool IsCommandEnabled(int id) const override;
    int PrintPageCount(QPrinter& printer) override;
    void PrintPage(QPainter& painter, QPrinter& printer, int page) override;

    // The context menu (menu 2107).
    QMenu* CreateContextMenu(QWidget* parent) override;
    // Font (2108): the font dialog, fixed-pitch fonts only.
    void ChooseFont();

signals:
    void activated();
    void commandStatesChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData*) override {}
    bool canInsertFromMimeData(const QMimeData*) const override { return false; }
    void RunViewCommand(int id) override;
    void OnActivationChanged() override;

private:
    void ApplyColours();

    CTextViewLink** m_pSlot = nullptr;
};

} // namespace qx
