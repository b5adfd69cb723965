/*
 * Shows the profile along the path to one node, kept in m_profile and rebuilt by OnDesign for each
 * new design. m_nChosen holds the user's wish apart from what is shown, since the chosen node may
 * be missing from the present network. ShowNode is where a choice is made, and ChooseNode reaches
 * it through a dialog.
 */
#include "views/profile_view.h"

#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>

#include "drawing/dxf.h"
#include "drawing/plan.h"
#include "support/limits.h"
#include "views/strings.h"

namespace qx {

CProfileView::CProfileView(QWidget* parent) : CDesignView(parent) {}

void CProfileView::OnDesign(const std::string&) const {
    std::string error;
    m_profile = drawing::Profile();
    // The choice comes first and the default node is the fallback. A choice that fails is not
    // cleared, so it applies again once a design has that node.
    if (m_nChosen != 0 && drawing::BuildProfile(m_design, m_nChosen, m_profile, error))
        return;
    const int32_t node = drawing::DefaultProfileNode(m_design);
    // Emptied again, so nothing of a failed build is left to draw.
    if (node == 0 || !drawing::BuildProfile(m_design, node, m_profile, error))
        m_profile = drawing::Profile();
}

bool CProfileView::ShowNode(int32_t node) {
    Refresh();
    drawing::Profile profile;
    std::string error;
    // Built into a local profile, so a refused node leaves both the choice and the picture as they
    // were.
    if (!drawing::BuildProfile(m_design, node, profile, error))
        return false;
    m_nChosen = node;
    m_profile = std::move(profile);
    ContentChanged();
    return true;
}

int32_t CProfileView::Node() const {
    Refresh();
    return m_profile.node;
}

const drawing::Profile& CProfileView::CurrentProfile() const {
    Refresh();
    return m_profile;
}

void CProfileView::ChooseNode() {
    bool ok = false;
    // Starts from the node shown and accepts numbers from 2 up, which leaves out node 1, the tank.
    const int node = QInputDialog::getInt(this, ViewText(IDS_CHOOSE_NODE_TITLE),
                                          ViewText(IDS_CHOOSE_NODE_PROMPT), Node(), 2,
                                          limits::kHighestNode, 1, &ok);
    // On cancel ok is false and ShowNode is not called, so no warning appears.
    if (ok && !ShowNode(node))
        QMessageBox::warning(this, ViewText(IDS_CHOOSE_NODE_TITLE),
                             ViewText(IDS_NOT_A_NODE).arg(node));
}

bool CProfileView::HandlesCommand(int id) const {
    return id == cmd::ID_PROFILE_CHOOSE_NODE || CDesignView::HandlesCommand(id);
}

bool CProfileView::IsCommandEnabled(int id) const {
    if (id == cmd::ID_PROFILE_CHOOSE_NODE)
        return Design().nodes.size() > 1;
    return CDesignView::IsCommandEnabled(id);
}

void CProfileView::RunViewCommand(int id) {
    if (id == cmd::ID_PROFILE_CHOOSE_NODE)
        ChooseNode();
    else
        CDesignView::RunViewCommand(id);
}

void CProfileView::AddOwnMenuItems(QMenu& menu, QPoint) {
    QAction* action = menu.addAction(ViewText(IDS_MENU_CHOOSE_NODE));
    action->setEnabled(IsCommandEnabled(cmd::ID_PROFILE_CHOOSE_NODE));
    connect(action, &QAction::triggered, this, [this] { RunCommand(cmd::ID_PROFILE_CHOOSE_NODE); });
}

drawing::Drawing CProfileView::MakeDrawing(double width, double height) const {
    // A line needs two points; the empty profile left by OnDesign gives a blank drawing.
    if (m_profile.points.size() < 2)
        return drawing::Drawing();
    return drawing::ProfileDrawing(m_design, m_profile, width, height);
}

drawing::Notes CProfileView::MakeNotes() const {
    return drawing::DesignNotes(m_design);
}

std::string CProfileView::TableText() const {
    return drawing::ProfileTable(m_profile);
}

drawing::Sheets CProfileView::MakeSheets(const drawing::SheetOptions& options) const {
    Refresh();
    return drawing::ProfileSheets(m_design, m_profile, options);
}

bool CProfileView::MakeDxf(std::string& bytes, std::string& error) const {
    Refresh();
    return drawing::ProfileDxf(m_design, m_profile, bytes, error);
}

} // namespace qx
