// The study file: each layer stores or loads its own blocks after its base's. A study that
// uses the Hazen-Williams law or pressure classes is stored in the extended layout: its own
// signature, the blocks of the plain layout, then tagged blocks, each a four-letter tag, its length
// in bytes (32 bits) and its bytes, up to the block "END ":
//
//     "LAW " 4 bytes   the friction law (sizing::FrictionLaw), signed 32-bit
//     "CLS " 4 + 32 n  the pressure classes as entered: their number n (signed 32-bit, 1 to
//                      the class table's rows), then each class's nominal size (m), rating (m),
//                      bore (m) and cost, as doubles; only in a study that has classes
//
// A reader refuses a tag it does not know, a block of the wrong length or value and a file
// that ends before "END ", saying which.
#include <algorithm>
#include <array>
#include <cmath>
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
constexpr Tag kClassTag = {'C', 'L', 'S', ' '};
constexpr int32_t kClassBytes = 4 * sizeof(double);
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
    return UsesHazenWilliams() || !m_classes.empty();
}

namespace {

// Whether the values read can be classes as the class grid enters them: finite and not below
// zero. Whether they hold as classes of the study's sizes is for the checks, which report it
// in the error list as they do for classes just entered.
bool ClassesReadable(const std::vector<tagClass>& classes) {
    return std::all_of(classes.begin(), classes.end(), [](const tagClass& c) {
        return std::isfinite(c.nominal + c.rating + c.diameter + c.cost) && c.nominal >= 0 &&
               c.rating >= 0 && c.diameter >= 0 && c.cost >= 0;
    });
}

} // namespace

void CQxDoc5::Serialize(CArchive& ar) {
    CQxDoc4::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_dViscosity << m_dLossIncrease << m_dMinPipeLength;
        if (NeedsExtendedLayout()) {
            WriteBlockHead(ar, kLawTag, sizeof(int32_t));
            ar << static_cast<int32_t>(m_frictionLaw);
            if (!m_classes.empty()) {
                const auto n = static_cast<int32_t>(m_classes.size());
                WriteBlockHead(ar, kClassTag, sizeof n + n * kClassBytes);
                ar << n;
                for (const tagClass& c : m_classes)
                    ar << c.nominal << c.rating << c.diameter << c.cost;
            }
            WriteBlockHead(ar, kEndTag, 0);
        }
        return;
    }
    ar >> m_dViscosity >> m_dLossIncrease >> m_dMinPipeLength;
    m_frictionLaw = sizing::FrictionLaw::Colebrook;
    m_classes.clear();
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
        if (tag == kLawTag)
            LoadLawBlock(ar, length);
        else if (tag == kClassTag)
            LoadClassBlock(ar, length);
        else
            RefuseDamagedFile(FormatC(Text(IDS_UNKNOWN_BLOCK), TagText(tag).c_str()));
    }
}

void CQxDoc5::LoadLawBlock(CArchive& ar, int32_t length) {
    int32_t law = -1;
    if (length != sizeof law || ar.Read(&law, sizeof law) < sizeof law)
        RefuseDamagedFile(FormatC(Text(IDS_BAD_BLOCK), TagText(kLawTag).c_str()));
    if (law != static_cast<int32_t>(sizing::FrictionLaw::Colebrook) &&
        law != static_cast<int32_t>(sizing::FrictionLaw::HazenWilliams))
        RefuseDamagedFile(FormatC(Text(IDS_BAD_FRICTION_LAW), law));
    m_frictionLaw = static_cast<sizing::FrictionLaw>(law);
}

void CQxDoc5::LoadClassBlock(CArchive& ar, int32_t length) {
    constexpr int32_t kMostClasses = limits::kClasses;
    int32_t n = -1;
    if (length < static_cast<int32_t>(sizeof n) || ar.Read(&n, sizeof n) < sizeof n || n < 1 ||
        n > kMostClasses || length != static_cast<int32_t>(sizeof n) + n * kClassBytes)
        RefuseDamagedFile(FormatC(Text(IDS_BAD_BLOCK), TagText(kClassTag).c_str()));
    std::vector<tagClass> classes(static_cast<size_t>(n));
    for (tagClass& c : classes)
        for (double* value : {&c.nominal, &c.rating, &c.diameter, &c.cost})
            if (ar.Read(value, sizeof *value) < sizeof *value)
                RefuseDamagedFile(FormatC(Text(IDS_BAD_BLOCK), TagText(kClassTag).c_str()));
    if (!ClassesReadable(classes))
        RefuseDamagedFile(FormatC(Text(IDS_BAD_CLASSES), TagText(kClassTag).c_str()));
    m_classes = std::move(classes);
}

} // namespace qx
