// The document base: path, title, modified flag, and the New/Open/Save lifecycle that the
// study layers override. Opening reads the file through Serialize; saving writes a new file
// beside the old one and puts it in place only when every block was written (file_output.h),
// so a failed save never destroys the previous study.
#pragma once

#include <string>

#include "framework/archive.h"
#include "framework/file_output.h"

namespace qx {

// How the document reaches the user for the framework's own messages. The graphical program
// shows message boxes; the console prints; tests record.
class CDocumentUi {
public:
    virtual ~CDocumentUi() = default;
    // text is in the single-byte code page.
    virtual void ShowMessage(const std::string& text) = 0;
};

class CDocument {
public:
    CDocument() = default;
    virtual ~CDocument() = default;
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;

    // Lifecycle operations; the study layers override them and chain to their base.
    virtual void DeleteContents() {}
    virtual bool OnNewDocument();
    virtual bool OnOpenDocument(const std::string& path);
    virtual bool OnSaveDocument(const std::string& path);
    virtual void Serialize(CArchive& ar) = 0;

    // Writes the document to path with Serialize, putting the file in place only when the
    // whole study was written (through a symbolic link, in place of the file it points to);
    // with CreateNew only where no file is yet. Leaves the path and the modified flag alone.
    // False after telling the user why.
    bool WriteFile(const std::string& path, files::WriteMode mode = files::WriteMode::Replace);

    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }
    bool IsModified() const { return m_bModified; }

    // Takes the path and titles the document after its file name.
    virtual void SetPathName(const std::string& path);
    const std::string& GetPathName() const { return m_strPathName; }
    void SetTitle(const std::string& title) { m_strTitle = title; }
    const std::string& GetTitle() const { return m_strTitle; }

    // The system's error number of the last open or save that failed, 0 when the file could
    // be used but its content could not (cut short, not a study).
    int LastFileError() const { return m_nLastFileError; }

    void SetUi(CDocumentUi* ui) { m_pUi = ui; }
    CDocumentUi* GetUi() const { return m_pUi; }

    std::string m_strPathName;

protected:
    // The framework's report of a failed open or save.
    void ReportFileError(const CArchiveException& e, const std::string& path, bool saving);

private:
    std::string m_strTitle;
    bool m_bModified = false;
    int m_nLastFileError = 0;
    CDocumentUi* m_pUi = nullptr;
};

} // namespace qx
