// The study file: each layer stores or loads its own blocks after its base's.
#include <cstring>

#include "framework/study_messages.h"
#include "study/qxdoc.h"
#include "study/strings.h"
#include "support/support.h"

namespace qx {

namespace {

constexpr size_t kSignatureBytes = sizeof CQxDoc0::kSignature - 1;

// A table buffer of the support library, whole, in either direction.
void SerializeBuffer(CArchive& ar, char* (*inquire)(int32_t*)) {
    int32_t size = 0;
    char* data = inquire(&size);
    if (ar.IsStoring())
        ar.Write(data, static_cast<size_t>(size));
    else
        ar.ReadExact(data, static_cast<size_t>(size));
}

} // namespace

void CQxDoc0::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar.Write(kSignature, kSignatureBytes);
        return;
    }
    char bytes[kSignatureBytes] = {};
    size_t read = 0;
    try {
        read = ar.Read(bytes, kSignatureBytes);
    } catch (const CArchiveException&) {
        read = 0;
    }
    if (read < kSignatureBytes ||
        std::string(bytes, strnlen(bytes, kSignatureBytes)) != kSignature) {
        if (m_pStudyUi)
            m_pStudyUi->ShowMessage(Text(IDS_INCOMPATIBLE_FILE));
        throw CArchiveException(CArchiveException::abandoned);
    }
    PostStudyMessage(WM_STUDY_LOADED, this);
}

void CQxDoc1::Serialize(CArchive& ar) {
    CQxDoc0::Serialize(ar);
    SerializeBuffer(ar, InqDataTubes);
}

void CQxDoc2::Serialize(CArchive& ar) {
    CQxDoc1::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteString(m_strDescription);
        ar << m_nFlowMode;
    } else {
        m_strDescription = ar.ReadString();
        ar >> m_nFlowMode;
    }
    SerializeBuffer(ar, IsProbabilistic() ? InqDataElems1 : InqDataElems);
}

void CQxDoc3::Serialize(CArchive& ar) {
    CQxDoc2::Serialize(ar);
    SerializeBuffer(ar, IsProbabilistic() ? InqDataNodes1 : InqDataNodes);
}

void CQxDoc4::Serialize(CArchive& ar) {
    CQxDoc3::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_bEconomic;
        for (double v : m_economic)
            ar << v;
    } else {
        ar >> m_bEconomic;
        for (double& v : m_economic)
            ar >> v;
    }
}

void CQxDoc5::Serialize(CArchive& ar) {
    CQxDoc4::Serialize(ar);
    if (ar.IsStoring())
        ar << m_dViscosity << m_dLossIncrease << m_dMinPipeLength;
    else
        ar >> m_dViscosity >> m_dLossIncrease >> m_dMinPipeLength;
}

} // namespace qx
