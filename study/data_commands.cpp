// The data-entry commands: each opens its dialog of the support library, and when the user
// changed something, tells the document, which marks the study modified and empties what
// the change makes stale. The table commands then read their table again.
#include <cstring>

#include "study/class_table.h"
#include "study/qxdoc.h"
#include "tabread/tabread.h"

namespace qx {

namespace {

// A grid's result, or 0 when there is nobody to ask.
int EditTable(CStudyUi* ui, TableDialog table, const StudyNames& names) {
    return ui ? ui->EditTable(table, names) : 0;
}

} // namespace

// A grid closed with OK after a completed entry changed the table: it is read again. A grid
// that changed nothing leaves a built table alone; an empty one is read again, so that its
// errors are shown again.
bool CQxDoc1::DiametersDialogStep() {
    if (EditTable(m_pStudyUi,
                  UsesHazenWilliams() ? TableDialog::DiametersHazenWilliams
                                      : TableDialog::Diameters,
                  StudyNames{})) {
        OnDiametersChanged();
        return true;
    }
    return m_diameters.empty();
}

// The grid edits the class table, filled from the classes as they stand; what it holds after an
// OK with a completed entry becomes the classes.
void CQxDoc1::OnClasses() {
    PutClassTable(m_classes);
    const bool changed = EditTable(m_pStudyUi, TableDialog::Classes, StudyNames{}) != 0;
    if (changed) {
        m_classes = ReadClassTable();
        OnDiametersChanged();
    }
    if (changed || m_diameters.empty()) {
        ClearErrorList();
        LoadDiameters(true);
    }
}

bool CQxDoc2::PipesDialogStep() {
    if (EditTable(m_pStudyUi,
                  IsProbabilistic() ? TableDialog::PipesProbabilistic : TableDialog::Pipes,
                  m_names)) {
        OnPipesChanged();
        return true;
    }
    return m_tubes.empty();
}

bool CQxDoc3::NodesDialogStep() {
    // The grid shows each row's node number from the row index.
    PutNodeIndex(m_nodeList.data(), static_cast<int>(m_nodeList.size()), IsProbabilistic() ? 1 : 0);
    if (EditTable(m_pStudyUi,
                  IsProbabilistic() ? TableDialog::NodesProbabilistic : TableDialog::Nodes,
                  m_names)) {
        OnNodesChanged();
        return true;
    }
    return m_nodes.empty();
}

void CQxDoc2::OnDescription() {
    if (!m_pStudyUi)
        return;
    const std::string before = m_strDescription;
    char buffer[80] = {};
    std::memcpy(buffer, m_strDescription.data(), std::min<size_t>(m_strDescription.size(), 79));
    if (!m_pStudyUi->EditDescription(buffer, m_nFlowMode))
        return;
    buffer[79] = '\0';
    m_strDescription = buffer;
    // The result text keeps the old description in its header until the next run.
    if (m_strDescription != before)
        SetModifiedFlag();
}

void CQxDoc5::OnGeneralData() {
    if (!m_pStudyUi)
        return;
    double viscosity = m_dViscosity, loss = m_dLossIncrease, minLength = m_dMinPipeLength;
    auto law = static_cast<int32_t>(m_frictionLaw);
    if (!m_pStudyUi->EditGeneralData(&viscosity, &loss, &minLength, &law))
        return;
    const auto newLaw = law == static_cast<int32_t>(sizing::FrictionLaw::HazenWilliams)
                            ? sizing::FrictionLaw::HazenWilliams
                            : sizing::FrictionLaw::Colebrook;
    const bool lawChanged = newLaw != m_frictionLaw;
    // The friction losses depend on the viscosity, the loss percentage and the law: check
    // again.
    if (viscosity != m_dViscosity || loss != m_dLossIncrease || lawChanged)
        m_bDataOK = 0;
    if (viscosity != m_dViscosity || loss != m_dLossIncrease || minLength != m_dMinPipeLength ||
        lawChanged)
        OnGeneralDataChanged();
    m_dViscosity = viscosity;
    m_dLossIncrease = loss;
    m_dMinPipeLength = minLength;
    if (lawChanged) {
        // The catalogue's last column now means the other thing: its cells are checked again.
        m_frictionLaw = newLaw;
        ClearErrorList();
        LoadDiameters(true);
    }
}

void CQxDoc4::OnEconomicData() {
    if (!m_pStudyUi)
        return;
    int32_t economic = m_bEconomic;
    std::array<double, kEconomicItems> items = m_economic;
    if (!m_pStudyUi->EditEconomicData(&economic, items.data()))
        return;
    if (economic != m_bEconomic || items != m_economic)
        OnEconomicDataChanged();
    m_bEconomic = economic;
    m_economic = items;
}

} // namespace qx
