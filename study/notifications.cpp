// What the document does when the user changed a table or a data dialog. Every change makes
// the study modified and empties the results; a change of the network's data also makes the
// check run again.
#include "study/qxdoc.h"

namespace qx {

void CQxDoc1::OnDiametersChanged() {
    SetModifiedFlag();
}

void CQxDoc2::OnPipesChanged() {
    SetModifiedFlag();
    DropStaleNames();
}

void CQxDoc3::OnPipesChanged() {
    CQxDoc2::OnPipesChanged();
    m_nodes.clear(); // the node table must be read again through the new node list
}

void CQxDoc3::OnNodesChanged() {
    SetModifiedFlag();
}

void CQxDoc4::OnEconomicDataChanged() {
    SetModifiedFlag();
}

void CQxDoc5::OnDiametersChanged() {
    CQxDoc4::OnDiametersChanged();
    m_bDataOK = 0;
}

void CQxDoc5::OnPipesChanged() {
    CQxDoc4::OnPipesChanged();
    m_bDataOK = 0;
}

void CQxDoc5::OnNodesChanged() {
    CQxDoc4::OnNodesChanged();
    m_bDataOK = 0;
}

// The general-data command itself clears the check when the viscosity or the loss
// percentage changed.
void CQxDoc5::OnGeneralDataChanged() {
    SetModifiedFlag();
}

void CQxDoc7::DataChanged() {
    ++m_nChangeCount;
    InvalidateResults();
}

void CQxDoc7::OnDiametersChanged() {
    CQxDoc6::OnDiametersChanged();
    DataChanged();
}

void CQxDoc7::OnPipesChanged() {
    CQxDoc6::OnPipesChanged();
    DataChanged();
}

void CQxDoc7::OnNodesChanged() {
    CQxDoc6::OnNodesChanged();
    DataChanged();
}

void CQxDoc7::OnEconomicDataChanged() {
    CQxDoc6::OnEconomicDataChanged();
    DataChanged();
}

void CQxDoc7::OnGeneralDataChanged() {
    CQxDoc6::OnGeneralDataChanged();
    DataChanged();
}

} // namespace qx
