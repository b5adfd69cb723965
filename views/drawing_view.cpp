/*
 * Shows a drawing in a window and hands the same content to the clipboard, DXF files and printed
 * sheets. Everything is built on demand: events and commands mark caches stale, and Prepare
 * rebuilds drawing, fit and scene, in that order, when one is next asked for. Refresh may bring in
 * new content first and drop all the caches through ContentChanged. m_view holds zoom and pan;
 * while m_bFitted is set it is recomputed from the drawing, so a zoom or pan by hand clears that
 * flag. Sheets and notes have caches of their own, filled outside Prepare.
 */
#include "views/drawing_view.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QToolTip>
#include <QWheelEvent>
#include <cmath>

#include "exchange/files.h"
#include "views/drawing_painter.h"
#include "views/printing.h"
#include "views/strings.h"
#include "views/view_support.h"

namespace qx {

namespace {

// Zoom per wheel notch, and the zoom's limits against the fitted view.
constexpr double kNotchZoom = 1.25;
constexpr double kMostZoom = 400;
constexpr double kLeastZoom = 0.2;
// How near the pointer must come to a pipe or a node, in pixels.
constexpr double kReach = 4;
// A press that moves less than this is a click.
constexpr int kClickSlack = 3;

QString Utf(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

CDrawingView::CDrawingView(QWidget* parent) : CQxViewWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, move events come only while a button is down, and the notes under the
    // pointer would not show.
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
}

QSizeF CDrawingView::PageSize() const {
    // A widget neither shown nor resized has only Qt's default size, and a tiny pane leaves no
    // room for a picture. PreferredSize then stands in, so that a picture can also be made off
    // screen.
    if (width() >= 120 && height() >= 90 && (isVisible() || testAttribute(Qt::WA_Resized)))
        return QSizeF(width(), height());
    return PreferredSize();
}

// Each stage invalidates the next: a new drawing or a changed fit forces a new scene. Refresh must
// come first, since it may clear the flags tested below.
void CDrawingView::Prepare() const {
    Refresh();
    const QSizeF page = PageSize();
    // A drawing that does not depend on the page size survives a resize; only its fit and scene
    // are made again.
    if (!m_bDrawingValid || (DrawingFollowsSize() && page != m_drawingSize)) {
        m_drawing = MakeDrawing(page.width(), page.height());
        m_drawingSize = page;
        m_bDrawingValid = true;
        m_bSceneValid = false;
    }
    if (m_bFitted) {
        const drawing::View fitted = drawing::FitView(m_drawing, page.width(), page.height());
        if (fitted.scale != m_view.scale || fitted.offsetX != m_view.offsetX ||
            fitted.offsetY != m_view.offsetY)
            m_bSceneValid = false;
        m_view = fitted;
    }
    if (!m_bSceneValid || m_scene.width != page.width() || m_scene.height != page.height()) {
        m_scene = drawing::Compose(m_drawing, page.width(), page.height(), m_view);
        m_bSceneValid = true;
    }
}

// Also puts the view back to the fit, so zoom and pan are lost with the old content. With notify
// false the flags are cleared without a repaint or signal, for a call from Refresh while Prepare
// is already running.
void CDrawingView::ContentChanged(bool notify) const {
    m_bDrawingValid = false;
    m_bSheetsValid = false;
    m_bSceneValid = false;
    m_bNotesValid = false;
    m_bFitted = true;
    if (!notify)
        return;
    const_cast<CDrawingView*>(this)->update();
    QMetaObject::invokeMethod(const_cast<CDrawingView*>(this), "commandStatesChanged",
                              Qt::DirectConnection);
}

bool CDrawingView::HasPicture() const {
    return !CurrentDrawing().items.empty();
}

// The reference is to the cached member, so a later call that runs Prepare can change what it
// shows.
const drawing::Drawing& CDrawingView::CurrentDrawing() const {
    Prepare();
    return m_drawing;
}

const drawing::Scene& CDrawingView::CurrentScene() const {
    Prepare();
    return m_scene;
}

const drawing::View& CDrawingView::CurrentView() const {
    Prepare();
    return m_view;
}

void CDrawingView::FitToWindow() {
    m_bFitted = true;
    m_bSceneValid = false;
    update();
}

void CDrawingView::ZoomAbout(QPointF at, double factor) {
    // Prepare runs before the view is changed: content still waiting to be read would otherwise
    // arrive at the next paint, set the fit again and undo the zoom.
    Prepare();
    if (!m_drawing.hasWorld)
        return;
    const QSizeF page = PageSize();
    const double fitted = drawing::FitView(m_drawing, page.width(), page.height()).scale;
    // The limits follow the fitted scale: at a fit of 2 the scale stays between 0.4 and 800. From
    // 790, a factor of 1.25 would give 987.5, so the view is zoomed by 800 / 790 instead.
    const double scale = std::clamp(m_view.scale * factor, fitted * kLeastZoom, fitted * kMostZoom);
    m_view.ZoomAbout({at.x(), at.y()}, scale / m_view.scale);
    m_bFitted = false;
    m_bSceneValid = false;
    update();
}

void CDrawingView::PanBy(QPointF distance) {
    Prepare();
    if (!m_drawing.hasWorld)
        return;
    // The distance is in pixels of the pane and is added as it is, whatever the zoom.
    m_view.offsetX += distance.x();
    m_view.offsetY += distance.y();
    m_bFitted = false;
    m_bSceneValid = false;
    update();
}

std::string CDrawingView::IdAt(QPointF at) const {
    return drawing::HitTest(CurrentScene(), {at.x(), at.y()}, kReach);
}

QString CDrawingView::NoteAt(QPointF at) const {
    const std::string id = IdAt(at);
    if (id.empty())
        return QString();
    // Tested after IdAt, which runs Prepare and so may have dropped the notes.
    if (!m_bNotesValid) {
        m_notes = MakeNotes();
        m_bNotesValid = true;
    }
    const auto note = m_notes.find(id);
    return note == m_notes.end() ? QString() : Utf(note->second);
}

QImage CDrawingView::RenderImage(double scale, bool asPixelRatio) const {
    return RenderScene(CurrentScene(), scale, asPixelRatio);
}

QByteArray CDrawingView::RenderSvg() const {
    const drawing::Scene& scene = CurrentScene();
    if (!m_bNotesValid) {
        m_notes = MakeNotes();
        m_bNotesValid = true;
    }
    return QByteArray::fromStdString(drawing::WriteSvg(scene, m_notes));
}

QMimeData* CDrawingView::CreateClipboardData() const {
    if (!HasPicture())
        return nullptr;
    // Twice the pane's size, so that the pasted picture stays sharp when printed.
    return PictureMimeData(RenderSvg(), RenderImage(2.0), Utf(TableText()));
}

void CDrawingView::Copy() {
    // The clipboard takes ownership of the data. Without a picture there is none, and the
    // clipboard keeps what it held.
    if (QMimeData* data = CreateClipboardData())
        QGuiApplication::clipboard()->setMimeData(data);
}

bool CDrawingView::HandlesCommand(int id) const {
    return id == cmd::ID_EDIT_COPY || id == cmd::ID_VIEW_FIT || id == cmd::ID_FILE_EXPORT_DXF ||
           id == cmd::ID_SHEET_A3 || id == cmd::ID_SHEET_SCALE || IsPrintCommand(id);
}

bool CDrawingView::IsCommandChecked(int id) const {
    // Asks the composed sheets for their paper, since m_sheetPaper may hold no choice.
    return id == cmd::ID_SHEET_A3 && HasPicture() && CurrentSheets().paper == drawing::Paper::A3;
}

const drawing::Sheets& CDrawingView::CurrentSheets() const {
    // The sheets do not pass through Prepare, so new content has to be read here before their flag
    // is tested.
    Refresh();
    if (!m_bSheetsValid) {
        drawing::SheetOptions options;
        options.paper = m_sheetPaper;
        options.scale = m_sheetScale;
        TitleOf(options.study, options.description);
        options.date = drawing::SheetDate();
        m_sheets = MakeSheets(options);
        m_bSheetsValid = true;
    }
    return m_sheets;
}

void CDrawingView::SetSheetPaper(std::optional<drawing::Paper> paper) {
    m_sheetPaper = paper;
    m_bSheetsValid = false;
    // The check mark of the A3 command depends on the paper; no command's mark depends on the
    // scale, so SetSheetScale sends no signal.
    emit commandStatesChanged();
}

void CDrawingView::SetSheetScale(double scale) {
    m_sheetScale = std::max(0.0, scale);
    m_bSheetsValid = false;
}

void CDrawingView::ChooseSheetScale() {
    bool ok = false;
    // The menu's text without its dots serves as title. The dialog shows the present scale cut to
    // a whole number, and cancelling leaves it unchanged.
    const int scale = QInputDialog::getInt(
        this, ViewText(IDS_MENU_SHEET_SCALE).remove(u'.').trimmed(),
        ViewText(IDS_SHEET_SCALE_PROMPT), static_cast<int>(m_sheetScale), 0, 10000000, 1, &ok);
    if (ok)
        SetSheetScale(scale);
}

bool CDrawingView::ExportDxf(const QString& path) const {
    std::string bytes, error;
    // Nothing is written unless the bytes were made. The error text is dropped; the caller learns
    // only that the export failed.
    return HasPicture() && MakeDxf(bytes, error) &&
           exchange::ReplaceFile(path.toStdString(), bytes, error);
}

bool CDrawingView::IsCommandEnabled(int id) const {
    // Tested first, so that a foreign command does not cause the drawing to be built.
    if (!HandlesCommand(id))
        return false;
    if (id == cmd::ID_VIEW_FIT)
        return HasPicture() && CurrentDrawing().hasWorld;
    return HasPicture();
}

void CDrawingView::RunViewCommand(int id) {
    if (id == cmd::ID_EDIT_COPY)
        Copy();
    else if (id == cmd::ID_VIEW_FIT)
        FitToWindow();
    else if (id == cmd::ID_FILE_EXPORT_DXF)
        ChooseDxfFile();
    else if (id == cmd::ID_SHEET_A3)
        SetSheetPaper(CurrentSheets().paper == drawing::Paper::A3 ? drawing::Paper::A4
                                                                  : drawing::Paper::A3);
    else if (id == cmd::ID_SHEET_SCALE)
        ChooseSheetScale();
}

void CDrawingView::ChooseDxfFile() {
    const QString path = QFileDialog::getSaveFileName(
        this, ViewText(IDS_DXF_TITLE), DefaultExportPath(*this, QStringLiteral("dxf")),
        ViewText(IDS_DXF_FILTER));
    if (!path.isEmpty() && !ExportDxf(path))
        QMessageBox::warning(this, ViewText(IDS_DXF_TITLE), ViewText(IDS_PDF_FAILED).arg(path));
}

QMenu* CDrawingView::CreateContextMenu(QWidget* parent) {
    QMenu* menu = BuildContextMenu(parent, {{IDS_MENU_FIT, cmd::ID_VIEW_FIT},
                                            kMenuSeparator,
                                            {IDS_MENU_COPY, cmd::ID_EDIT_COPY},
                                            {IDS_MENU_EXPORT_DXF, cmd::ID_FILE_EXPORT_DXF},
                                            kMenuSeparator,
                                            {IDS_MENU_SHEET_A3, cmd::ID_SHEET_A3, true},
                                            {IDS_MENU_SHEET_SCALE, cmd::ID_SHEET_SCALE}});
    // The subclass fills a temporary menu, whose actions are then moved ahead of the common ones.
    // Each needs the new parent, or it would be deleted with the temporary menu. Inserting each
    // before the same first action keeps their order.
    QMenu own;
    AddOwnMenuItems(own, m_menuAt);
    if (!own.actions().isEmpty()) {
        QAction* first = menu->actions().value(0);
        for (QAction* action : own.actions()) {
            action->setParent(menu);
            menu->insertAction(first, action);
        }
        menu->insertSeparator(first);
    }
    return menu;
}

void CDrawingView::contextMenuEvent(QContextMenuEvent* event) {
    // Stored before the base class handles the event, because CreateContextMenu passes this point
    // on to AddOwnMenuItems.
    m_menuAt = event->pos();
    CQxViewWidget::contextMenuEvent(event);
}

int CDrawingView::PrintPageCount(QPrinter&) {
    // At least one page, even without sheets; PrintPage then returns at once and leaves it blank.
    return std::max<int>(1, static_cast<int>(CurrentSheets().pages.size()));
}

void CDrawingView::PreparePrinter(QPrinter& printer) {
    const drawing::Sheets& sheets = CurrentSheets();
    if (sheets.pages.empty())
        return;
    // The sheet is the whole paper, border and all.
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(
        QPageSize(sheets.paper == drawing::Paper::A3 ? QPageSize::A3 : QPageSize::A4),
        sheets.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
}

// Pages count from 1.
void CDrawingView::PrintPage(QPainter& painter, QPrinter& printer, int page) {
    const drawing::Sheets& sheets = CurrentSheets();
    if (page < 1 || page > static_cast<int>(sheets.pages.size()))
        return;
    // The sheet over the paper (the whole of it when the paper is the sheet's).
    const drawing::Scene& scene = sheets.pages[static_cast<size_t>(page - 1)];
    const QRectF paper = printer.pageLayout().fullRectPixels(printer.resolution());
    const QRectF painted = printer.pageLayout().paintRectPixels(printer.resolution());
    // The smaller ratio keeps the sheet whole and in proportion: 800 by 1000 units on 1600 by 3000
    // pixels are scaled by 2, not 3.
    const double scale = std::min(paper.width() / scene.width, paper.height() / scene.height);
    painter.save();
    // The painter's origin is the corner of the printable area. With a left margin of 50 pixels
    // this shifts by -50, back to the paper's edge.
    painter.translate(paper.left() - painted.left(), paper.top() - painted.top());
    painter.scale(scale, scale);
    PaintScene(painter, scene);
    painter.restore();
}

QString CDrawingView::PrintJobName() const {
    return Utf(CurrentDrawing().title);
}

void CDrawingView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintScene(painter, CurrentScene());
}

void CDrawingView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_bSceneValid = false;
}

void CDrawingView::wheelEvent(QWheelEvent* event) {
    // A usual wheel notch is 120 units. Finer devices send parts of one: 60 units zoom by the
    // square root of 1.25, about 1.12.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0 || !CurrentDrawing().hasWorld) {
        // An ignored event goes on to the parent widget, which may scroll with it.
        event->ignore();
        return;
    }
    ZoomAbout(event->position(), std::pow(kNotchZoom, notches));
    event->accept();
}

void CDrawingView::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    SetActive(true);
    if (event->button() == Qt::LeftButton) {
        // m_pressAt stays put for the click test, while m_lastDrag follows the pointer.
        m_pressAt = m_lastDrag = event->position().toPoint();
        m_bDragging = true;
    }
    QWidget::mousePressEvent(event);
}

void CDrawingView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (m_bDragging && (event->buttons() & Qt::LeftButton)) {
        // From the fitted view a drag must first exceed the click slack, so that a shaky click
        // does not lose the fit. m_lastDrag has not moved until then, so the first pan makes up
        // the whole distance. Off the fit, every move pans.
        if ((at - m_pressAt).manhattanLength() > kClickSlack || !IsFitted()) {
            PanBy(at - m_lastDrag);
            m_lastDrag = at;
            setCursor(Qt::ClosedHandCursor);
        }
        return;
    }
    const QString note = NoteAt(at);
    if (note.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPosition().toPoint(), note, this);
}

void CDrawingView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && m_bDragging) {
        m_bDragging = false;
        unsetCursor();
        if ((event->position().toPoint() - m_pressAt).manhattanLength() <= kClickSlack)
            Clicked(event->position());
    }
    QWidget::mouseReleaseEvent(event);
}

// Refits only over empty ground. It does not start a drag, so the release that follows is not
// taken for another click.
void CDrawingView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && IdAt(event->position()).empty())
        FitToWindow();
}

void CDrawingView::keyPressEvent(QKeyEvent* event) {
    const QPointF centre(width() / 2.0, height() / 2.0);
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        ZoomAbout(centre, kNotchZoom);
        break;
    case Qt::Key_Minus:
        ZoomAbout(centre, 1 / kNotchZoom);
        break;
    case Qt::Key_Home:
    case Qt::Key_0:
        FitToWindow();
        break;
    // The arrows move the window over the drawing, so the drawing itself shifts the opposite way.
    case Qt::Key_Left:
        PanBy(QPointF(40, 0));
        break;
    case Qt::Key_Right:
        PanBy(QPointF(-40, 0));
        break;
    case Qt::Key_Up:
        PanBy(QPointF(0, 40));
        break;
    case Qt::Key_Down:
        PanBy(QPointF(0, -40));
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace qx
