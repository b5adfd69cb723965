#include "views/plan_view.h"

#include <QMenu>

#include "views/strings.h"

namespace qx {

CPlanView::CPlanView(QWidget* parent) : CDesignView(parent) {}

void CPlanView::SetDesign(drawing::NetworkDesign design, drawing::PlanGeometry geometry) {
    CDesignView::SetDesign(std::move(design));
    m_geometry = std::move(geometry);
    ContentChanged();
}

const drawing::PlanGeometry& CPlanView::Geometry() const {
    Refresh();
    return m_geometry;
}

void CPlanView::OnDesign(const std::string& studyPath) const {
    m_geometry = drawing::StudyGeometry(m_design, studyPath);
}

drawing::Drawing CPlanView::MakeDrawing(double, double) const {
    if (m_design.nodes.empty())
        return drawing::Drawing();
    return drawing::PlanDrawing(m_design, m_geometry);
}

drawing::Notes CPlanView::MakeNotes() const {
    return drawing::DesignNotes(m_design);
}

std::string CPlanView::TableText() const {
    return drawing::PlanTable(m_design);
}

int32_t CPlanView::NodeAt(QPointF at) const {
    const int32_t node = drawing::NodeOfId(IdAt(at));
    return node == 1 ? 0 : node;
}

void CPlanView::AddOwnMenuItems(QMenu& menu, QPoint point) {
    const int32_t node = NodeAt(point);
    if (node == 0)
        return;
    QAction* action = menu.addAction(ViewText(IDS_MENU_PROFILE_OF_NODE).arg(node));
    connect(action, &QAction::triggered, this, [this, node] { emit profileRequested(node); });
}

void CPlanView::Clicked(QPointF at) {
    if (const int32_t node = NodeAt(at))
        emit profileRequested(node);
}

} // namespace qx
