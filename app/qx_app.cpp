/*
 * Starts the application, keeps its single study document and main window together, and carries
 * out the file, language and print commands. The base class handles the temporary folder, the lock
 * shared between running instances and the delivery of study messages; the derived class adds
 * settings, windows and the document. InitInstance has to succeed before Run, which either prints
 * the named study and returns an exit code or enters the event loop. Paths that replace the study
 * at the user's request ask SaveModified first, because OpenDocumentFile itself does not ask. When
 * the frame closes, its layout is stored before the document is closed.
 */
#include "app/qx_app.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <QSessionManager>
#include <QStandardPaths>
#include <QStatusBar>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "app/epanet_commands.h"
#include "app/example_copy.h"
#include "app/language_setting.h"
#include "app/strings.h"
#include "framework/study_events.h"
#include "study/commands.h"
#include "support/help.h"
#include "tabread/tabread.h"
#include "text/codepage.h"
#include "views/help.h"
#include "views/picture_pane.h"
#include "views/plan_view.h"
#include "views/printing.h"
#include "views/text_views.h"

namespace qx {

namespace {

// The document takes and returns paths as bytes in the system's file name encoding, and
// FromLocalPath is the way back. Its title is different: that is code page 1253 text and goes
// through Cp1253ToUtf8.
std::string LocalPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString FromLocalPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

constexpr int kRecentFiles = 8;
// What a desktop's window frame adds to the window at most (title bar and borders), so that
// the whole window stays on the screen.
constexpr QSize kFrameAllowance(16, 48);

} // namespace

// The command line ---------------------------------------------------------------------------

CCommandLineInfo CCommandLineInfo::Parse(const QStringList& arguments) {
    // The shell command is settled after the loop, because it depends on which options occur
    // together and not on their order. Only the help and version options return at once, leaving
    // later arguments unread.
    CCommandLineInfo info;
    bool print = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--print") || a == QLatin1String("-p") || a == QLatin1String("/p")) {
            print = true;
        } else if (a == QLatin1String("--pdf") && i + 1 < arguments.size()) {
            // As the last argument, --pdf has no file after it, so it misses this branch and ends
            // as an unknown option with m_bError set. A --language without a word does the same.
            info.m_strPdfFile = arguments[++i];
        } else if ((a == QLatin1String("--language") && i + 1 < arguments.size()) ||
                   a.startsWith(QLatin1String("--language="))) {
            // Both spellings are taken: "--language=el" yields what follows the first equals sign,
            // while "--language el" takes the next argument and advances i so that it isn't read
            // as a file name.
            const QString word = a.contains(u'=') ? a.section(u'=', 1) : arguments[++i];
            info.m_language = LanguageNamed(word.toStdString());
            if (!info.m_language) {
                info.m_strBadLanguage = word;
                info.m_bError = true;
            }
        } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            info.m_nShellCommand = Usage;
            return info;
        } else if (a == QLatin1String("--version")) {
            info.m_nShellCommand = Version;
            return info;
        } else if (a.startsWith(QLatin1Char('-')) || !info.m_strFileName.isEmpty()) {
            // Reached by an unknown option or a second file name. With "a.qx b.qx" the first name
            // is kept and the error flag is set.
            info.m_bError = true;
        } else {
            info.m_strFileName = a;
        }
    }
    if (print)
        info.m_nShellCommand = FilePrint;
    else if (!info.m_strFileName.isEmpty())
        info.m_nShellCommand = FileOpen;
    // Printing needs a study, and a PDF file makes sense only with printing. So "--pdf out.pdf
    // a.qx" is an error, while the same line with --print is accepted.
    if ((print && info.m_strFileName.isEmpty()) || (!print && !info.m_strPdfFile.isEmpty()))
        info.m_bError = true;
    return info;
}

// CQxApp0 ----------------------------------------------------------------------------------

CQxApp0::CQxApp0(int& argc, char** argv) : QApplication(argc, argv) {
    setOrganizationName(QStringLiteral("Dravon"));
    setApplicationName(QStringLiteral("Qx"));
    setApplicationVersion(QStringLiteral(QX_VERSION));
    setDesktopFileName(QStringLiteral("qx"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/qx.svg")));
}

CQxApp0::~CQxApp0() {
    // Closing the descriptor gives up this instance's share of the lock. A negative value means
    // that there is no lock file to close.
    if (m_nLockFd >= 0)
        ::close(m_nLockFd);
}

QString CQxApp0::TemporaryFolder() {
    const QByteArray tmp = qgetenv("TMPDIR");
    return tmp.isEmpty() ? QStringLiteral("/tmp") : QFile::decodeName(tmp);
}

QString CQxApp0::InstanceLockPath() {
    return TemporaryFolder() + QStringLiteral("/Zolta Kemra");
}

bool CQxApp0::TakeInstanceLock(const QString& path, int& fd) {
    // O_CLOEXEC keeps a program started from here from inheriting the descriptor, which would hold
    // the lock after this process has ended.
    fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false; // someone else's lock: act as a later instance and delete nothing
    // The exclusive lock is granted only if no other instance holds any lock on the file, which is
    // how the first one knows itself. It then changes to a shared lock and keeps it, so later
    // instances fail this test but can still share the file.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        ::flock(fd, LOCK_SH);
        return true;
    }
    // A later instance joins with a shared lock, waiting only while another holds the exclusive
    // one; a wait interrupted by a signal is repeated. Holding its share means that an instance
    // started after the first one has gone still isn't taken for the first.
    while (::flock(fd, LOCK_SH) != 0 && errno == EINTR) {
    }
    return false;
}

bool CQxApp0::InitInstance() {
    if (!CheckTmpPossibility()) {
        QMessageBox::critical(nullptr, ShellText(IDS_APP_TITLE),
                              ShellText(IDS_NO_TEMPORARY_FILES).arg(TemporaryFolder()));
        return false;
    }
    m_bFirstInstance = TakeInstanceLock(InstanceLockPath(), m_nLockFd);
    // Only the first instance clears temporary files, since for a later one they may belong to an
    // instance that is still running.
    if (m_bFirstInstance)
        UnlinkTmpFiles();
    return true;
}

bool CQxApp0::event(QEvent* e) {
    const int type = static_cast<int>(e->type());
    if (type == WM_STUDY_LOADED || type == WM_STUDY_CREATED) {
        // The message object does the work, then the hook lets the application bring its commands
        // up to date. Events of these two types stop here.
        m_studyMessages.event(e);
        OnStudyMessageDone();
        return true;
    }
    return QApplication::event(e);
}

// CQxApp -----------------------------------------------------------------------------------

CQxApp::CQxApp(int& argc, char** argv) : CQxApp0(argc, argv) {}

CQxApp::~CQxApp() {
    // The order matters: the document closes while the windows still exist, and the support
    // library lets go of its help viewer pointer before that window is destroyed. If the frame has
    // already closed the document, the first call does nothing.
    CloseDocument();
    support::SetHelpViewer(nullptr);
    m_pMainWnd.reset();
    m_pHelp.reset();
}

CQxApp* CQxApp::Instance() {
    return dynamic_cast<CQxApp*>(QCoreApplication::instance());
}

bool CQxApp::InitInstance() {
    const CCommandLineInfo info = CCommandLineInfo::Parse(arguments());
    return InitInstance(info);
}

bool CQxApp::InitInstance(const CCommandLineInfo& info) {
    if (!CQxApp0::InitInstance())
        return false;
    m_pSettings = std::make_unique<QSettings>(QStringLiteral("Dravon"), QStringLiteral("Qx"));
    LoadRecentFiles();
    m_doc.SetStudyUi(&m_ui);
    SetStudyMessageReceiver(this);

    m_pHelp = std::make_unique<CHelpWindow>();
    support::SetHelpViewer(m_pHelp.get());

    m_pMainWnd = std::make_unique<CMainFrame>(*this);
    // Placed before Create and shown only at the end of this method, so the window doesn't appear
    // in one place and then jump to another.
    PlaceMainWindow();
    if (!m_pMainWnd->Create())
        return false;
    m_pMainWnd->restoreState(m_pSettings->value(QStringLiteral("Frame/State")).toByteArray());
    RestorePanes();
    m_ui.SetMainWindow(m_pMainWnd.get());

    // When the desktop session ends, the main window is asked first; its refusal cancels the
    // logout.
    connect(this, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        if (m_pMainWnd && !m_pMainWnd->QueryEndSession())
            manager.cancel();
    });

    switch (info.m_nShellCommand) {
    case CCommandLineInfo::FilePrint:
        // The window is built but not shown: PrintStudy needs its text pane, and Run does the
        // printing.
        m_bPrintOnly = true;
        return true;
    case CCommandLineInfo::FileOpen:
        if (!OpenDocumentFile(info.m_strFileName))
            return false;
        break;
    default:
        OnFileNew();
        break;
    }
    m_pMainWnd->show();
    m_pMainWnd->UpdateCommandUI();
    return true;
}

int CQxApp::Run() {
    // Printing returns its exit code directly, without entering the event loop.
    if (m_bPrintOnly) {
        const CCommandLineInfo info = CCommandLineInfo::Parse(arguments());
        return PrintStudy(info.m_strFileName, info.m_strPdfFile);
    }
    return exec();
}

void CQxApp::OnStudyMessageDone() {
    if (m_pMainWnd)
        m_pMainWnd->UpdateCommandUI();
}

// Files ------------------------------------------------------------------------------------

bool CQxApp::SaveModified() {
    // True means that the caller may replace the study: it had no changes, the user declined to
    // save, or the save succeeded. Cancel, a failed save and a dismissed Save As dialog all give
    // false.
    if (!m_doc.IsModified())
        return true;
    const QString name = QString::fromStdString(Cp1253ToUtf8(m_doc.GetTitle()));
    const auto answer = QMessageBox::question(
        m_pMainWnd.get(), ShellText(IDS_APP_TITLE), ShellText(IDS_ASK_TO_SAVE).arg(name),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Cancel)
        return false;
    if (answer == QMessageBox::No)
        return true;
    return OnFileSave();
}

void CQxApp::OnFileNew() {
    if (!SaveModified())
        return;
    m_doc.OnNewDocument();
    if (m_pMainWnd)
        m_pMainWnd->UpdateCommandUI();
}

void CQxApp::OnFileOpen() {
    if (!SaveModified())
        return;
    const QString start = m_doc.GetPathName().empty()
                              ? QDir::homePath()
                              : QFileInfo(FromLocalPath(m_doc.GetPathName())).absolutePath();
    const QString path = QFileDialog::getOpenFileName(m_pMainWnd.get(), ShellText(IDS_OPEN_TITLE),
                                                      start, QStringLiteral("Qx Files (*.qx)"));
    if (!path.isEmpty())
        OpenDocumentFile(path);
}

bool CQxApp::OpenDocumentFile(const QString& path) {
    // A study from the examples folder may be answered with the path of a copy. From here on the
    // returned path is used, so the recent files list names the copy. An empty path means the
    // copying failed, and the study in memory stays untouched.
    const StudyToOpen study = StudyOrExampleCopy(QFileInfo(path).absoluteFilePath(),
                                                 ExamplesFolder(), ExampleCopiesFolder());
    if (study.path.isEmpty()) {
        QMessageBox::warning(m_pMainWnd.get(), ShellText(IDS_APP_TITLE),
                             ShellText(IDS_EXAMPLE_NOT_COPIED).arg(path, study.reason));
        return false;
    }
    const QString full = study.path;
    // The file's state is taken before the open attempt. A missing file or a readable one that
    // fails to load leads to a new study below; a file that exists but can't be read keeps the
    // current one.
    const QFileInfo file(full);
    // A file we cannot even read leaves the study in memory as it is.
    const bool touchesStudy = !file.exists() || file.isReadable();
    if (!m_doc.OnOpenDocument(LocalPath(full))) {
        if (touchesStudy) {
            // The study in memory was emptied by the failed read: start a new one.
            m_doc.OnNewDocument();
        }
        if (m_pMainWnd)
            m_pMainWnd->UpdateCommandUI();
        return false;
    }
    AddToRecentFileList(full);
    if (m_pMainWnd) {
        m_pMainWnd->UpdateCommandUI();
        if (study.copied)
            m_pMainWnd->StatusBar()->showMessage(ShellText(IDS_EXAMPLE_COPIED).arg(full));
    }
    return true;
}

void CQxApp::OpenDropped(const QString& path) {
    if (!SaveModified())
        return;
    OpenDocumentFile(path);
}

bool CQxApp::DoSave(const QString& path) {
    if (!m_doc.OnSaveDocument(LocalPath(path)))
        return false;
    AddToRecentFileList(path);
    if (m_pMainWnd)
        m_pMainWnd->UpdateCommandUI();
    return true;
}

bool CQxApp::OnFileSave() {
    // A study without a path has never been given a file, so Save turns into Save As.
    if (m_doc.GetPathName().empty())
        return OnFileSaveAs();
    return DoSave(FromLocalPath(m_doc.GetPathName()));
}

bool CQxApp::OnFileSaveAs() {
    QString start = m_doc.GetPathName().empty()
                        ? QDir::homePath() + QLatin1Char('/') +
                              QString::fromStdString(Cp1253ToUtf8(m_doc.GetTitle()))
                        : FromLocalPath(m_doc.GetPathName());
    QFileDialog dialog(m_pMainWnd.get(), ShellText(IDS_SAVE_AS_TITLE), start,
                       QStringLiteral("Qx Files (*.qx)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets this one: "net" becomes "net.qx".
    dialog.setDefaultSuffix(QStringLiteral("qx"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    return DoSave(dialog.selectedFiles().front());
}

void CQxApp::CloseDocument() {
    // Both OnFrameClosed and the destructor come here. The flag makes the second call harmless, so
    // the results are not saved and removed twice.
    if (m_bClosed)
        return;
    m_bClosed = true;
    // Closing saves the result text beside the study and removes the temporary results.
    m_doc.DeleteContents();
}

void CQxApp::PlaceMainWindow() {
    // Where the user left it, within this screen; else a good share of the screen.
    const QScreen* screen = m_pMainWnd->screen() ? m_pMainWnd->screen() : primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1000, 700);
    // On the first start there is no stored geometry, restoreGeometry returns false and the
    // default placement below is used. A stored one may come from a larger or removed screen,
    // hence the fitting.
    if (m_pMainWnd->restoreGeometry(
            m_pSettings->value(QStringLiteral("Frame/Geometry")).toByteArray())) {
        const QRect fitted = OnScreen(m_pMainWnd->geometry(), room, kFrameAllowance);
        if (fitted != m_pMainWnd->geometry())
            m_pMainWnd->setGeometry(fitted);
        return;
    }
    // Placed by its frame's corner, so that the frame stays on the screen too.
    const QRect first = FirstWindowGeometry(room, kFrameAllowance);
    m_pMainWnd->resize(first.size());
    m_pMainWnd->move(first.topLeft());
}

void CQxApp::RestorePanes() {
    QList<int> shares;
    for (const QVariant& v : m_pSettings->value(QStringLiteral("Frame/Shares")).toList())
        shares << v.toInt();
    m_pMainWnd->SetShares(shares);
    // The legend is shown unless the settings say otherwise. The cast gives null if the picture is
    // not a plan view, and the setting is then left alone.
    if (auto* plan =
            dynamic_cast<CPlanView*>(m_pMainWnd->PicturePane()->Picture(cmd::ID_PICTURE_PLAN)))
        plan->ShowLegend(m_pSettings->value(QStringLiteral("Plan/Legend"), true).toBool());
}

void CQxApp::OnFrameClosed() {
    m_pSettings->setValue(QStringLiteral("Frame/Geometry"), m_pMainWnd->saveGeometry());
    m_pSettings->setValue(QStringLiteral("Frame/State"), m_pMainWnd->saveState());
    QVariantList shares;
    for (const int v : m_pMainWnd->Shares())
        shares << v;
    m_pSettings->setValue(QStringLiteral("Frame/Shares"), shares);
    if (auto* plan =
            dynamic_cast<CPlanView*>(m_pMainWnd->PicturePane()->Picture(cmd::ID_PICTURE_PLAN)))
        m_pSettings->setValue(QStringLiteral("Plan/Legend"), plan->LegendShown());
    // Written out now, before the document closes, so that trouble while closing can't lose the
    // layout.
    m_pSettings->sync();
    CloseDocument();
    if (m_pHelp)
        m_pHelp->close();
}

// Recent files -----------------------------------------------------------------------------

void CQxApp::LoadRecentFiles() {
    m_recentFiles.clear();
    for (int i = 1; i <= kRecentFiles; ++i) {
        const QString f =
            m_pSettings->value(QStringLiteral("Recent File List/File%1").arg(i)).toString();
        // Empty entries are skipped, so gaps close up: with only File1 and File3 stored, the list
        // holds two entries.
        if (!f.isEmpty())
            m_recentFiles << f;
    }
}

void CQxApp::SaveRecentFiles() {
    // The whole group is removed first. Otherwise a list that shrank from five entries to four
    // would leave the old File5 behind, to be loaded next time.
    m_pSettings->remove(QStringLiteral("Recent File List"));
    for (int i = 0; i < m_recentFiles.size(); ++i)
        m_pSettings->setValue(QStringLiteral("Recent File List/File%1").arg(i + 1),
                              m_recentFiles[i]);
    m_pSettings->sync();
}

void CQxApp::AddToRecentFileList(const QString& path) {
    const QString full = QFileInfo(path).absoluteFilePath();
    // Removing the path before putting it in front keeps it unique: reopening C in A, B, C gives
    // C, A, B. A ninth file pushes out the oldest.
    m_recentFiles.removeAll(full);
    m_recentFiles.prepend(full);
    while (m_recentFiles.size() > kRecentFiles)
        m_recentFiles.removeLast();
    SaveRecentFiles();
    if (m_pMainWnd)
        m_pMainWnd->UpdateRecentFiles();
}

// Commands ---------------------------------------------------------------------------------

bool CQxApp::OnAppCommand(int id) {
    // The menu identifiers run in list order, so the first one stands for the most recent file. An
    // identifier in this range counts as handled even if its slot is empty or the user cancels the
    // save question.
    if (id >= cmd::ID_FILE_MRU_FIRST && id < cmd::ID_FILE_MRU_FIRST + kRecentFiles) {
        const int i = id - cmd::ID_FILE_MRU_FIRST;
        if (i < m_recentFiles.size() && SaveModified()) {
            // Copied, not referenced: a successful open reorders m_recentFiles, and a reference
            // would then name another entry.
            const QString path = m_recentFiles[i];
            // A failed entry is dropped only if its file is gone; one that exists but won't open
            // stays in the list.
            if (!OpenDocumentFile(path) && !QFileInfo::exists(path)) {
                m_recentFiles.removeAll(path);
                SaveRecentFiles();
                m_pMainWnd->UpdateRecentFiles();
            }
        }
        return true;
    }
    if (IsLanguageCommand(id)) {
        // Only the setting is stored here; the running program keeps its language until the next
        // start, as the message tells the user.
        SetLanguageSetting(*m_pSettings, LanguageOfCommand(id));
        QMessageBox::information(m_pMainWnd.get(), ShellText(IDS_APP_TITLE),
                                 ShellText(IDS_LANGUAGE_NEXT_START));
        return true;
    }
    switch (id) {
    case cmd::ID_FILE_NEW:
        OnFileNew();
        return true;
    case cmd::ID_FILE_OPEN:
        OnFileOpen();
        return true;
    case cmd::ID_FILE_SAVE:
        OnFileSave();
        return true;
    case cmd::ID_FILE_SAVE_AS:
        OnFileSaveAs();
        return true;
    case cmd::ID_FILE_IMPORT_EPANET:
        ImportEpanetNetwork(*this);
        return true;
    case cmd::ID_FILE_EXPORT_EPANET:
        ExportToEpanet(*this);
        return true;
    case cmd::ID_APP_EXIT:
        m_pMainWnd->close();
        return true;
    case cmd::ID_APP_ABOUT: {
        CAboutDlg about(m_pMainWnd.get());
        about.exec();
        return true;
    }
    case cmd::ID_HELP_CONTENTS:
        ShowHelpContents();
        return true;
    default:
        // Not an application command, so the caller can offer it elsewhere.
        return false;
    }
}

void CQxApp::OnUpdateAppCommand(CCmdUI& ui) {
    if (IsLanguageCommand(ui.m_nID) && m_pSettings)
        ui.SetCheck(ui.m_nID == LanguageCommand(LanguageSetting(*m_pSettings)));
}

// Printing from the desktop's print action -----------------------------------------------

int CQxApp::PrintStudy(const QString& path, const QString& pdf) {
    // Returns the process exit code: 0 when printed, 1 when there is nothing to print or printing
    // fails. Messages go to stderr because no window is on the screen.
    const QString full = QFileInfo(path).absoluteFilePath();
    // Opening reads the result text kept beside the study: what its last run wrote.
    if (!QFileInfo(full).isFile() || !m_doc.OnOpenDocument(LocalPath(full)) ||
        CQxDoc::QueryFileLength(m_doc.m_strResultsFile) <= 0) {
        std::fprintf(stderr, "qx: %s\n",
                     ShellText(IDS_PRINT_NOTHING).arg(full).toLocal8Bit().constData());
        m_doc.m_strPathName.clear(); // nothing beside the study changes
        return 1;
    }
    m_doc.ShowResults();
    // Fetched after ShowResults, since the pane must be showing a text view by now. If it isn't,
    // the cast gives null and the print counts as failed.
    auto* view = dynamic_cast<CQxView*>(m_pMainWnd->TextPane());
    const bool printed =
        view && (pdf.isEmpty() ? PrintView(*view, nullptr, true) : PrintViewToPdf(*view, pdf));
    // Cleared before the outcome is tested, so it holds for success and failure alike. The
    // document is still closed at exit, and that step would otherwise write the result text beside
    // the study.
    m_doc.m_strPathName.clear(); // printing leaves the study's files as they were
    if (!printed) {
        std::fprintf(stderr, "qx: %s\n",
                     ShellText(IDS_PRINT_FAILED).arg(full).toLocal8Bit().constData());
        return 1;
    }
    return 0;
}

} // namespace qx
