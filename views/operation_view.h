// The operation on demand pane: the plan with each hydrant coloured by its reliability (its
// figures in the tool tip), or the scatter of the configurations (tank flow against required
// tank elevation), of the document's last analysis while the design it read stands. Copy
// gives the hydrants' figures as a table.
#pragma once

#include <memory>

#include "drawing/plan.h"
#include "engine/operation/operation.h"
#include "views/design_view.h"

namespace qx {

class COperationView : public CDesignView {
    Q_OBJECT
public:
    explicit COperationView(QWidget* parent = nullptr);

    // Shows an analysis given directly (no document) with its design.
    void SetOperation(drawing::NetworkDesign design, operation::Result result);
    // The analysis shown, or none.
    const operation::Result* Operation() const;

    bool ScatterShown() const { return m_bScatter; }
    void ShowScatter(bool on);

    bool HandlesCommand(int id) const override;
    bool IsCommandEnabled(int id) const override;
    bool IsCommandChecked(int id) const override;

protected:
    drawing::Drawing MakeDrawing(double width, double height) const override;
    bool DrawingFollowsSize() const override { return m_bScatter || IsFitted(); }
    drawing::Notes MakeNotes() const override;
    std::string TableText() const override;
    bool MakeDxf(std::string& bytes, std::string& error) const override;
    drawing::Sheets MakeSheets(const drawing::SheetOptions& options) const override;
    QSizeF PreferredSize() const override { return QSizeF(1200, 850); }
    void OnDesign(const std::string& studyPath) const override;
    void AddOwnMenuItems(QMenu& menu, QPoint point) override;
    void RunViewCommand(int id) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Whether there are figures of the current design to show.
    bool HasFigures() const;
    // The plan's nodes coloured by the hydrants' reliability.
    drawing::PlanOptions ReliabilityShown() const;

    mutable drawing::PlanGeometry m_geometry;
    mutable std::shared_ptr<const operation::Result> m_result;
    bool m_bScatter = false;
};

} // namespace qx
