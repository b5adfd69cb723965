/*
 * Shows one operation analysis either as the plan coloured by reliability or as a scatter of the
 * configurations; m_bScatter decides which form the drawing, sheets, notes and DXF take. The
 * analysis comes from the document through OnDesign, or directly through SetOperation, and is held
 * as a shared pointer that may be null. The drawing and the sheets therefore ask HasFigures before
 * they read it. The S key and the menu item both go through RunCommand, and RunViewCommand turns
 * the scatter's command into a call of ShowScatter.
 */
#include "views/operation_view.h"

#include <QKeyEvent>
#include <QMenu>
#include <algorithm>

#include "drawing/caption.h"
#include "drawing/dxf.h"
#include "drawing/operation.h"
#include "drawing/sheet.h"
#include "drawing/texts.h"
#include "engine/operation/tables.h"
#include "study/qxdoc.h"
#include "views/strings.h"

namespace qx {

namespace {

// CSV as the clipboard's table: tabs between the fields.
std::string Tabbed(std::string csv) {
    // Every comma counts as a separator, so no field may hold one: "12,0.95" becomes 12, a tab and
    // 0.95.
    std::replace(csv.begin(), csv.end(), ',', '\t');
    return csv;
}

} // namespace

COperationView::COperationView(QWidget* parent) : CDesignView(parent) {}

void COperationView::SetOperation(drawing::NetworkDesign design, operation::Result result) {
    // Without a document the design given stays with the analysis.
    m_result = std::make_shared<const operation::Result>(std::move(result));
    // Handed on last, so whatever the base does with the new design already finds its analysis in
    // m_result.
    CDesignView::SetDesign(std::move(design));
}

const operation::Result* COperationView::Operation() const {
    Refresh();
    // The pointer is borrowed: a later OnDesign or SetOperation may replace the result, so callers
    // must not keep it.
    return m_result.get();
}

void COperationView::OnDesign(const std::string& studyPath) const {
    m_geometry = drawing::StudyGeometry(m_design, studyPath);
    if (const CQxDoc7* doc = Document()) {
        const operation::Result* current = doc->CurrentOperation();
        // A copy, so the view does not depend on how long the document keeps its own result. A
        // document with no current analysis clears the one shown before.
        m_result = current ? std::make_shared<const operation::Result>(*current) : nullptr;
    }
}

bool COperationView::HasFigures() const {
    // A result alone is not enough: the design must also have nodes and be sized.
    return m_result && !m_design.nodes.empty() && m_design.sized;
}

drawing::PlanOptions COperationView::ReliabilityShown() const {
    drawing::PlanOptions options;
    // Reads m_result without a test, so callers must have checked HasFigures first.
    options.shares = drawing::ReliabilityShares(m_design, m_result->network, m_result->analysis);
    return options;
}

drawing::Drawing COperationView::MakeDrawing(double width, double height) const {
    if (!HasFigures()) {
        drawing::Drawing empty;
        drawing::AddCaption(ViewText(IDS_NO_OPERATION).toStdString(), {}, width, empty.items);
        return empty;
    }
    if (m_bScatter)
        return drawing::ScatterDrawing(m_result->network, m_result->analysis, width, height);
    return drawing::PlanDrawing(m_design, m_geometry, width, height, ReliabilityShown());
}

drawing::Sheets COperationView::MakeSheets(const drawing::SheetOptions& options) const {
    Refresh();
    if (!HasFigures())
        return {};
    if (m_bScatter)
        return drawing::ChartSheet(
            m_design, drawing::Say(drawing::IDS_SCATTER_TITLE),
            [this](double width, double height) {
                // Runs when the sheet asks for the chart at its own size. It reads m_result
                // through this, so it must not outlive the view.
                return drawing::ScatterDrawing(m_result->network, m_result->analysis, width,
                                               height);
            },
            options);
    return drawing::PlanSheets(m_design, m_geometry, options, ReliabilityShown());
}

bool COperationView::MakeDxf(std::string& bytes, std::string& error) const {
    Refresh();
    // IsCommandEnabled also refuses the scatter, but a direct call does not pass through it.
    if (!HasFigures() || m_bScatter) {
        error = "the operation's scatter has no drawing for CAD";
        return false;
    }
    return drawing::PlanDxf(m_design, drawing::DrawnGeometry(m_design, m_geometry), bytes, error);
}

drawing::Notes COperationView::MakeNotes() const {
    if (!m_result || m_bScatter)
        return {};
    return drawing::ReliabilityNotes(m_design, m_result->network, m_result->analysis);
}

std::string COperationView::TableText() const {
    if (!m_result)
        return std::string();
    // Both tables are copied whichever form is in front: hydrants, a line break, then
    // configurations.
    return Tabbed(operation::HydrantsCsv(m_result->network, m_result->analysis)) + '\n' +
           Tabbed(operation::ConfigurationsCsv(m_result->analysis));
}

void COperationView::ShowScatter(bool on) {
    if (on == m_bScatter)
        return;
    m_bScatter = on;
    ContentChanged();
}

bool COperationView::HandlesCommand(int id) const {
    return id == cmd::ID_OPERATION_SCATTER || CDesignView::HandlesCommand(id);
}

bool COperationView::IsCommandEnabled(int id) const {
    if (id == cmd::ID_OPERATION_SCATTER)
        return Operation() != nullptr;
    if (id == cmd::ID_FILE_EXPORT_DXF && m_bScatter)
        return false;
    return CDesignView::IsCommandEnabled(id);
}

bool COperationView::IsCommandChecked(int id) const {
    return id == cmd::ID_OPERATION_SCATTER && m_bScatter;
}

void COperationView::RunViewCommand(int id) {
    if (id == cmd::ID_OPERATION_SCATTER)
        ShowScatter(!m_bScatter);
    else
        CDesignView::RunViewCommand(id);
}

void COperationView::keyPressEvent(QKeyEvent* event) {
    // Only a bare S counts; Ctrl+S, for one, goes on to the base class.
    if (event->key() == Qt::Key_S && event->modifiers() == Qt::NoModifier)
        RunCommand(cmd::ID_OPERATION_SCATTER);
    else
        CDesignView::keyPressEvent(event);
}

void COperationView::AddOwnMenuItems(QMenu& menu, QPoint) {
    QAction* scatter = menu.addAction(ViewText(IDS_MENU_SCATTER));
    scatter->setCheckable(true);
    scatter->setChecked(IsCommandChecked(cmd::ID_OPERATION_SCATTER));
    scatter->setEnabled(IsCommandEnabled(cmd::ID_OPERATION_SCATTER));
    connect(scatter, &QAction::triggered, this, [this] { RunCommand(cmd::ID_OPERATION_SCATTER); });
}

} // namespace qx
