/*
 * Draws the network plan from the base class's design, a geometry and the plan options, of which
 * the legend is the one the user switches here. The geometry is worked out in OnDesign or given
 * with the design to SetDesign. Geometry, the sheets and the DXF call Refresh before they read it.
 * Mouse hits are turned into node numbers by NodeAt, which serves both the click and the context
 * menu, and both end in profileRequested.
 */
#include "views/plan_view.h"

#include <QKeyEvent>
#include <QMenu>

#include "drawing/dxf.h"
#include "views/strings.h"

namespace qx {

CPlanView::CPlanView(QWidget* parent) : CDesignView(parent) {}

void CPlanView::SetDesign(drawing::NetworkDesign design, drawing::PlanGeometry geometry) {
    CDesignView::SetDesign(std::move(design));
    // Stored after the base call, so the geometry given here replaces any that OnDesign may have
    // stored meanwhile. ContentChanged then announces the pair together.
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

drawing::Drawing CPlanView::MakeDrawing(double width, double height) const {
    if (m_design.nodes.empty())
        return drawing::Drawing();
    return drawing::PlanDrawing(m_design, m_geometry, width, height, m_options);
}

void CPlanView::ShowLegend(bool on) {
    if (on == m_options.legend)
        return;
    m_options.legend = on;
    // The network takes the room back, or gives it: fitted again.
    ContentChanged();
}

bool CPlanView::HandlesCommand(int id) const {
    return id == cmd::ID_PLAN_LEGEND || CDesignView::HandlesCommand(id);
}

bool CPlanView::IsCommandEnabled(int id) const {
    // The legend can be switched only for a sized design.
    if (id == cmd::ID_PLAN_LEGEND)
        return Design().sized;
    return CDesignView::IsCommandEnabled(id);
}

bool CPlanView::IsCommandChecked(int id) const {
    return id == cmd::ID_PLAN_LEGEND ? m_options.legend : CDesignView::IsCommandChecked(id);
}

void CPlanView::RunViewCommand(int id) {
    if (id == cmd::ID_PLAN_LEGEND)
        ShowLegend(!m_options.legend);
    else
        CDesignView::RunViewCommand(id);
}

void CPlanView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_L && event->modifiers() == Qt::NoModifier)
        RunCommand(cmd::ID_PLAN_LEGEND);
    else
        CDesignView::keyPressEvent(event);
}

drawing::Notes CPlanView::MakeNotes() const {
    return drawing::DesignNotes(m_design);
}

std::string CPlanView::TableText() const {
    return drawing::PlanTable(m_design);
}

drawing::Sheets CPlanView::MakeSheets(const drawing::SheetOptions& options) const {
    Refresh();
    // m_options is not passed on, so hiding the legend in the pane is not carried over to the
    // sheets.
    return drawing::PlanSheets(m_design, m_geometry, options);
}

bool CPlanView::MakeDxf(std::string& bytes, std::string& error) const {
    Refresh();
    return drawing::PlanDxf(m_design, drawing::DrawnGeometry(m_design, m_geometry), bytes, error);
}

int32_t CPlanView::NodeAt(QPointF at) const {
    const int32_t node = drawing::NodeOfId(IdAt(at));
    // Node 1 is the tank, which has no profile to itself. It becomes 0, so callers need one test
    // for nothing to choose: 1 gives 0, while 7 stays 7.
    return node == 1 ? 0 : node;
}

void CPlanView::AddOwnMenuItems(QMenu& menu, QPoint point) {
    if (const int32_t node = NodeAt(point)) {
        QAction* action = menu.addAction(ViewText(IDS_MENU_PROFILE_OF_NODE).arg(node));
        // The node is captured by value, because the action fires after this function has
        // returned.
        connect(action, &QAction::triggered, this, [this, node] { emit profileRequested(node); });
    }
    QAction* legend = menu.addAction(ViewText(IDS_MENU_LEGEND));
    legend->setCheckable(true);
    legend->setChecked(IsCommandChecked(cmd::ID_PLAN_LEGEND));
    legend->setEnabled(IsCommandEnabled(cmd::ID_PLAN_LEGEND));
    connect(legend, &QAction::triggered, this, [this] { RunCommand(cmd::ID_PLAN_LEGEND); });
}

void CPlanView::Clicked(QPointF at) {
    if (const int32_t node = NodeAt(at))
        emit profileRequested(node);
}

} // namespace qx
