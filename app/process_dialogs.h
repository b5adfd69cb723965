// The processing dialogs: every long calculation runs inside one of them, on the user
// interface thread. The dialog starts the work itself once it is on the screen, shows the
// progress lines the work reports, offers Abort (and Escape) while it runs, and afterwards
// closes by itself or turns Abort into OK and waits, so the user can read its log.
#pragma once

#include <QDialog>
#include <QPlainTextEdit>
#include <QPoint>
#include <functional>

#include "framework/process_run.h"

class CBitmapButton1;
class QLabel;
class QVBoxLayout;

namespace qx {

// The messages a processing dialog posts to itself.
enum RunMessage : int {
    WM_RUN_START = 0x465,
    WM_RUN_ABORT = 0x466,
};

// A dialog with a caption given at run time that can be dragged by its background.
class CCalcDlg : public QDialog {
    Q_OBJECT
public:
    CCalcDlg(const QString& title, int dialogId, QWidget* parent);

    int DialogId() const { return m_nDialogId; }

protected:
    // Dialog units of the dialog's font (the desktop's) in pixels.
    int UnitsX(int units) const;
    int UnitsY(int units) const;

    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    int m_nDialogId;
    bool m_bDragging = false;
    QPoint m_dragOffset;
};

// The run protocol and the Abort button (control 2). The work reports to the dialog through
// CProcessRun: its lines, and the message pump that keeps the window alive between work
// items and tells the work when the user asked to abort.
class CAbortDlg : public CCalcDlg, public CProcessRun {
    Q_OBJECT
public:
    CAbortDlg(const QString& title, int dialogId, QWidget* parent);
    ~CAbortDlg() override;

    // The work: nonzero closes the dialog as soon as it ends, 0 leaves it open with OK.
    virtual int Run() = 0;

    // Takes everything pending and dispatches it; an Escape key press becomes a Cancel
    // command to this dialog. True, consuming it, once this dialog's abort message came.
    bool PumpMessages() override;

    // Control 2: Abort while the work runs, OK afterwards.
    CBitmapButton1* Button() const { return m_pButton; }
    bool IsRunning() const;
    // The dialog whose work is running, anywhere in the program, or none.
    static CAbortDlg* Running();

public slots:
    // Cancel: during the run a request to abort, afterwards closing the dialog.
    void reject() override;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    // The frame for the buttons and the work's own controls, above the button.
    void AddButtonRow(QVBoxLayout* layout);

private:
    void OnRunStart();

    CBitmapButton1* m_pButton;
    bool m_bStarted = false;
    bool m_bInPump = false;
    int m_nAbortRequests = 0; // abort messages received and not yet handed to the work
};

// The log control of the processing dialogs: read-only, black text on white, long lines
// wrapped.
class CProcessEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CProcessEdit(QWidget* parent = nullptr);
};

// A processing dialog with a scrolling log. Its work runs with the document's processing
// dialog pointer (slot) set to this dialog; the pointer is cleared when the dialog goes.
class CLogDlg : public CAbortDlg {
    Q_OBJECT
public:
    CLogDlg(const QString& title, int dialogId, int logId, int width, int height,
            CProcessRun*& slot, std::function<int()> work, QWidget* parent);
    ~CLogDlg() override;

    // Adds text as a new line, or in place of the last one with replaceLast (code page).
    void OutputLine(const char* text, bool replaceLast) override;
    int Run() override;

    CProcessEdit* Log() const { return m_pLog; }
    int m_nResult = 0;

private:
    CProcessEdit* m_pLog;
    CProcessRun*& m_pSlot;
    std::function<int()> m_work;
};

// The network check (dialog 2032, log 2033).
class CProcess : public CLogDlg {
    Q_OBJECT
public:
    enum { IDD = 2032, IDC_LOG = 2033 };
    CProcess(const QString& title, CProcessRun*& slot, std::function<int()> work, QWidget* parent);
};

// The network characteristic from the lowest feasible tank elevation (dialog 2115).
class CFicost : public CLogDlg {
    Q_OBJECT
public:
    enum { IDD = 2115, IDC_LOG = 2116 };
    CFicost(double elevation, const QString& title, CProcessRun*& slot, std::function<int()> work,
            QWidget* parent);
    double m_dElevation;
};

// The optimal sizing for one tank elevation (dialog 2045).
class CMetric : public CLogDlg {
    Q_OBJECT
public:
    enum { IDD = 2045, IDC_LOG = 2045 };
    CMetric(double elevation, const QString& title, CProcessRun*& slot, std::function<int()> work,
            QWidget* parent);
    double m_dElevation;
};

// The base-tree construction: one message line. It closes by itself when the work returns
// 0 (a tree) or 1 (aborted), and stays open with OK on any other result.
class CTreeDlg : public CAbortDlg {
    Q_OBJECT
public:
    enum { IDD = 2003, IDC_MESSAGE = 2030 };
    CTreeDlg(const QString& title, CProcessRun*& slot, std::function<int()> work, QWidget* parent);
    ~CTreeDlg() override;

    void OutputLine(const char* text, bool replaceLast) override;
    int Run() override;

    QLabel* Message() const { return m_pMessage; }
    int m_nResult = 0;

private:
    QLabel* m_pMessage;
    CProcessRun*& m_pSlot;
    std::function<int()> m_work;
};

} // namespace qx
