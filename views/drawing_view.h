// A pane that shows a drawing (drawing/): painted with QPainter at the pane's size, zoomed
// with the wheel about the pointer, moved by dragging, fitted to the window again on request;
// the data of what lies under the pointer in a tool tip. Print, Print Preview and PDF give the
// pane's picture in its proportions; Copy puts it on the clipboard as SVG and PNG with the
// data as tab-separated text.
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>
#include <optional>
#include <string>

#include "drawing/drawing.h"
#include "drawing/sheet.h"
#include "drawing/svg.h"
#include "views/view_commands.h"

class QMimeData;

namespace qx {

class CDrawingView : public CQxViewWidget<QWidget> {
    Q_OBJECT
public:
    explicit CDrawingView(QWidget* parent = nullptr);

    // Whether there is anything to show (a network, a path).
    bool HasPicture() const;

    // The drawing at the pane's present size and the scene it makes with the present view.
    const drawing::Drawing& CurrentDrawing() const;
    const drawing::Scene& CurrentScene() const;
    const drawing::View& CurrentView() const;
    bool IsFitted() const { return m_bFitted; }

    void FitToWindow();
    // Zooms by factor about a point of the pane; moves the picture by a distance in pixels.
    void ZoomAbout(QPointF at, double factor);
    void PanBy(QPointF distance);

    // The id and the data of what lies under a point of the pane (empty for nothing).
    std::string IdAt(QPointF at) const;
    QString NoteAt(QPointF at) const;

    // The drawing sheets that Print, Print Preview and PDF give, with the paper and the scale
    // the user chose (none: the drawing's own default).
    const drawing::Sheets& CurrentSheets() const;
    void SetSheetPaper(std::optional<drawing::Paper> paper);
    void SetSheetScale(double scale);

    // File -> Export to DXF: the drawing for CAD written to path (the user chooses it when
    // the command runs); false when it cannot be made or written.
    bool ExportDxf(const QString& path) const;

    // The pane's picture (its size, its view): an image of scale times it, SVG text.
    QImage RenderImage(double scale, bool asPixelRatio = false) const;
    QByteArray RenderSvg() const;
    // What Copy puts on the clipboard: SVG, PNG at twice the size and the data as text.
    QMimeData* CreateClipboardData() const;
    void Copy();

    // CQxView
    bool HandlesCommand(int id) const override;
    bool IsCommandEnabled(int id) const override;
    bool IsCommandChecked(int id) const override;
    int PrintPageCount(QPrinter& printer) override;
    void PreparePrinter(QPrinter& printer) override;
    void PrintPage(QPainter& painter, QPrinter& printer, int page) override;
    QString PrintJobName() const override;
    QMenu* CreateContextMenu(QWidget* parent) override;

    QSize sizeHint() const override { return QSize(640, 480); }

signals:
    void activated();
    void commandStatesChanged();

protected:
    // What the pane shows, for a page of the given size.
    virtual drawing::Drawing MakeDrawing(double width, double height) const = 0;
    // Whether the drawing changes with the page's size (the plan's does not: its world is
    // zoomed instead).
    virtual bool DrawingFollowsSize() const = 0;
    virtual drawing::Notes MakeNotes() const = 0;
    // The page of a pane that has not been laid out (printed or copied before it was shown).
    virtual QSizeF PreferredSize() const { return QSizeF(1000, 700); }
    virtual std::string TableText() const = 0;
    // The drawing for CAD (drawing/dxf.h); false with the reason in error.
    virtual bool MakeDxf(std::string& bytes, std::string& error) const = 0;
    // The drawing sheets with these options (drawing/sheet.h).
    virtual drawing::Sheets MakeSheets(const drawing::SheetOptions& options) const = 0;
    // The study's file name and description the title block shows.
    virtual void TitleOf(std::string& study, std::string& description) const = 0;
    // Reads what it shows again when it is out of date; called before anything is drawn.
    virtual void Refresh() const {}
    // Commands of the subclass's own, put into the context menu before Copy; point is where
    // the menu was asked for (pane coordinates).
    virtual void AddOwnMenuItems(QMenu& /*menu*/, QPoint /*point*/) {}
    // A click without dragging at a point of the pane.
    virtual void Clicked(QPointF /*at*/) {}

    // What is shown changed: the drawing is made again and fitted to the pane; with notify,
    // the pane is repainted and the command states announced.
    void ContentChanged(bool notify = true) const;

    void RunViewCommand(int id) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Asks for the DXF file, writes it, says so when it could not.
    void ChooseDxfFile();
    // Asks for the sheets' scale.
    void ChooseSheetScale();
    // The page the picture is made for: the pane when it has been laid out, else the
    // drawing's own size.
    QSizeF PageSize() const;
    // The drawing and the scene, made again when the content or the page changed.
    void Prepare() const;

    mutable drawing::Drawing m_drawing;
    mutable QSizeF m_drawingSize;
    mutable bool m_bDrawingValid = false;
    mutable drawing::Scene m_scene;
    mutable bool m_bSceneValid = false;
    mutable drawing::Notes m_notes;
    mutable bool m_bNotesValid = false;
    mutable drawing::View m_view;
    std::optional<drawing::Paper> m_sheetPaper;
    double m_sheetScale = 0;
    mutable drawing::Sheets m_sheets;
    mutable bool m_bSheetsValid = false;
    mutable bool m_bFitted = true;
    QPoint m_pressAt;
    QPoint m_lastDrag;
    bool m_bDragging = false;
    QPoint m_menuAt;
};

} // namespace qx
