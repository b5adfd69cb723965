// The network plan pane: the network at its coordinates (or drawn automatically as a tree
// from the tank, in the pane's shape), after a sizing in the colours of its diameters with the
// nodes marked by their pressure margin and the legends, which the user may hide. A click on a
// node, or its context menu, asks for the profile to that node.
#pragma once

#include "drawing/plan.h"
#include "views/design_view.h"

namespace qx {

class CPlanView : public CDesignView {
    Q_OBJECT
public:
    explicit CPlanView(QWidget* parent = nullptr);

    // Shows the design with a geometry of its own (no document, no coordinates file).
    void SetDesign(drawing::NetworkDesign design, drawing::PlanGeometry geometry);
    using CDesignView::SetDesign;
    const drawing::PlanGeometry& Geometry() const;

    // The legends shown (the default) or hidden.
    bool LegendShown() const { return m_options.legend; }
    void ShowLegend(bool on);

    bool HandlesCommand(int id) const override;
    bool IsCommandEnabled(int id) const override;
    bool IsCommandChecked(int id) const override;

signals:
    // The user chose node for the profile.
    void profileRequested(int node);

protected:
    drawing::Drawing MakeDrawing(double width, double height) const override;
    // The drawing is made for the pane's shape while it is fitted; zoomed or moved, its world
    // stays as it is.
    bool DrawingFollowsSize() const override { return IsFitted(); }
    drawing::Notes MakeNotes() const override;
    std::string TableText() const override;
    bool MakeDxf(std::string& bytes, std::string& error) const override;
    drawing::Sheets MakeSheets(const drawing::SheetOptions& options) const override;
    QSizeF PreferredSize() const override { return QSizeF(1200, 850); }
    void OnDesign(const std::string& studyPath) const override;
    void AddOwnMenuItems(QMenu& menu, QPoint point) override;
    void Clicked(QPointF at) override;
    void RunViewCommand(int id) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The node (other than the tank) under a point of the pane, 0 for none.
    int32_t NodeAt(QPointF at) const;

    mutable drawing::PlanGeometry m_geometry;
    drawing::PlanOptions m_options;
};

} // namespace qx
