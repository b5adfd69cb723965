// The main window: the result text at the top left, the error list below it, the pictures on
// the right (the graph of the characteristic, and the views that join it, on tabs); the
// menu, the tool bar, the status bar with the "ΔΕΔΟΜΕΝΑ OK" pane. It is built as a chain of
// layers: the running dialog and the session end; the panes' readiness and the outer
// splitter; the inner splitter, the panes and their proportions; the bars and the commands.
#pragma once

#include <QAction>
#include <QDialog>
#include <QMainWindow>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <map>
#include <vector>

#include "study/commands.h"

class QLabel;
class QResizeEvent;
class QMenu;
class QSplitter;
class QToolBar;

namespace qx {

class CAbortDlg;
class CPicturePane;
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
    // The graph of the characteristic, the first of the pictures.
    QWidget* GraphPane() const { return m_pGraphPane; }
    // The right-hand pane that holds the pictures.
    CPicturePane* PicturePane() const { return m_pPicturePane; }

    // The picture area takes the whole window (the text and the error list are hidden), or
    // goes back to its share beside them.
    void MaximizePictures(bool on);
    bool PicturesMaximized() const;

    // The shares of the window the panes take, as part and whole in turn: the pictures' width
    // with the characteristic in front, with another picture in front, the error list's height.
    // For the settings: what the user gave is kept from one session to the next.
    QList<int> Shares() const;
    void SetShares(const QList<int>& shares);

protected:
    virtual QWidget* CreateGraphView(QWidget* parent);
    // The panes in their two splitters, sized for a client area of size.
    bool OnCreateClient(QSize size);
    void resizeEvent(QResizeEvent* e) override;
    // The columns and rows at their shares of the window (the pictures' share of the picture
    // in front).
    void ApplyProportions();

    QWidget* m_pTextPane = nullptr;
    QWidget* m_pErrorPane = nullptr;
    QWidget* m_pGraphPane = nullptr;
    CPicturePane* m_pPicturePane = nullptr;

private:
    // A part of a whole: the share of the width the pictures take and of the height the
    // error list takes. A quarter each until the user moves a splitter (the plan and the
    // profile, our own pictures beyond the characteristic, half the width: a network needs
    // room to be read); the share the user chose is kept at every later resize.
    struct Share {
        int part = 1;
        int whole = 4;
    };
    static Share ShareOf(const QList<int>& sizes);
    // The pictures' share while the picture in front is shown.
    Share& PictureShare();
    Share m_graphShare, m_designShare{1, 2}, m_errorShare;
};

// The first window on a screen whose free area is available: 85 % of it, at least 1000 x 700
// where the screen has room for that, centred; never larger than the free area, whatever the
// screen's scale factor. frame is what the window's frame adds to its size.
QRect FirstWindowGeometry(const QRect& available, QSize frame = QSize(0, 0));
// A window restored from the settings of another screen moved and shrunk onto this one.
QRect OnScreen(const QRect& geometry, const QRect& available, QSize frame = QSize(0, 0));

// What the main frame needs of the application: the study and the file commands.
class CFrameOwner {
public:
    virtual ~CFrameOwner() = default;
    virtual CQxDoc& Document() = 0;
    // The application's commands (New, Open, Save, recent files, About, help); false when
    // id is none of them.
    virtual bool OnAppCommand(int id) = 0;
    // The state of one of them (the language entries are checked as the setting says).
    virtual void OnUpdateAppCommand(CCmdUI& ui) = 0;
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
    // Every view: the result text, the error list, the pictures in their order.
    std::vector<CQxView*> Views() const;
    // The panes F6 and Shift+F6 go through: those shown, with the picture in front.
    std::vector<CQxView*> PaneOrder() const;

    // Puts a picture into the picture pane on a tab with the caption; command is its menu
    // entry and tool-bar button (cmd::ID_PICTURE_PLAN, cmd::ID_PICTURE_PROFILE), which show
    // from then on and bring the picture to the front. The view is a QWidget that implements
    // CQxView and emits activated() and commandStatesChanged() (see views/view_commands.h);
    // the pane owns it. While it is the active pane, Print, Print Preview and Copy act on
    // it. A picture joins once the panes exist (in Create after OnCreateClient, or later).
    // False, with nothing taken, when the command is no picture command or has its picture
    // already.
    bool AddPicture(CQxView* view, const QString& caption, int command);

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
    // The network plan, the longitudinal profile and the operation on demand, reading the
    // study's design.
    bool AddDesignPictures();
    // The action of command id (app/command_table.h) with the caption, made once.
    QAction* MakeAction(int id, const QString& caption);
    // The commands the window carries out itself.
    void OnFrameCommand(int id);
    void CreateMenu();
    void CreateToolBar();
    void CreateStatusBar();
    void ConnectView(QWidget* pane);
    void NextPane(int step);
    // Brings a picture to the front and makes it the active pane.
    void ActivatePicture(CQxView* picture);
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
