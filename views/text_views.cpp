/*
 * Reads a results file into Unicode text and shows, copies and prints it in two kinds of read-only
 * pane. CTextFileView indexes the lines, measures them, sets the scroll ranges and then paints the
 * rows in view; that order matters, because each step uses sizes stored by the one before.
 * CTextFileView1 gives the text to QPlainTextEdit, which does its own layout, and adds colours,
 * commands and printing. In both, menu picks pass through RunCommand of the shared base and end in
 * RunViewCommand, and the text turns grey while the view is not active.
 */
#include "views/text_views.h"

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QFile>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QTextBlock>
#include <QWheelEvent>
#include <algorithm>

#include "text/codepage.h"
#include "views/printing.h"
#include "views/strings.h"
#include "views/view_support.h"

namespace qx {
namespace {

const QColor kInactiveText(192, 192, 192);

// Scrolls a bar by a step when it is shown; true when it was.
bool Step(QScrollBar* bar, int delta) {
    if (bar->maximum() <= bar->minimum())
        return false;
    // setValue keeps the result within the bar's range: a step of 20 from 95 with a maximum of 100
    // stops at 100.
    bar->setValue(bar->value() + delta);
    return true;
}

} // namespace

bool ReadResultsFile(const QString& path, QString& text) {
    // Cleared before the file is opened, so that no failure can leave the caller with an earlier
    // text.
    text.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    // readAll gives back whatever it got and reports no failure itself, so a read that broke off
    // shows up only here.
    if (file.error() != QFileDevice::NoError)
        return false;
    // Text mode: a CR LF pair is one line feed.
    QByteArray lines;
    // Dropping characters can only shorten the text, so one allocation is enough.
    lines.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // Only a CR directly before an LF is dropped: "a\r\nb\rc" becomes "a\nb\rc". The size test
        // comes first, so a CR as the last byte is kept and nothing is read past the end.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            continue;
        lines.append(bytes[i]);
    }
    text = QString::fromUtf8(Cp1253ToUtf8(std::string_view(lines.constData(), lines.size())));
    return true;
}

// ---------------------------------------------------------------------------------------------
// The own-painted line viewer.

CTextFileView::CTextFileView(QWidget* parent) : CQxViewWidget(parent) {
    m_font = FixedPitchFont(11);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The viewport is filled with white before paintEvent runs, which therefore draws nothing but
    // text.
    viewport()->setAutoFillBackground(true);
    QPalette colours = viewport()->palette();
    colours.setColor(QPalette::Window, Qt::white);
    viewport()->setPalette(colours);
    // A page step of the bars is ten lines (ten characters sideways), not a screenful.
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        const bool vertical = bar == verticalScrollBar();
        connect(bar, &QAbstractSlider::actionTriggered, this, [this, bar, vertical](int action) {
            const int page = vertical ? m_pageStep.height() : m_pageStep.width();
            if (action == QAbstractSlider::SliderPageStepAdd)
                bar->setSliderPosition(std::min(bar->maximum(), bar->value() + page));
            else if (action == QAbstractSlider::SliderPageStepSub)
                bar->setSliderPosition(std::max(bar->minimum(), bar->value() - page));
        });
    }
    // Measures the empty text, so that the line and page steps fit m_font before the first key or
    // paint.
    ClearText();
}

CTextFileView::~CTextFileView() {
    // The slot is emptied only while it still points here; another view may have been put in it
    // since. The slot must outlive this view, because it is read at this point.
    if (m_pSlot && *m_pSlot == this)
        *m_pSlot = nullptr;
}

void CTextFileView::ShowFile(const std::string& path) {
    LoadFile(QString::fromStdString(path));
}

void CTextFileView::LoadFile(const QString& path) {
    m_text.clear();
    m_lines.clear();
    m_nMaxLineLen = 0;
    QString text;
    // An unreadable file and an empty one end alike: no lines at all, and the steps below still
    // run to reset sizes, bars and page count.
    if (ReadResultsFile(path, text) && !text.isEmpty()) {
        m_text = std::move(text);
        int start = 0;
        for (int i = 0; i < m_text.size(); ++i) {
            if (m_text[i] == u'\n') {
                m_lines.push_back({start, i - start});
                start = i + 1;
            }
        }
        // The rest after the last line feed is a line too, even when empty. "ab\ncd\n" gives
        // {0,2}, {3,2} and {6,0}: one line more than there are line feeds.
        m_lines.push_back({start, static_cast<int>(m_text.size()) - start});
        for (const Line& line : m_lines)
            m_nMaxLineLen = std::max(m_nMaxLineLen, std::min(line.length, kMaxShownLineLength));
    }
    // Needs m_lines and m_nMaxLineLen to be final, and must precede SetupScrollBars, which works
    // from m_totalSize.
    Measure();
    SetupScrollBars(true);
    viewport()->update();
    UpdatePrintLayout();
    // Whether Copy is enabled depends on HasText, which may just have changed.
    emit commandStatesChanged();
}

void CTextFileView::ClearText() {
    m_text.clear();
    m_lines.clear();
    m_nMaxLineLen = 0;
    Measure();
    SetupScrollBars(true);
    viewport()->update();
    UpdatePrintLayout();
    emit commandStatesChanged();
}

QString CTextFileView::LineText(int line) const {
    if (line < 0 || line >= LineCount())
        return QString();
    const Line& l = m_lines[static_cast<size_t>(line)];
    // The cut happens here and not in m_lines, so measuring, painting and printing share the same
    // limit.
    return m_text.mid(l.start, std::min(l.length, kMaxShownLineLength));
}

void CTextFileView::Measure() {
    const QFontMetrics metrics(m_font, viewport());
    // The pitch of the fixed-pitch font is its character width.
    const int charWidth = std::max(1, metrics.horizontalAdvance(u'M'));
    // At least 1, because paintEvent divides by this height.
    const int lineHeight = std::max(1, metrics.lineSpacing());
    int width = 0;
    for (int i = 0; i < LineCount(); ++i)
        width = std::max(width, metrics.horizontalAdvance(LineText(i)));
    // Two character widths are added: paintEvent starts the text one character in, and the other
    // is left free at the right. With 80 characters of 8 pixels the width is 640 + 16 = 656.
    width = std::min(width, m_nMaxLineLen * charWidth) + 2 * charWidth;
    m_totalSize = QSize(HasText() ? width : 0, LineCount() * lineHeight);
    m_lineStep = QSize(charWidth, lineHeight);
    m_pageStep = QSize(10 * charWidth, 10 * lineHeight);
}

void CTextFileView::SetupScrollBars(bool resetPositions) {
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    // The viewport already excludes a shown bar; Qt shows or hides each bar as its range
    // demands and lays the viewport out again, which comes back here through resizeEvent.
    const QSize area = viewport()->size();
    // The range is the part that does not fit: 1000 pixels of text in a 400 pixel area scroll from
    // 0 to 600. When everything fits it is 0 to 0, which keys and wheel take as a hidden bar. On a
    // resize setRange itself pulls the old position back into the new range.
    h->setRange(0, std::max(0, m_totalSize.width() - area.width()));
    h->setPageStep(std::max(1, area.width()));
    h->setSingleStep(m_lineStep.width());
    v->setRange(0, std::max(0, m_totalSize.height() - area.height()));
    // This page step sets the length of the slider handle, which shows the visible share of the
    // text. The jump of ten lines is made by the handler connected in the constructor.
    v->setPageStep(std::max(1, area.height()));
    v->setSingleStep(m_lineStep.height());
    if (resetPositions) {
        h->setValue(0);
        v->setValue(0);
    }
}

void CTextFileView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    SetupScrollBars(false);
}

void CTextFileView::scrollContentsBy(int, int) {
    // paintEvent places the lines from the bar values, so a repaint replaces any shifting of
    // pixels.
    viewport()->update();
}

QColor CTextFileView::TextColour() const {
    return IsActive() ? QColor(Qt::black) : kInactiveText;
}

void CTextFileView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    if (!HasText())
        return;
    painter.setFont(m_font);
    painter.setPen(TextColour());
    const QFontMetrics metrics(m_font, viewport());
    const int lineHeight = m_lineStep.height();
    const int top = verticalScrollBar()->value();
    const int x = m_lineStep.width() - horizontalScrollBar()->value();
    const int first = top / lineHeight;
    const int last = std::min(LineCount() - 1, (top + viewport()->height()) / lineHeight);
    // drawText takes the baseline, hence the ascent on top of the row's upper edge.
    for (int i = first; i <= last; ++i)
        painter.drawText(x, i * lineHeight - top + metrics.ascent(), LineText(i));
}

void CTextFileView::keyPressEvent(QKeyEvent* event) {
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    const bool vShown = v->maximum() > v->minimum();
    switch (event->key()) {
    case Qt::Key_PageUp:
        Step(v, -m_pageStep.height());
        break;
    case Qt::Key_PageDown:
        Step(v, m_pageStep.height());
        break;
    case Qt::Key_Home:
        if (vShown)
            v->setValue(v->minimum());
        break;
    case Qt::Key_End:
        if (vShown)
            v->setValue(v->maximum());
        break;
    case Qt::Key_Up:
        Step(v, -m_lineStep.height());
        break;
    case Qt::Key_Down:
        Step(v, m_lineStep.height());
        break;
    case Qt::Key_Left:
        Step(h, -m_lineStep.width());
        break;
    case Qt::Key_Right:
        Step(h, m_lineStep.width());
        break;
    default:
        if (event->matches(QKeySequence::Copy)) {
            // Goes through RunCommand so that the enabled test applies: with no text loaded
            // nothing is copied.
            RunCommand(cmd::ID_EDIT_COPY);
            return;
        }
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    // The scrolling keys count as handled even when the bar had nothing to scroll, so they do not
    // travel on to the parent.
    event->accept();
}

void CTextFileView::wheelEvent(QWheelEvent* event) {
    QScrollBar* v = verticalScrollBar();
    if (!IsActive() || v->maximum() <= v->minimum()) {
        // Ignored so that the event can go on to the parent widget.
        event->ignore();
        return;
    }
    // One notch (120) is one page step of ten lines; finer wheels add up.
    m_nWheelRemainder += event->angleDelta().y();
    // The division rounds towards zero and the rest keeps its sign, so both directions add up
    // alike. Three turns of 50 make one notch at 150 and carry 30 over.
    const int notches = m_nWheelRemainder / 120;
    m_nWheelRemainder -= notches * 120;
    if (notches != 0)
        v->setValue(v->value() - notches * m_pageStep.height());
    event->accept();
}

void CTextFileView::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    // Comes before the drag, so the view is already active while the drag runs.
    SetActive(true);
    if (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier) &&
        HasText()) {
        // Control and the left button drag the whole text as a copy.
        auto* drag = new QDrag(this);
        auto* data = new QMimeData;
        data->setText(m_text);
        drag->setMimeData(data);
        // exec returns once the drag is over. Qt deletes the drag object, which took over data in
        // setMimeData, so neither is deleted here.
        drag->exec(Qt::CopyAction);
        return;
    }
    QAbstractScrollArea::mousePressEvent(event);
}

QMenu* CTextFileView::CreateContextMenu(QWidget* parent) {
    return BuildContextMenu(
        parent, {{IDS_MENU_COPY, cmd::ID_EDIT_COPY}, {IDS_MENU_FONT, cmd::ID_TEXT_FONT}});
}

void CTextFileView::OnActivationChanged() {
    viewport()->update();
}

void CTextFileView::Copy() {
    // Copies m_text itself, so lines longer than kMaxShownLineLength arrive whole although they
    // are shown cut.
    if (HasText())
        QGuiApplication::clipboard()->setText(m_text);
}

void CTextFileView::SetViewFont(const QFont& font) {
    m_font = font;
    Measure();
    // The old positions are pixels of the old line height and would point at other lines, so the
    // view returns to the top.
    SetupScrollBars(true);
    viewport()->update();
    UpdatePrintLayout();
}

void CTextFileView::ChooseFont() {
    QFont font = m_font;
    if (ChooseFixedPitchFont(this, font))
        SetViewFont(font);
}

void CTextFileView::UpdatePrintLayout() {
    if (!HavePrinter()) {
        // Without a printer a page counts as one line; this also keeps the divisor below from
        // being needed.
        m_nLinesPerPage = 1;
        m_nPages = LineCount() + 1;
        m_nPageWidth = -1;
        m_nPageHeight = -1;
        return;
    }
    QPrinter& printer = ApplicationPrinter();
    const QRectF page = printer.pageLayout().paintRect(QPageLayout::Millimeter);
    // Millimetres times ten, with the fraction dropped: 190 mm is stored as 1900.
    m_nPageWidth = static_cast<int>(page.width() * 10);
    m_nPageHeight = static_cast<int>(page.height() * 10);
    m_nLinesPerPage = PrintLinesPerPage(printer, m_font);
    // 130 lines at 60 a page give 130 / 60 + 1 = 3 pages, and an empty text gives 1.
    // PrintLinesPerPage has to return at least 1 here.
    m_nPages = LineCount() / m_nLinesPerPage + 1;
}

void CTextFileView::OnPrinterChanged() {
    UpdatePrintLayout();
    viewport()->update();
}

int CTextFileView::PrintPageCount(QPrinter& printer) {
    // A text that ends with a line feed does not give a blank last page for its empty last
    // line.
    int lines = LineCount();
    // The count is tested first because back() needs a line to exist.
    if (lines > 0 && m_lines.back().length == 0)
        --lines;
    return PrintPageCountOfLines(printer, m_font, lines);
}

void CTextFileView::PrintPage(QPainter& painter, QPrinter& printer, int page) {
    PrintTextPage(painter, printer, m_font, page, LineCount(),
                  [this](int i) { return LineText(i); });
}

// Says which commands belong to this view; IsCommandEnabled says whether they can run now.
// RunCommand asks both, so a new command needs a case in each and one in RunViewCommand.
bool CTextFileView::HandlesCommand(int id) const {
    switch (id) {
    case cmd::ID_EDIT_COPY:
    case cmd::ID_TEXT_FONT:
        return true;
    default:
        return IsPrintCommand(id);
    }
}

bool CTextFileView::IsCommandEnabled(int id) const {
    switch (id) {
    case cmd::ID_EDIT_COPY:
        return HasText();
    case cmd::ID_TEXT_FONT:
    case cmd::ID_FILE_PRINT:
    case cmd::ID_FILE_PRINT_DIRECT:
    case cmd::ID_FILE_PRINT_PREVIEW:
        return true;
    default:
        return false;
    }
}

// Print commands do not get this far, since RunCommand deals with them itself.
void CTextFileView::RunViewCommand(int id) {
    switch (id) {
    case cmd::ID_EDIT_COPY:
        Copy();
        break;
    case cmd::ID_TEXT_FONT:
        ChooseFont();
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// The edit-control view.

CTextFileView1::CTextFileView1(QWidget* parent) : CQxViewWidget(parent) {
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Has to follow setReadOnly, which sets interaction flags of its own; this adds selecting with
    // the keyboard.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFont(FixedPitchFont(10));
    ApplyColours();
    // Copy depends on the selection and Select All on the text, so either change can alter the
    // command states.
    connect(this, &QPlainTextEdit::selectionChanged, this, &CTextFileView1::commandStatesChanged);
    connect(this, &QPlainTextEdit::textChanged, this, &CTextFileView1::commandStatesChanged);
}

CTextFileView1::~CTextFileView1() {
    if (m_pSlot && *m_pSlot == this)
        *m_pSlot = nullptr;
}

QColor CTextFileView1::TextColour() const {
    return IsActive() ? QColor(Qt::black) : kInactiveText;
}

void CTextFileView1::ApplyColours() {
    QPalette colours = palette();
    // Qt picks the colour group by the state of the window and widget. Setting all three alike
    // leaves IsActive as the only thing that decides the text colour.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Base, m_crBack);
        colours.setColor(group, QPalette::Text, TextColour());
    }
    setPalette(colours);
}

void CTextFileView1::ShowFile(const std::string& path) {
    LoadFile(QString::fromStdString(path));
}

bool CTextFileView1::LoadFile(const QString& path) {
    // Override cursors stack up, so each one set needs its restore. An early return between the
    // two calls would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString text;
    const bool ok = ReadResultsFile(path, text);
    if (ok)
        setPlainText(text);
    QApplication::restoreOverrideCursor();
    return ok;
}

void CTextFileView1::SetViewFont(const QFont& font) {
    setFont(font);
}

void CTextFileView1::ChooseFont() {
    QFont chosen = font();
    if (ChooseFixedPitchFont(this, chosen))
        SetViewFont(chosen);
}

QMenu* CTextFileView1::CreateContextMenu(QWidget* parent) {
    return BuildContextMenu(parent, {{IDS_MENU_COPY, cmd::ID_EDIT_COPY},
                                     {IDS_MENU_SELECT_ALL, cmd::ID_EDIT_SELECT_ALL},
                                     kMenuSeparator,
                                     {IDS_MENU_FONT1, cmd::ID_TEXT_FONT1}});
}

void CTextFileView1::keyPressEvent(QKeyEvent* event) {
    QPlainTextEdit::keyPressEvent(event);
}

void CTextFileView1::OnActivationChanged() {
    ApplyColours();
}

bool CTextFileView1::HandlesCommand(int id) const {
    switch (id) {
    case cmd::ID_EDIT_COPY:
    // Cut and Paste are claimed here but never enabled, so RunCommand returns false for them.
    case cmd::ID_EDIT_CUT:
    case cmd::ID_EDIT_PASTE:
    case cmd::ID_EDIT_SELECT_ALL:
    case cmd::ID_TEXT_FONT1:
        return true;
    default:
        return IsPrintCommand(id);
    }
}

bool CTextFileView1::IsCommandEnabled(int id) const {
    switch (id) {
    case cmd::ID_EDIT_COPY:
        return textCursor().hasSelection();
    case cmd::ID_EDIT_SELECT_ALL:
        return !document()->isEmpty();
    case cmd::ID_TEXT_FONT1:
    case cmd::ID_FILE_PRINT:
    case cmd::ID_FILE_PRINT_DIRECT:
    case cmd::ID_FILE_PRINT_PREVIEW:
        return true;
    default:
        return false; // Cut and Paste never
    }
}

void CTextFileView1::RunViewCommand(int id) {
    switch (id) {
    case cmd::ID_EDIT_COPY:
        copy();
        break;
    case cmd::ID_EDIT_SELECT_ALL:
        selectAll();
        break;
    case cmd::ID_TEXT_FONT1:
        ChooseFont();
        break;
    }
}

int CTextFileView1::PrintPageCount(QPrinter& printer) {
    // Lines do not wrap, so a block is one line. Even an empty document has one block, which the
    // test below brings down to 0.
    int lines = document()->blockCount();
    // A final line feed leaves an empty last block: "a\nb\n" has three blocks and counts as two
    // lines.
    if (lines > 0 && document()->lastBlock().text().isEmpty())
        --lines;
    return PrintPageCountOfLines(printer, font(), lines);
}

void CTextFileView1::PrintPage(QPainter& painter, QPrinter& printer, int page) {
    PrintTextPage(painter, printer, font(), page, document()->blockCount(),
                  [this](int i) { return document()->findBlockByNumber(i).text(); });
}

} // namespace qx
