// The application: start-up (temporary files, the instance lock, settings under "Dravon",
// recent files, the command line), the study messages the document posts, and the file
// commands of the single study it holds.
#pragma once

#include <QApplication>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "app/main_frame.h"
#include "app/window_ui.h"
#include "study/qxdoc.h"
#include "study/study_message_handler.h"
#include "text/language.h"

namespace qx {

class CHelpWindow;

// What the command line asks for.
struct CCommandLineInfo {
    enum Shell { FileNew, FileOpen, FilePrint, Usage, Version };
    Shell m_nShellCommand = FileNew;
    QString m_strFileName;
    QString m_strPdfFile;               // --print into this PDF file instead of the printer
    std::optional<Language> m_language; // --language el|en
    QString m_strBadLanguage;           // --language with another word (an error too)
    bool m_bError = false;

    // qx [--language el|en] [STUDY] | qx [--language el|en] --print STUDY [--pdf FILE] |
    // qx --help | qx --version
    static CCommandLineInfo Parse(const QStringList& arguments);
};

class CQxApp0 : public QApplication {
    Q_OBJECT
public:
    CQxApp0(int& argc, char** argv);
    ~CQxApp0() override;

    // Start-up: a temporary file must be possible, the instance lock is taken, and the first
    // instance removes the stale temporary files. False: the program does not start.
    virtual bool InitInstance();

    // The lock file that tells instances apart, in the temporary folder: the first holder
    // takes it exclusively for a moment, then every instance holds it shared. True when no
    // other instance held it.
    static bool TakeInstanceLock(const QString& path, int& fd);
    static QString InstanceLockPath();
    bool m_bFirstInstance = false;

    // The folder of the temporary files.
    static QString TemporaryFolder();

protected:
    bool event(QEvent* e) override;
    // After a study message was served.
    virtual void OnStudyMessageDone() {}

    CStudyMessageHandler m_studyMessages;

private:
    int m_nLockFd = -1;
};

class CQxApp : public CQxApp0, public CFrameOwner {
    Q_OBJECT
public:
    CQxApp(int& argc, char** argv);
    ~CQxApp() override;

    bool InitInstance() override;
    // InitInstance with the command line given (tests).
    bool InitInstance(const CCommandLineInfo& info);
    // Runs until the main window goes, unless the command line was a print.
    int Run();

    static CQxApp* Instance();

    // Where the settings live ("Dravon", "Qx"); tests point it elsewhere.
    QSettings& Settings() { return *m_pSettings; }

    CMainFrame* MainFrame() const { return m_pMainWnd.get(); }
    CWindowStudyUi& StudyUi() { return m_ui; }

    // The framework's file commands.
    void OnFileNew();
    void OnFileOpen();
    bool OnFileSave();
    bool OnFileSaveAs();
    // Opens a study (or starts a new one under a path that does not exist); false when it
    // could not be opened.
    bool OpenDocumentFile(const QString& path);
    bool DoSave(const QString& path);
    void AddToRecentFileList(const QString& path);
    // Prints the study's result text kept beside it (to pdf when given); the exit status.
    int PrintStudy(const QString& path, const QString& pdf);

    // CFrameOwner
    CQxDoc& Document() override { return m_doc; }
    bool OnAppCommand(int id) override;
    void OnUpdateAppCommand(CCmdUI& ui) override;
    bool SaveModified() override;
    QStringList RecentFiles() const override { return m_recentFiles; }
    void OpenDropped(const QString& path) override;
    void OnFrameClosed() override;

protected:
    void OnStudyMessageDone() override;

private:
    // The main window where the user left it, on this screen, else on a share of the screen.
    void PlaceMainWindow();
    // The panes' shares and the plan's legends as the user left them.
    void RestorePanes();
    void LoadRecentFiles();
    void SaveRecentFiles();
    void CloseDocument();

    CQxDoc m_doc;
    CWindowStudyUi m_ui;
    std::unique_ptr<QSettings> m_pSettings;
    std::unique_ptr<CMainFrame> m_pMainWnd;
    std::unique_ptr<CHelpWindow> m_pHelp;
    QStringList m_recentFiles;
    bool m_bPrintOnly = false;
    bool m_bClosed = false;
};

} // namespace qx
