// The characteristic pane: the least network cost against the tank elevation and, with
// economic data, the present-worth cost against the tank elevation, one graph at a time.
// Each graph is drawn once into a picture of a fixed 640 x 480 drawing space when the data
// arrive; copying replays it, painting and printing draw the same layout afresh. The pane
// shows the whole drawing at whatever size the pane has, in its proportions: it never
// scrolls.
#pragma once

#include <QAbstractScrollArea>
#include <QFont>
#include <QPicture>
#include <QRect>
#include <QRectF>
#include <QString>
#include <memory>
#include <vector>

#include "study/links.h"
#include "study/records.h"
#include "views/view_commands.h"

class QMenu;
class QMimeData;

namespace qx {

class CGraphView : public CQxViewWidget<QAbstractScrollArea>, public CGraphViewLink {
    Q_OBJECT
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 480;
    enum Which { PresentWorthGraph = 0, CostGraph = 1 };

    // The layout of the last drawing, in the drawing space's units.
    struct Layout {
        QRect plot; // left, top, right, bottom of the plot area
        double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
        double sx = 0, sy = 0; // units per metre, per euro
        int charWidth = 0;
        int lineHeight = 0;
        std::vector<int> xLabelled; // indexes of the points whose x got a tick and label
        std::vector<int> yLabelled; // indexes, in ascending y, of the values that got one
    };

    explicit CGraphView(QWidget* parent = nullptr);
    ~CGraphView() override;

    void SetDocumentSlot(CGraphViewLink** slot) { m_pSlot = slot; }

    // The data of a characteristic run: one point gives no graph, two give the cost graph,
    // the present-worth graph needs the economic flag and three points.
    void SetGraphData(bool economic, const std::vector<tagHarEpik>& points);
    // Empties the view: no data, no pictures, the cost graph selected, a blank pane.
    void ClearGraphData();
    // Draws one graph into a new picture; none when that graph has no data.
    std::unique_ptr<QPicture> BuildGraphMetafile(int which);
    // Draws a graph on a painter whose drawing space is 640 x 480.
    virtual void DrawGraph(QPainter& painter, const std::vector<double>& xs,
                           const std::vector<double>& ys, const QString& xTitle,
                           const QString& yTitle, const QString& title);

    bool HasGraph(int which) const;
    int ShownGraph() const { return m_nShown; }
    void ShowGraph(int which);
    const Layout& LastLayout() const { return m_layout; }
    const std::vector<tagHarEpik>& Points() const { return m_points; }

    // The texts of the axis labels.
    static QString XLabel(double value);
    static QString YLabel(double value);

    // Where the drawing space lies in the pane (viewport coordinates): the largest rectangle
    // of its proportions that fits, centred.
    QRectF PictureRect() const;

    // The shown graph rendered at scale times the drawing space (for the clipboard, tests).
    QImage RenderImage(double scale) const;
    QByteArray RenderSvg() const;
    // What Copy puts on the clipboard: SVG, PNG and the points as tab-separated text.
    QMimeData* CreateClipboardData() const;
    void Copy();

    // CGraphViewLink
    void ClearCurves() override { ClearGraphData(); }
    void SetCurves(bool withPresentWorth, const std::vector<tagHarEpik>& points) override {
        SetGraphData(withPresentWorth, points);
    }

    // CQxView
    bool HandlesCommand(int id) const override;
    bool IsCommandEnabled(int id) const override;
    bool IsCommandChecked(int id) const override;
    int PrintPageCount(QPrinter& printer) override;
    void PrintPage(QPainter& painter, QPrinter& printer, int page) override;
    QString PrintJobName() const override;

    // The context menu (menu 2131).
    QMenu* CreateContextMenu(QWidget* parent) override;

signals:
    void activated();
    void commandStatesChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void RunViewCommand(int id) override;

private:
    const QPicture* ShownPicture() const;
    // Draws the shown graph from its data (vector output: printing, SVG).
    void DrawShown(QPainter& painter);

    QFont m_fontBold, m_fontBoldVertical, m_fontNormal, m_fontNormalVertical;
    Layout m_layout;
    int m_nShown = CostGraph;
    std::vector<double> m_costX, m_costY;
    std::vector<double> m_worthX, m_worthY;
    bool m_bEconomic = false;
    std::vector<tagHarEpik> m_points;
    std::unique_ptr<QPicture> m_costPicture;
    std::unique_ptr<QPicture> m_worthPicture;
    CGraphViewLink** m_pSlot = nullptr;
};

} // namespace qx
