#include "views/design_view.h"

#include <QTimer>

#include "study/qxdoc.h"
#include "text/codepage.h"

namespace qx {

namespace {

// While a calculation runs the document's tables are half made: the view waits this long
// before it looks again.
constexpr int kRetryMs = 250;

} // namespace

CDesignView::CDesignView(QWidget* parent) : CDrawingView(parent) {}

CDesignView::~CDesignView() {
    if (m_pSlot && *m_pSlot == this)
        *m_pSlot = nullptr;
}

void CDesignView::SetDocument(CQxDoc7* doc) {
    m_pDoc = m_pHome = doc;
    DesignChanged();
}

void CDesignView::SetDesign(drawing::NetworkDesign design, const std::string& studyPath) {
    m_pDoc = nullptr;
    m_bStale = false;
    m_design = std::move(design);
    m_studyPath = studyPath;
    m_description.clear();
    OnDesign(studyPath);
    ContentChanged();
}

const drawing::NetworkDesign& CDesignView::Design() const {
    Refresh();
    return m_design;
}

void CDesignView::DesignChanged() {
    // Announced before the tables are read again: the document is read when next shown, also
    // after a design given directly.
    m_pDoc = m_pHome;
    m_bStale = true;
    update();
    QTimer::singleShot(0, this, [this] { emit commandStatesChanged(); });
}

void CDesignView::Refresh() const {
    if (!m_bStale || !m_pDoc)
        return;
    if (m_pDoc->m_pProcessDlg) {
        if (!m_bRetryPending) {
            auto* self = const_cast<CDesignView*>(this);
            self->m_bRetryPending = true;
            QTimer::singleShot(kRetryMs, self, [self] {
                self->m_bRetryPending = false;
                self->update();
                emit self->commandStatesChanged();
            });
        }
        return;
    }
    m_bStale = false;
    m_pDoc->SizedDesign();
    std::string error;
    if (!drawing::ReadDesign(*m_pDoc, m_design, error))
        m_design = drawing::NetworkDesign();
    m_studyPath = m_pDoc->m_strPathName;
    m_description = Cp1253ToUtf8(m_pDoc->m_strDescription);
    OnDesign(m_pDoc->m_strPathName);
    ContentChanged(false); // read on the way to being drawn
}

void CDesignView::TitleOf(std::string& study, std::string& description) const {
    Refresh();
    const size_t slash = m_studyPath.find_last_of('/');
    study = slash == std::string::npos ? m_studyPath : m_studyPath.substr(slash + 1);
    description = m_description;
}

} // namespace qx
