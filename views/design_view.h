// What the plan and the profile share: the study's network and design, read from the document
// when they are next shown after the document announced a change, or given directly.
#pragma once

#include <string>

#include "drawing/design.h"
#include "study/links.h"
#include "views/drawing_view.h"

namespace qx {

class CQxDoc7;

class CDesignView : public CDrawingView, public CDesignViewLink {
    Q_OBJECT
public:
    explicit CDesignView(QWidget* parent = nullptr);
    ~CDesignView() override;

    // The document's pointer to this view, cleared when the view goes.
    void SetDocumentSlot(CDesignViewLink** slot) { m_pSlot = slot; }
    // The document the view reads (a reopened study's design is made again when the view
    // first asks for it); none shows what SetDesign gave.
    void SetDocument(CQxDoc7* doc);
    // Shows a design given directly, of the study at studyPath (its coordinates file), until
    // the document the view reads announces a change of its own.
    void SetDesign(drawing::NetworkDesign design, const std::string& studyPath = {});
    const drawing::NetworkDesign& Design() const;

    // CDesignViewLink
    void DesignChanged() override;

protected:
    void Refresh() const override;
    void TitleOf(std::string& study, std::string& description) const override;
    // A new design arrived: the subclass derives what it shows from it.
    virtual void OnDesign(const std::string& studyPath) const = 0;

    // The document read, or none.
    CQxDoc7* Document() const { return m_pDoc; }

    mutable drawing::NetworkDesign m_design;
    mutable std::string m_studyPath;
    mutable std::string m_description; // UTF-8

private:
    CQxDoc7* m_pDoc = nullptr;  // read when shown; none while a design given is shown
    CQxDoc7* m_pHome = nullptr; // the document SetDocument gave
    mutable bool m_bStale = false;
    bool m_bRetryPending = false;
    CDesignViewLink** m_pSlot = nullptr;
};

} // namespace qx
