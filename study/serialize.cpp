// The study file: each layer stores or loads its own blocks after its base's. A study that
// uses the Hazen-Williams law is stored in the extended layout: its own signature, the blocks
// of the plain layout, then tagged blocks, each a four-letter tag, its length in bytes
// (32 bits) and its bytes, up to the block "END ":
//
//     "LAW " 4 bytes   the friction law (sizing::FrictionLaw), signed 32-bit
//
// A reader refuses a tag it does not know, a block of the wrong length or value and a file
// that ends before "END ", saying which.
#include <array>
#include <cstring>

#include "framework/study_messages.h"
#include "study/qxdoc.h"
#include "study/strings.h"
#include "support/support.h"
#include "text/c_locale.h"

namespace qx {

namespace {

constexpr size_t kSignatureBytes = sizeof CQxDoc0::kSignature - 1;

using Tag = std::array<char, 4>;
constexpr Tag kLawTag = {'L', 'A', 'W', ' '};
constexpr Tag kEndTag = {'E', 'N', 'D', ' '};

std::string TagText(const Tag& tag) {
    std::string text;
    for (char c : tag)
        text += c >= 0x20 && c < 0x7f ? c : '?';
    return text;
}

void WriteBlockHead(CArchive& ar, const Tag& tag, int32_t length) {
    ar.Write(tag.data(), tag.size());
    ar << length;
}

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
        ar.Write(NeedsExtendedLayout() ? kExtendedSignature : kSignature, kSignatureBytes);
        return;
    }
    char bytes[kSignatureBytes] = {};
    size_t read = 0;
    try {
        read = ar.Read(bytes, kSignatureBytes);
    } catch (const CArchiveException&) {
        read = 0;
    }
    const std::string signature(bytes, strnlen(bytes, kSignatureBytes));
    m_bExtendedFile = read == kSignatureBytes && signature == kExtendedSignature;
    if (read < kSignatureBytes || (signature != kSignature && !m_bExtendedFile)) {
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

void CQxDoc0::RefuseDamagedFile(const std::string& what) {
    if (m_pStudyUi)
        m_pStudyUi->ShowMessage(FormatC(Text(IDS_DAMAGED_FILE), what.c_str()));
    throw CArchiveException(CArchiveException::abandoned);
}

bool CQxDoc5::NeedsExtendedLayout() const {
    return UsesHazenWilliams();
}

void CQxDoc5::Serialize(CArchive& ar) {
    CQxDoc4::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_dViscosity << m_dLossIncrease << m_dMinPipeLength;
        if (NeedsExtendedLayout()) {
            WriteBlockHead(ar, kLawTag, sizeof(int32_t));
            ar << static_cast<int32_t>(m_frictionLaw);
            WriteBlockHead(ar, kEndTag, 0);
        }
        return;
    }
    ar >> m_dViscosity >> m_dLossIncrease >> m_dMinPipeLength;
    m_frictionLaw = sizing::FrictionLaw::Colebrook;
    if (m_bExtendedFile)
        LoadTaggedBlocks(ar);
}

void CQxDoc5::LoadTaggedBlocks(CArchive& ar) {
    for (;;) {
        Tag tag{};
        int32_t length = 0;
        if (ar.Read(tag.data(), tag.size()) < tag.size() || ar.Read(&length, sizeof length) < 4)
            RefuseDamagedFile(Text(IDS_FILE_ENDS_EARLY));
        if (tag == kEndTag) {
            if (length != 0)
                RefuseDamagedFile(FormatC(Text(IDS_BAD_BLOCK), TagText(tag).c_str()));
            return;
        }
        if (tag != kLawTag)
            RefuseDamagedFile(FormatC(Text(IDS_UNKNOWN_BLOCK), TagText(tag).c_str()));
        int32_t law = -1;
        if (length != sizeof law || ar.Read(&law, sizeof law) < sizeof law)
            RefuseDamagedFile(FormatC(Text(IDS_BAD_BLOCK), TagText(tag).c_str()));
        if (law != static_cast<int32_t>(sizing::FrictionLaw::Colebrook) &&
            law != static_cast<int32_t>(sizing::FrictionLaw::HazenWilliams))
            RefuseDamagedFile(FormatC(Text(IDS_BAD_FRICTION_LAW), law));
        m_frictionLaw = static_cast<sizing::FrictionLaw>(law);
    }
}

} // namespace qx
