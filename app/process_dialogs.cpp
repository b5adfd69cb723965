#include "app/process_dialogs.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QVBoxLayout>

#include "except/except.h"
#include "support/bitmap_button.h"
#include "support/support_dialog.h"
#include "text/codepage.h"

namespace qx {

namespace {

// The Cancel command (identifier 2) as a posted message to a dialog.
constexpr int kCancelCommand = QEvent::User + 2;

CAbortDlg* g_pRunningDlg = nullptr;

QString FromCodePage(const char* text) {
    return QString::fromStdString(Cp1253ToUtf8(text ? text : ""));
}

} // namespace

// CCalcDlg -------------------------------------------------------------------------------

CCalcDlg::CCalcDlg(const QString& title, int dialogId, QWidget* parent)
    : QDialog(parent), m_nDialogId(dialogId) {
    setWindowTitle(title);
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Our own cursor over the caption and the background: the dialog can be moved by it.
    setCursor(Qt::SizeAllCursor);
}

int CCalcDlg::UnitsX(int units) const {
    return ::DialogUnitsX(font(), units);
}

int CCalcDlg::UnitsY(int units) const {
    return ::DialogUnitsY(font(), units);
}

void CCalcDlg::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        m_bDragging = true;
        m_dragOffset = e->globalPosition().toPoint() - frameGeometry().topLeft();
        e->accept();
        return;
    }
    QDialog::mousePressEvent(e);
}

void CCalcDlg::mouseMoveEvent(QMouseEvent* e) {
    if (m_bDragging) {
        move(e->globalPosition().toPoint() - m_dragOffset);
        e->accept();
        return;
    }
    QDialog::mouseMoveEvent(e);
}

void CCalcDlg::mouseReleaseEvent(QMouseEvent* e) {
    m_bDragging = false;
    QDialog::mouseReleaseEvent(e);
}

// CAbortDlg ------------------------------------------------------------------------------

CAbortDlg::CAbortDlg(const QString& title, int dialogId, QWidget* parent)
    : CCalcDlg(title, dialogId, parent), m_pButton(new CBitmapButton1(this)) {
    m_pButton->setObjectName(QStringLiteral("2"));
    m_pButton->LoadBitmaps(QStringLiteral("Abort"));
    m_pButton->setCursor(Qt::ArrowCursor);
    connect(m_pButton, &QAbstractButton::clicked, this, &CAbortDlg::reject);
}

CAbortDlg::~CAbortDlg() {
    if (g_pRunningDlg == this)
        g_pRunningDlg = nullptr;
}

CAbortDlg* CAbortDlg::Running() {
    return g_pRunningDlg;
}

bool CAbortDlg::IsRunning() const {
    return g_pRunningDlg == this;
}

void CAbortDlg::AddButtonRow(QVBoxLayout* layout) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_pButton);
    row->addStretch();
    layout->addLayout(row);
}

void CAbortDlg::showEvent(QShowEvent* e) {
    CCalcDlg::showEvent(e);
    if (!m_bStarted) {
        // The work starts once the dialog is on the screen.
        m_bStarted = true;
        QCoreApplication::postEvent(this, new QEvent(static_cast<QEvent::Type>(WM_RUN_START)));
    }
}

bool CAbortDlg::event(QEvent* e) {
    switch (static_cast<int>(e->type())) {
    case WM_RUN_START:
        OnRunStart();
        return true;
    case WM_RUN_ABORT:
        // Taken by the work's pump; one that arrives after the run means nothing.
        if (IsRunning())
            ++m_nAbortRequests;
        return true;
    case kCancelCommand:
        reject();
        return true;
    default:
        return CCalcDlg::event(e);
    }
}

void CAbortDlg::OnRunStart() {
    g_pRunningDlg = this;
    show();
    repaint();
    qApp->installEventFilter(this);
    const int close = Run();
    qApp->removeEventFilter(this);
    g_pRunningDlg = nullptr;
    m_nAbortRequests = 0;
    if (close) {
        done(QDialog::Rejected);
        return;
    }
    m_pButton->LoadBitmaps(QStringLiteral("OK"));
    m_pButton->updateGeometry();
    m_pButton->update();
    m_pButton->setFocus();
}

void CAbortDlg::reject() {
    if (IsRunning()) {
        QCoreApplication::postEvent(this, new QEvent(static_cast<QEvent::Type>(WM_RUN_ABORT)));
        return;
    }
    QDialog::reject();
}

bool CAbortDlg::eventFilter(QObject* watched, QEvent* e) {
    // While the pump dispatches, Escape for any window is a Cancel command to this dialog.
    // (A nested dialog that the work opens runs its own loop and keeps its own Escape.)
    if (m_bInPump && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        QCoreApplication::postEvent(this, new QEvent(static_cast<QEvent::Type>(kCancelCommand)));
        return true;
    }
    return CCalcDlg::eventFilter(watched, e);
}

bool CAbortDlg::PumpMessages() {
    if (m_nAbortRequests > 0) {
        --m_nAbortRequests;
        return true;
    }
    // The user interface's own code runs here: it must not meet the engines' fault traps.
    CTrapsMasked masked;
    m_bInPump = true;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // What that posted to this dialog (an Escape's Cancel, then its abort message) is taken
    // in the same call.
    for (int i = 0; i < 2 && m_nAbortRequests == 0; ++i)
        QCoreApplication::sendPostedEvents(this);
    m_bInPump = false;
    if (m_nAbortRequests > 0) {
        --m_nAbortRequests;
        return true;
    }
    return false;
}

// CProcessEdit ---------------------------------------------------------------------------

CProcessEdit::CProcessEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    // A line wider than the log goes on in the next row, as in an edit control without a
    // horizontal scroll bar: no line is ever cut at the log's edge.
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette p = palette();
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Base, Qt::white);
    setPalette(p);
    setCursor(Qt::ArrowCursor);
    viewport()->setCursor(Qt::IBeamCursor);
}

// CLogDlg --------------------------------------------------------------------------------

CLogDlg::CLogDlg(const QString& title, int dialogId, int logId, int width, int height,
                 CProcessRun*& slot, std::function<int()> work, QWidget* parent)
    : CAbortDlg(title, dialogId, parent), m_pLog(new CProcessEdit(this)), m_pSlot(slot),
      m_work(std::move(work)) {
    m_pLog->setObjectName(QString::number(logId));
    m_pLog->setMinimumSize(UnitsX(width - 14), UnitsY(79));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pLog, 1);
    AddButtonRow(layout);
    resize(UnitsX(width), UnitsY(height));
}

CLogDlg::~CLogDlg() {
    if (m_pSlot == this)
        m_pSlot = nullptr;
}

void CLogDlg::OutputLine(const char* text, bool replaceLast) {
    // The work may run under the floating-point fault traps; the widgets must not meet them.
    CTrapsMasked masked;
    QString log = m_pLog->toPlainText();
    if (replaceLast) {
        const qsizetype last = log.lastIndexOf(QLatin1Char('\n'));
        log = last < 0 ? QString() : log.left(last);
    }
    if (!log.isEmpty())
        log += QLatin1Char('\n');
    log += FromCodePage(text);
    m_pLog->setPlainText(log);
    m_pLog->verticalScrollBar()->setValue(m_pLog->verticalScrollBar()->maximum());
}

int CLogDlg::Run() {
    m_pSlot = this;
    m_nResult = m_work();
    return 0; // the dialog stays open for reading
}

CProcess::CProcess(const QString& title, CProcessRun*& slot, std::function<int()> work,
                   QWidget* parent)
    : CLogDlg(title, IDD, IDC_LOG, 189, 124, slot, std::move(work), parent) {}

CFicost::CFicost(double elevation, const QString& title, CProcessRun*& slot,
                 std::function<int()> work, QWidget* parent)
    : CLogDlg(title, IDD, IDC_LOG, 300, 125, slot, std::move(work), parent),
      m_dElevation(elevation) {}

CMetric::CMetric(double elevation, const QString& title, CProcessRun*& slot,
                 std::function<int()> work, QWidget* parent)
    : CLogDlg(title, IDD, IDC_LOG, 300, 125, slot, std::move(work), parent),
      m_dElevation(elevation) {}

// CTreeDlg -------------------------------------------------------------------------------

CTreeDlg::CTreeDlg(const QString& title, CProcessRun*& slot, std::function<int()> work,
                   QWidget* parent)
    : CAbortDlg(title, IDD, parent), m_pMessage(new QLabel(this)), m_pSlot(slot),
      m_work(std::move(work)) {
    m_pMessage->setObjectName(QString::number(IDC_MESSAGE));
    m_pMessage->setAlignment(Qt::AlignCenter);
    m_pMessage->setWordWrap(true);
    auto* group = new QGroupBox(this);
    auto* inner = new QVBoxLayout(group);
    inner->addWidget(m_pMessage);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group, 1);
    AddButtonRow(layout);
    resize(UnitsX(158) + 60, UnitsY(87));
}

CTreeDlg::~CTreeDlg() {
    if (m_pSlot == this)
        m_pSlot = nullptr;
}

void CTreeDlg::OutputLine(const char* text, bool) {
    CTrapsMasked masked;
    m_pMessage->setText(FromCodePage(text));
}

int CTreeDlg::Run() {
    m_pSlot = this;
    m_nResult = m_work();
    return m_nResult == 0 || m_nResult == 1 ? 1 : 0;
}

} // namespace qx
