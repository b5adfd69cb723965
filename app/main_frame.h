// The main window: the result text at the top left, the error list below it, the graph of
// the characteristic on the right; the menu, the tool bar, the status bar with the
// "ΔΕΔΟΜΕΝΑ OK" pane. It is built as a chain of layers: the running dialog and the session
// end; the panes' readiness and the outer splitter; the inner splitter, the three panes and
// their proportions; the bars and the commands.
#pragma once

#include <QAction>
#include <QDialog>
#include <QMainWindow>
#include <QSize>
#include <QStringList>
#include <map>
#include <vector>

class QLabel;
class QMenu;
class QSplitter;
class QToolBar;

namespace qx {

class CAbortDlg;
class CQxDoc;
class CQxView;

class CQxFrameWnd0 : public QMainWindow {
    Q_OBJECT
public:
    explicit CQxFrameWnd0(QWidget* parent = nullptr);

    // The processing dialog whose work is running, or none.
    CAbortDlg* RunningDlg() const;

    // The desktop session asks to end: false refuses. During a run the answer is always no,
    // with message 2002 when the dialog in front is the running dialog or one it owns.
    bool QueryEndSession();

protected:
    // The framework's part when no run is in progress: offer to save the study.
    virtual bool SaveModifiedForSessionEnd() { return true; }
};

class CQxFrameWnd1 : public CQxFrameWnd0 {
    Q_OBJECT
public:
    using CQxFrameWnd0::CQxFrameWnd0;

    bool m_bPanesReady = false;
    QSplitter* m_wndSplitter = nullptr;

protected:
    // The result text pane: the edit-control kind on this system family.
    virtual QWidget* CreateTextView(QWidget* parent);
};

class CQxFrameWnd2 : public CQxFrameWnd1 {
    Q_OBJECT
public:
    using CQxFrameWnd1::CQxFrameWnd1;

    QSplitter* m_wndInnerSplitter = nullptr;

    // The ideal sizes the last resize gave the outer columns and the inner rows.
    QSize m_idealColumns, m_idealRows;

    QWidget* TextPane() const { return m_pTextPane; }
    QWidget* ErrorPane() const { return m_pErrorPane; }
    QWidget* GraphPane() const { return m_pGraphPane; }

protected:
    virtual QWidget* CreateGraphView(QWidget* parent);
    // The three panes in their two splitters, sized for a client area of size.
    bool OnCreateClient(QSize size);
    void resizeEvent(QResizeEvent* e) override;

    QWidget* m_pTextPane = nullptr;
    QWidget* m_pErrorPane = nullptr;
    QWidget* m_pGraphPane = nullptr;
};

// What the main frame needs of the application: the study and the file commands.
class CFrameOwner {
public:
    virtual ~CFrameOwner() = default;
    virtual CQxDoc& Document() = 0;
    // The application's commands (New, Open, Save, recent files, About, help); false when
    // id is none of them.
    virtual bool OnAppCommand(int id) = 0;
    // Offers to save a modified study; false when the user cancelled.
    virtual bool SaveModified() = 0;
    virtual QStringList RecentFiles() const = 0;
    // A study dropped on the window.
    virtual void OpenDropped(const QString& path) = 0;
    // The window goes: the study is closed.
    virtual void OnFrameClosed() = 0;
};

class CMainFrame : public CQxFrameWnd2 {
    Q_OBJECT
public:
    explicit CMainFrame(CFrameOwner& owner, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Builds the window: bars, panes, menu. False when something could not be made.
    bool Create();

    // Runs a command by its number, as the menu, the tool bar and the accelerators do.
    void OnCommand(int id);
public slots:
    // Brings every command's enabled and checked state, the status pane and the title up to
    // date.
    void UpdateCommandUI();

public:
    // The title from the study's.
    void UpdateTitle();
    // The recent-file entries of the File menu from the owner's list.
    void UpdateRecentFiles();

    QAction* Action(int id) const;
    QToolBar* ToolBar() const { return m_wndToolBar; }
    QStatusBar* StatusBar() const { return m_wndStatusBar; }
    QLabel* DataOkPane() const { return m_pDataOk; }
    CQxView* ActiveView() const { return m_pActiveView; }
    void SetActiveView(CQxView* view);
    std::vector<CQxView*> Views() const;

protected:
    QWidget* CreateTextView(QWidget* parent) override;
    QWidget* CreateGraphView(QWidget* parent) override;
    bool SaveModifiedForSessionEnd() override;
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private slots:
    void OnViewActivated();

private:
    QAction* MakeAction(int id, const QString& caption, const char* icon = nullptr);
    void CreateMenu();
    void CreateToolBar();
    void CreateStatusBar();
    void ConnectView(QWidget* pane);
    void NextPane(int step);
    void UpdateCommand(int id, QAction* action);

    CFrameOwner& m_owner;
    QStatusBar* m_wndStatusBar = nullptr;
    QToolBar* m_wndToolBar = nullptr;
    QLabel* m_pDataOk = nullptr;
    QMenu* m_pFileMenu = nullptr;
    QAction* m_pRecentPlaceholder = nullptr;
    QAction* m_pRecentEnd = nullptr;
    std::vector<QAction*> m_recentActions;
    std::map<int, QAction*> m_actions;
    CQxView* m_pActiveView = nullptr;
};

// The About box (dialog 100).
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    enum { IDD = 100 };
    explicit CAboutDlg(QWidget* parent = nullptr);
};

} // namespace qx
