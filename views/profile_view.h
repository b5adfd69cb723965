// The longitudinal profile pane: from the tank to a node (the binding end furthest from the
// tank unless the user chose another, in the plan or by number), the ground, the minimum
// pressure level and the grade line against the distance along the pipes.
#pragma once

#include "drawing/profile.h"
#include "views/design_view.h"

namespace qx {

class CProfileView : public CDesignView {
    Q_OBJECT
public:
    explicit CProfileView(QWidget* parent = nullptr);

    // Shows the profile to node; false (and nothing changed) when the network has no such
    // node below the tank. The choice holds while the network has the node.
    bool ShowNode(int32_t node);
    // The node shown, 0 for none.
    int32_t Node() const;
    const drawing::Profile& CurrentProfile() const;
    // Asks for the node by number.
    void ChooseNode();

    bool HandlesCommand(int id) const override;
    bool IsCommandEnabled(int id) const override;

protected:
    drawing::Drawing MakeDrawing(double width, double height) const override;
    bool DrawingFollowsSize() const override { return true; }
    drawing::Notes MakeNotes() const override;
    std::string TableText() const override;
    bool MakeDxf(std::string& bytes, std::string& error) const override;
    drawing::Sheets MakeSheets(const drawing::SheetOptions& options) const override;
    QSizeF PreferredSize() const override { return QSizeF(1000, 600); }
    void OnDesign(const std::string& studyPath) const override;
    void AddOwnMenuItems(QMenu& menu, QPoint point) override;
    void RunViewCommand(int id) override;

private:
    int32_t m_nChosen = 0; // the user's choice, 0 for the default
    mutable drawing::Profile m_profile;
};

} // namespace qx
