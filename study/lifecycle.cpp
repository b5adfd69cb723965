// New, Open, Save, emptying the study, and the work after a study was read.
#include <unistd.h>

#include "framework/study_messages.h"
#include "study/file_paths.h"
#include "study/message_delivery.h"
#include "study/qxdoc.h"
#include "support/support.h"
#include "tabread/tabread.h"

namespace qx {

// New ------------------------------------------------------------------------------------

bool CQxDoc0::OnNewDocument() {
    if (!CDocument::OnNewDocument())
        return false;
    // The basic-parameters dialog runs once the new study is on the screen.
    PostStudyMessage(WM_STUDY_CREATED, this);
    return true;
}

bool CQxDoc1::OnNewDocument() {
    if (!CQxDoc0::OnNewDocument())
        return false;
    ClearErrorList();
    return true;
}

bool CQxDoc4::OnNewDocument() {
    if (!CQxDoc3::OnNewDocument())
        return false;
    m_bEconomic = 0;
    m_economic = kEconomicDefaults;
    return true;
}

bool CQxDoc5::OnNewDocument() {
    if (!CQxDoc4::OnNewDocument())
        return false;
    m_dViscosity = kDefaultViscosity;
    m_dLossIncrease = kDefaultLossIncrease;
    m_dMinPipeLength = kDefaultMinPipeLength;
    m_frictionLaw = sizing::FrictionLaw::Colebrook;
    return true;
}

bool CQxDoc7::OnNewDocument() {
    if (!CQxDoc6::OnNewDocument())
        return false;
    NewResultsFile();
    return true;
}

// Open -----------------------------------------------------------------------------------

bool CQxDoc0::OnOpenDocument(const std::string& path) {
    // A study file that does not exist yet, or is empty, starts a new study under its name;
    // the file is made at the first Save.
    if (QueryFileLength(path) == 0) {
        if (!OnNewDocument())
            return false;
        SetPathName(path);
        return true;
    }
    return CDocument::OnOpenDocument(path);
}

bool CQxDoc7::OnOpenDocument(const std::string& path) {
    const int32_t length = QueryFileLength(path);
    if (!CQxDoc6::OnOpenDocument(path))
        return false;
    if (length != 0) {
        NewResultsFile();
        LoadResultsText(path); // the results of the last run, as the study was saved with them
        // A damaged names file gives no names: numbers alone are never wrong.
        std::string error;
        ReadNames(path, m_names, error);
        DropStaleNames();
    }
    return true;
}

bool CQxDoc8::OnOpenDocument(const std::string& path) {
    ConvertOldStudyFile(path);
    return CQxDoc7::OnOpenDocument(path);
}

// Save -----------------------------------------------------------------------------------

bool CQxDoc7::OnSaveDocument(const std::string& path) {
    // The study first: a study that could not be written keeps the text beside it.
    const std::string from = m_strPathName;
    if (!CQxDoc6::OnSaveDocument(path))
        return false;
    PutResultsText(path, path != from);
    SaveNames(path);
    if (path != from)
        CopyCoordinates(from, path);
    return true;
}

void CQxDoc7::SaveNames(const std::string& path) {
    StudyNames there;
    std::string error;
    if (ReadNames(path, there, error) && NamesText(there) == NamesText(m_names))
        return;
    // A names file there of the study this one replaces goes. A failure leaves the study
    // without names there, never with wrong ones.
    if (!WriteNames(path, m_names, files::WriteMode::Replace, error))
        ::unlink(NamesPath(path).c_str());
}

void CQxDoc7::CopyCoordinates(const std::string& from, const std::string& path) {
    const std::string source = CoordinatesPath(from), target = CoordinatesPath(path);
    if (source == target)
        return;
    // As with the names: the study's own file or none, never the file of the study replaced.
    if (from.empty() || QueryFileLength(source) == 0 ||
        !CopyFiles(target.c_str(), source.c_str(), nullptr))
        ::unlink(target.c_str());
}

// Emptying: the sizing state first, the diameter catalogue last --------------------------

void CQxDoc1::DeleteContents() {
    ResetBufferTubes();
    m_diameters.clear();
    m_classes.clear();
    CQxDoc0::DeleteContents();
}

void CQxDoc2::DeleteContents() {
    ResetBufferElems();
    ResetBufferElems1();
    m_tubes.clear();
    m_enteredFlows.clear();
    m_nodeList.clear();
    m_names = StudyNames{};
    CQxDoc1::DeleteContents();
}

void CQxDoc3::DeleteContents() {
    ResetBufferNodes();
    ResetBufferNodes1();
    m_nodes.clear();
    CQxDoc2::DeleteContents();
}

void CQxDoc5::DeleteContents() {
    m_ends.clear();
    m_endPaths.clear();
    m_pathTree.Clear();
    ++m_pathCodesVersion;
    m_candidateStart.clear();
    m_candidates.clear();
    m_bDataOK = 0;
    CQxDoc4::DeleteContents();
}

void CQxDoc7::DeleteContents() {
    ++m_nChangeCount; // another study, or none
    ClearSizingVectors();
    ClearCharacteristic();
    // The text beside the study goes with the study file: a study closed with its changes
    // unsaved leaves it as it was.
    SaveResultsText(IsModified() ? std::string() : m_strPathName, true);
    CQxDoc6::DeleteContents();
}

// After a study was read -----------------------------------------------------------------

void CQxDoc1::OnStudyLoaded() {
    ClearErrorList();
    LoadDiameters(true);
}

void CQxDoc2::OnStudyLoaded() {
    CQxDoc1::OnStudyLoaded();
    LoadPipes(true);
}

void CQxDoc3::OnStudyLoaded() {
    CQxDoc2::OnStudyLoaded();
    if (!m_tubes.empty())
        LoadNodes(true);
}

void CQxDoc5::OnStudyLoaded() {
    CQxDoc3::OnStudyLoaded();
    if (HasAllTables())
        CheckNetwork(true);
}

void DeliverStudyMessage(StudyMessage message, CDocument* document) {
    auto* doc = dynamic_cast<CQxDoc*>(document);
    if (!doc)
        return;
    if (message == WM_STUDY_LOADED)
        doc->OnStudyLoaded();
    else if (doc->m_pStudyUi)
        doc->m_pStudyUi->AskBasicParameters(doc->m_strDescription, doc->m_nFlowMode);
}

} // namespace qx
