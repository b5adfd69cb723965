/*
 * Builds and runs the main window in layers: the base frame answers the end of the session, the
 * next makes the text pane, the third lays out the panes and keeps their proportions, and
 * CMainFrame adds the menus, bars, pictures and commands. A menu entry, key or button triggers an
 * action, whose id goes to OnCommand and on to the frame, a picture, the active view, the document
 * or the owner. UpdateCommandUI then brings the actions and the title in line with the new state.
 * Create has to run first, in its own order; until the panes stand, m_bPanesReady holds back the
 * resizing.
 */
#include "app/main_frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "app/command_table.h"
#include "app/process_dialogs.h"
#include "app/strings.h"
#include "study/commands.h"
#include "study/qxdoc.h"
#include "tabread/tabread.h"
#include "text/codepage.h"
#include "views/error_view.h"
#include "views/graph_view.h"
#include "views/operation_view.h"
#include "views/picture_pane.h"
#include "views/plan_view.h"
#include "views/printing.h"
#include "views/profile_view.h"
#include "views/text_views.h"
#include "views/view_commands.h"

namespace qx {

// CQxFrameWnd0 ---------------------------------------------------------------------------

CQxFrameWnd0::CQxFrameWnd0(QWidget* parent) : QMainWindow(parent) {}

CAbortDlg* CQxFrameWnd0::RunningDlg() const {
    return CAbortDlg::Running();
}

// Without a run in progress the answer is that of the save question. During a run it is always no,
// but the warning appears only when the run's dialog, or a window opened from it, is in front;
// behind another window the refusal is silent.
bool CQxFrameWnd0::QueryEndSession() {
    CAbortDlg* running = RunningDlg();
    if (!running)
        return SaveModifiedForSessionEnd();
    // The last active pop-up: the modal window in front, else the active window.
    QWidget* popup = QApplication::activeModalWidget();
    if (!popup)
        popup = QApplication::activeWindow();
    bool ours = false;
    // Climbs from the window in front through its parents, so a message box opened over the run's
    // dialog counts as the run's own.
    for (QWidget* w = popup; w; w = w->parentWidget())
        if (w == running) {
            ours = true;
            break;
        }
    if (ours)
        QMessageBox::warning(running, ShellText(IDS_APP_TITLE), ShellText(IDS_BUSY_SESSION_END));
    return false;
}

// CQxFrameWnd1 ---------------------------------------------------------------------------

QWidget* CQxFrameWnd1::CreateTextView(QWidget* parent) {
    if (IsNT())
        return new CTextFileView1(parent);
    return new CTextFileView(parent);
}

// CQxFrameWnd2 ---------------------------------------------------------------------------

QWidget* CQxFrameWnd2::CreateGraphView(QWidget* parent) {
    return new CGraphView(parent);
}

// Puts the text above the errors on the left and the picture pane on the right, with the
// characteristic as its first picture. False means that a pane is missing or the picture was
// refused; Create then fails too.
bool CQxFrameWnd2::OnCreateClient(QSize size) {
    const int w = size.width(), h = size.height();
    m_wndSplitter = new QSplitter(Qt::Horizontal, this);
    m_wndSplitter->setObjectName(QStringLiteral("outerSplitter"));
    m_wndSplitter->setChildrenCollapsible(false);
    m_wndInnerSplitter = new QSplitter(Qt::Vertical, m_wndSplitter);
    m_wndInnerSplitter->setObjectName(QStringLiteral("innerSplitter"));
    m_wndInnerSplitter->setChildrenCollapsible(false);
    m_wndInnerSplitter->setFrameShape(QFrame::StyledPanel);
    m_pTextPane = CreateTextView(m_wndInnerSplitter);
    m_pErrorPane = new CErrorView(m_wndInnerSplitter);
    m_pPicturePane = new CPicturePane(m_wndSplitter);
    m_pGraphPane = CreateGraphView(m_pPicturePane);
    if (!m_pTextPane || !m_pErrorPane || !m_pGraphPane ||
        !m_pPicturePane->AddPicture(dynamic_cast<CQxView*>(m_pGraphPane),
                                    ShellText(IDS_CHARACTERISTIC_TAB),
                                    cmd::ID_PICTURE_CHARACTERISTIC))
        return false;
    m_wndInnerSplitter->addWidget(m_pTextPane);
    m_wndInnerSplitter->addWidget(m_pErrorPane);
    m_wndSplitter->addWidget(m_wndInnerSplitter);
    m_wndSplitter->addWidget(m_pPicturePane);
    // Starting sizes only: a frame of 900 by 800 gives 600 and 300 across, 600 and 200 down. The
    // first resize after the panes are ready replaces them with the kept shares.
    m_wndSplitter->setSizes({2 * w / 3, w / 3});
    m_wndInnerSplitter->setSizes({3 * h / 4, h / 4});
    setCentralWidget(m_wndSplitter);
    // A splitter the user moves sets the share kept from then on (the pictures' for the kind
    // of picture in front).
    connect(m_wndSplitter, &QSplitter::splitterMoved, this,
            [this] { PictureShare() = ShareOf(m_wndSplitter->sizes()); });
    // Another picture in front takes its own share.
    connect(m_pPicturePane, &QTabWidget::currentChanged, this, [this] {
        // While the left side is hidden there is nothing to divide; MaximizePictures applies the
        // shares when it comes back.
        if (!PicturesMaximized())
            ApplyProportions();
    });
    connect(m_wndInnerSplitter, &QSplitter::splitterMoved, this,
            [this] { m_errorShare = ShareOf(m_wndInnerSplitter->sizes()); });
    // Set last, because resizeEvent and SetShares go on to use both splitters as soon as it is
    // true.
    m_bPanesReady = true;
    return true;
}

// The share is the second pane's size over the sum of both: {600, 200} gives 200 of 800. A list of
// another length, or a second pane of no size, gives the default share. Reading before the length
// check is harmless, since value returns 0 for a missing entry.
CQxFrameWnd2::Share CQxFrameWnd2::ShareOf(const QList<int>& sizes) {
    const int whole = sizes.value(0) + sizes.value(1);
    if (sizes.size() != 2 || sizes[1] <= 0 || whole <= 0)
        return Share();
    return Share{sizes[1], whole};
}

// The characteristic has a share of its own and the other pictures have one together. The result
// is a reference, so the splitter's slot writes straight into the share of the picture in front.
// Before the picture pane exists, it is the characteristic's.
CQxFrameWnd2::Share& CQxFrameWnd2::PictureShare() {
    const bool graph = !m_pPicturePane || m_pPicturePane->currentWidget() == m_pGraphPane;
    return graph ? m_graphShare : m_designShare;
}

// Part and whole by turns, for the characteristic, the other pictures and the errors. SetShares
// reads by the same positions, so the two orders must change together.
QList<int> CQxFrameWnd2::Shares() const {
    return {m_graphShare.part,   m_graphShare.whole, m_designShare.part,
            m_designShare.whole, m_errorShare.part,  m_errorShare.whole};
}

// Takes what Shares gives. A pair that is missing reads as 0 and 0 and leaves its share as it was,
// so a short or empty list does no harm: {200, 800, 0, 0, 300, 300} changes only the first share,
// to a quarter, since 300 of 300 would leave the text pane nothing.
void CQxFrameWnd2::SetShares(const QList<int>& shares) {
    Share* kept[] = {&m_graphShare, &m_designShare, &m_errorShare};
    for (size_t i = 0; i < std::size(kept); ++i) {
        const int part = shares.value(static_cast<qsizetype>(2 * i));
        const int whole = shares.value(static_cast<qsizetype>(2 * i + 1));
        // Only a share that leaves each pane something.
        if (part > 0 && whole > part)
            *kept[i] = Share{part, whole};
    }
    // Before the panes stand, the shares are only kept, and the first resize after that uses them.
    if (m_bPanesReady && !PicturesMaximized())
        ApplyProportions();
}

void CQxFrameWnd2::resizeEvent(QResizeEvent* e) {
    CQxFrameWnd1::resizeEvent(e);
    if (m_bPanesReady)
        ApplyProportions();
}

void CQxFrameWnd2::ApplyProportions() {
    // The proportions come back at every size change: by default 3/4 and 1/4 across and
    // down, or the shares the user gave the splitters.
    const int w = width(), h = height();
    // Gives the first pane's length as the width and the second's as the height: 1000 with a share
    // of 1 in 4 makes 750 and 250. It multiplies before it divides, since 3 / 4 alone would be 0
    // in integers. The whole must not be 0; ShareOf and SetShares let no such share in.
    const auto parts = [](int length, Share share) {
        return QSize(length * (share.whole - share.part) / share.whole,
                     length * share.part / share.whole);
    };
    m_idealColumns = parts(w, PictureShare());
    m_idealRows = parts(h, m_errorShare);
    // The lengths come from the whole frame, bars included, which is more than the splitters have;
    // QSplitter fits such sizes to its room by their proportion. setSizes does not emit
    // splitterMoved, so the user's shares are not overwritten from here.
    m_wndSplitter->setSizes({m_idealColumns.width(), m_idealColumns.height()});
    m_wndInnerSplitter->setSizes({m_idealRows.width(), m_idealRows.height()});
}

// Hides the whole left side, which leaves the pictures the full width. Asking for the state
// already there does nothing.
void CQxFrameWnd2::MaximizePictures(bool on) {
    if (!m_bPanesReady || on == PicturesMaximized())
        return;
    m_wndInnerSplitter->setVisible(!on);
    if (!on)
        ApplyProportions();
}

bool CQxFrameWnd2::PicturesMaximized() const {
    // isHidden tells of the splitter's own hiding. isVisible would also be false while the frame
    // itself is not yet shown, and would make that look like maximized pictures.
    return m_wndInnerSplitter && m_wndInnerSplitter->isHidden();
}

// CMainFrame -----------------------------------------------------------------------------

namespace {

QString Utf(const char* text) {
    return QString::fromUtf8(text);
}

bool IsPictureCommand(int id) {
    const CommandRecord* c = FindCommand(id);
    return c && c->owner == CommandOwner::Picture;
}

} // namespace

CMainFrame::CMainFrame(CFrameOwner& owner, QWidget* parent) : CQxFrameWnd2(parent), m_owner(owner) {
    setObjectName(QStringLiteral("CMainFrame"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/qx.svg")));
}

CMainFrame::~CMainFrame() {
    // The document's pointers to the panes go with them.
    CQxDoc& doc = m_owner.Document();
    doc.m_pTextView = nullptr;
    doc.m_pErrorView = nullptr;
    doc.m_pGraphView = nullptr;
    doc.m_pPlanView = nullptr;
    doc.m_pProfileView = nullptr;
}

// Makes one action per id and returns the existing one on a second call, with its old caption. The
// id is also the object name, in decimal, which UpdateRecentFiles reads back to find the entry in
// m_actions.
QAction* CMainFrame::MakeAction(int id, const QString& caption) {
    auto it = m_actions.find(id);
    if (it != m_actions.end())
        return it->second;
    const CommandRecord* c = FindCommand(id);
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::number(id));
    action->setStatusTip(CommandPrompt(id));
    const QString tip = CommandTip(id);
    // Without a tip of its own the action takes its caption, less the key mark: "&Open" gives
    // "Open".
    action->setToolTip(tip.isEmpty() ? QString(caption).remove(QLatin1Char('&')) : tip);
    action->setCheckable(c && c->checkable);
    if (c && c->icon)
        action->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(c->icon))));
    if (c && c->keys) {
        action->setShortcuts(QKeySequence::listFromString(Utf(c->keys)));
        // Copy and the others stay with the focused pane's own keys when it has them.
        action->setShortcutContext(Qt::WindowShortcut);
    }
    // A picture's entry shows once its picture has joined the pane.
    action->setVisible(!c || c->owner != CommandOwner::Picture);
    connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
    addAction(action); // its shortcuts work even while the bars are hidden
    m_actions[id] = action;
    return action;
}

QAction* CMainFrame::Action(int id) const {
    const auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

// The actions are made before the menus, because the entries are then fetched with Action, which
// gives null for an id not made yet.
void CMainFrame::CreateMenu() {
    // Every command's action, with its keys, whether a menu shows it or not; the recent
    // studies' come with the list.
    for (const CommandRecord& c : Commands())
        if (c.id != cmd::ID_FILE_MRU_FIRST)
            MakeAction(c.id, Caption(c) ? Utf(Caption(c)) : CommandTip(c.id));
    for (const MenuRecord& record : Menus()) {
        QMenu* menu = menuBar()->addMenu(Utf(Caption(record)));
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUI);
        bool afterRecent = false;
        for (const MenuEntry& entry : record.entries) {
            if (entry.id == 0) {
                QAction* separator = menu->addSeparator();
                if (entry.separatorName)
                    separator->setObjectName(Utf(entry.separatorName));
                // The separator right after the recent studies is where UpdateRecentFiles inserts
                // them; the flag is cleared at once, so that a later separator does not take its
                // place.
                if (afterRecent)
                    m_pRecentEnd = separator;
                afterRecent = false;
            } else if (entry.id == cmd::ID_FILE_MRU_FIRST) {
                m_pFileMenu = menu;
                m_pRecentPlaceholder = menu->addAction(ShellText(IDS_RECENT_FILE));
                m_pRecentPlaceholder->setEnabled(false);
                afterRecent = true;
            } else {
                menu->addAction(Action(entry.id));
            }
        }
    }
}

// Uses the actions that CreateMenu made, so it must come after it. An id of 0 stands for a
// separator.
void CMainFrame::CreateToolBar() {
    m_wndToolBar = new QToolBar(this);
    m_wndToolBar->setObjectName(QStringLiteral("toolBar128"));
    m_wndToolBar->setMovable(true);
    m_wndToolBar->setFloatable(true);
    m_wndToolBar->setAllowedAreas(Qt::AllToolBarAreas);
    m_wndToolBar->setIconSize(QSize(16, 16));
    for (int id : ToolBarButtons()) {
        if (id == 0)
            m_wndToolBar->addSeparator();
        else
            m_wndToolBar->addAction(Action(id));
    }
    addToolBar(Qt::TopToolBarArea, m_wndToolBar);
    setDockOptions(dockOptions() | QMainWindow::AnimatedDocks);
}

void CMainFrame::CreateStatusBar() {
    m_wndStatusBar = new QStatusBar(this);
    m_wndStatusBar->setObjectName(QStringLiteral("statusBar"));
    m_pDataOk = new QLabel(m_wndStatusBar);
    m_pDataOk->setObjectName(QString::number(cmd::ID_INDICATOR_DATA_OK));
    m_pDataOk->setFrameShape(QFrame::Panel);
    m_pDataOk->setFrameShadow(QFrame::Sunken);
    // As wide as its text, whether it shows it or not.
    m_pDataOk->setMinimumWidth(m_pDataOk->fontMetrics().horizontalAdvance(ShellText(IDS_DATA_OK)) +
                               12);
    m_pDataOk->setAlignment(Qt::AlignCenter);
    // A permanent widget stays in view while showMessage puts up a passing text.
    m_wndStatusBar->addPermanentWidget(m_pDataOk);
    setStatusBar(m_wndStatusBar);
    m_wndStatusBar->showMessage(ShellText(IDS_READY));
}

// The base makes the view; here the document gets its pointer to it, and the view gets the address
// of that pointer.
QWidget* CMainFrame::CreateTextView(QWidget* parent) {
    QWidget* view = CQxFrameWnd2::CreateTextView(parent);
    CQxDoc& doc = m_owner.Document();
    if (auto* v = dynamic_cast<CTextFileView1*>(view)) {
        doc.m_pTextView = v;
        v->SetDocumentSlot(&doc.m_pTextView);
    } else if (auto* v0 = dynamic_cast<CTextFileView*>(view)) {
        doc.m_pTextView = v0;
        v0->SetDocumentSlot(&doc.m_pTextView);
    }
    return view;
}

QWidget* CMainFrame::CreateGraphView(QWidget* parent) {
    auto* view = new CGraphView(parent);
    CQxDoc& doc = m_owner.Document();
    doc.m_pGraphView = view;
    view->SetDocumentSlot(&doc.m_pGraphView);
    return view;
}

void CMainFrame::ConnectView(QWidget* pane) {
    auto* view = dynamic_cast<CQxView*>(pane);
    if (!view)
        return;
    // Every view emits these two signals under the same names.
    connect(pane, SIGNAL(activated()), this, SLOT(OnViewActivated()));
    connect(pane, SIGNAL(commandStatesChanged()), this, SLOT(UpdateCommandUI()));
}

// The order matters: the tool bar takes its buttons from the menu's actions, the design pictures
// need the pane from OnCreateClient, and the views can be connected only once they exist. On false
// the frame is left half built and is not to be used.
bool CMainFrame::Create() {
    m_bPanesReady = false;
    CreateMenu();
    CreateToolBar();
    CreateStatusBar();
    if (!OnCreateClient(size()) || !AddDesignPictures())
        return false;
    CQxDoc& doc = m_owner.Document();
    auto* errors = static_cast<CErrorView*>(m_pErrorPane);
    doc.m_pErrorView = errors;
    errors->SetDocumentSlot(&doc.m_pErrorView);
    for (CQxView* view : Views())
        ConnectView(view->Widget());
    // MakeAction hid the pictures' entries. These pictures have joined by now, so their entries
    // appear, and their tabs take the entries' icons.
    for (CQxView* picture : m_pPicturePane->Pictures()) {
        const int command = m_pPicturePane->CommandOf(picture);
        Action(command)->setVisible(true);
        m_pPicturePane->SetPictureIcon(command, Action(command)->icon());
    }
    connect(m_pPicturePane, &CPicturePane::pictureShown, this, &CMainFrame::ActivatePicture);
    // A click on the tab in front makes its picture the active pane too: Print and Copy then
    // act on it.
    connect(m_pPicturePane, &QTabWidget::tabBarClicked, this, [this](int index) {
        // tabBarClicked gives -1 for a click beside the tabs, hence the check of both ends. The
        // index is used directly, so Pictures must keep the order of the tabs.
        const std::vector<CQxView*> pictures = m_pPicturePane->Pictures();
        if (index >= 0 && static_cast<size_t>(index) < pictures.size())
            ActivatePicture(pictures[static_cast<size_t>(index)]);
    });
    connect(m_pPicturePane, &QTabWidget::tabBarDoubleClicked, this,
            [this] { OnCommand(cmd::ID_PICTURES_MAXIMIZE); });
    SetActiveView(dynamic_cast<CQxView*>(m_pTextPane));
    setAcceptDrops(true);
    UpdateRecentFiles();
    UpdateCommandUI();
    return true;
}

// Each view gets its place in the document and the document itself before it joins the pane. The
// tabs follow the order of the last statement, which stops at the first picture refused.
bool CMainFrame::AddDesignPictures() {
    CQxDoc& doc = m_owner.Document();
    auto* plan = new CPlanView(m_pPicturePane);
    auto* profile = new CProfileView(m_pPicturePane);
    auto* operation = new COperationView(m_pPicturePane);
    for (auto [view, slot] :
         {std::pair{static_cast<CDesignView*>(plan), &doc.m_pPlanView},
          std::pair{static_cast<CDesignView*>(profile), &doc.m_pProfileView},
          std::pair{static_cast<CDesignView*>(operation), &doc.m_pOperationView}}) {
        *slot = view;
        view->SetDocumentSlot(slot);
        view->SetDocument(&doc);
    }
    // A node chosen in the plan brings its profile to the front.
    connect(plan, &CPlanView::profileRequested, this, [this, profile](int node) {
        // If the profile cannot show the node, the plan stays in front.
        if (profile->ShowNode(node))
            ActivatePicture(profile);
    });
    return m_pPicturePane->AddPicture(plan, ShellText(IDS_PLAN_TAB), cmd::ID_PICTURE_PLAN) &&
           m_pPicturePane->AddPicture(profile, ShellText(IDS_PROFILE_TAB),
                                      cmd::ID_PICTURE_PROFILE) &&
           m_pPicturePane->AddPicture(operation, ShellText(IDS_OPERATION_TAB),
                                      cmd::ID_PICTURE_OPERATION);
}

// For a picture added after Create: it does for one view what Create does for the first ones. The
// command must be one that the table gives to a picture; otherwise nothing changes and the result
// is false.
bool CMainFrame::AddPicture(CQxView* view, const QString& caption, int command) {
    if (!IsPictureCommand(command) || !m_pPicturePane->AddPicture(view, caption, command))
        return false;
    ConnectView(view->Widget());
    Action(command)->setVisible(true);
    m_pPicturePane->SetPictureIcon(command, Action(command)->icon());
    UpdateCommandUI();
    return true;
}

void CMainFrame::ActivatePicture(CQxView* picture) {
    if (!picture)
        return;
    // Brought to the front before it gets the focus, as a page behind another tab cannot take the
    // keyboard.
    m_pPicturePane->ShowPicture(m_pPicturePane->CommandOf(picture));
    picture->Widget()->setFocus(Qt::OtherFocusReason);
    SetActiveView(picture);
}

std::vector<CQxView*> CMainFrame::Views() const {
    std::vector<CQxView*> views;
    for (QWidget* pane : {m_pTextPane, m_pErrorPane})
        if (auto* v = dynamic_cast<CQxView*>(pane))
            views.push_back(v);
    for (CQxView* picture : m_pPicturePane->Pictures())
        views.push_back(picture);
    return views;
}

// The panes that F6 goes round: of the pictures only the one in front, and the text and errors
// only while they are shown. Views, by contrast, lists the hidden ones too.
std::vector<CQxView*> CMainFrame::PaneOrder() const {
    std::vector<CQxView*> panes;
    if (!PicturesMaximized())
        for (QWidget* pane : {m_pTextPane, m_pErrorPane})
            if (auto* v = dynamic_cast<CQxView*>(pane))
                panes.push_back(v);
    if (CQxView* picture = m_pPicturePane->CurrentPicture())
        panes.push_back(picture);
    return panes;
}

// A null view is ignored, so there is no way back to having no active view through here. Each view
// is told whether it is the active one, which also clears the one before.
void CMainFrame::SetActiveView(CQxView* view) {
    if (!view || view == m_pActiveView)
        return;
    for (CQxView* v : Views())
        v->SetActive(v == view);
    m_pActiveView = view;
    UpdateCommandUI();
}

void CMainFrame::OnViewActivated() {
    // sender is set only while a signal is being delivered; a direct call would find null and
    // change nothing.
    SetActiveView(dynamic_cast<CQxView*>(sender()));
}

void CMainFrame::NextPane(int step) {
    const std::vector<CQxView*> panes = PaneOrder();
    if (panes.empty())
        return;
    const size_t n = panes.size();
    const auto at = std::find(panes.begin(), panes.end(), m_pActiveView);
    // From a pane not in the round (none, or hidden), F6 starts at the first.
    const size_t next =
        at == panes.end() ? (step > 0 ? 0 : n - 1)
                          : (static_cast<size_t>(at - panes.begin()) + (step > 0 ? 1 : n - 1)) % n;
    panes[next]->Widget()->setFocus(Qt::OtherFocusReason);
    SetActiveView(panes[next]);
}

// Sends the command to the owner that the table names; an id the table lacks is dropped. The
// refresh at the end serves all the owners, so they need not ask for it themselves.
void CMainFrame::OnCommand(int id) {
    const CommandRecord* command = FindCommand(id);
    if (!command)
        return;
    switch (command->owner) {
    case CommandOwner::Frame:
        OnFrameCommand(id);
        break;
    case CommandOwner::Picture:
        ActivatePicture(m_pPicturePane->Picture(id));
        break;
    case CommandOwner::ActiveView:
        if (m_pActiveView && m_pActiveView->HandlesCommand(id)) {
            QAction* action = Action(id);
            // The action's state may be older than the view's, so it is worked out afresh and a
            // command that is now disabled does not run.
            UpdateCommand(id, action);
            if (!action || action->isEnabled())
                m_pActiveView->RunCommand(id);
        }
        break;
    case CommandOwner::Document:
        m_wndStatusBar->clearMessage();
        m_owner.Document().OnCommand(id);
        break;
    case CommandOwner::Application:
        m_owner.OnAppCommand(id);
        break;
    }
    UpdateCommandUI();
}

void CMainFrame::OnFrameCommand(int id) {
    switch (id) {
    case cmd::ID_VIEW_TOOLBAR:
        m_wndToolBar->setVisible(!m_wndToolBar->isVisible());
        break;
    case cmd::ID_VIEW_STATUS_BAR:
        m_wndStatusBar->setVisible(!m_wndStatusBar->isVisible());
        break;
    case cmd::ID_NEXT_PANE:
        NextPane(1);
        break;
    case cmd::ID_PREV_PANE:
        NextPane(-1);
        break;
    case cmd::ID_PICTURES_MAXIMIZE: {
        MaximizePictures(!PicturesMaximized());
        // A hidden pane cannot stay active: the picture in front takes over.
        const std::vector<CQxView*> panes = PaneOrder();
        if (std::find(panes.begin(), panes.end(), m_pActiveView) == panes.end())
            ActivatePicture(m_pPicturePane->CurrentPicture());
        break;
    }
    case cmd::ID_FILE_PRINT_SETUP:
        if (PrintSetup(this))
            for (CQxView* v : Views())
                v->OnPrinterChanged(); // WM_PRINTER_CHANGED, in the document's view order
        break;
    default:
        break;
    }
}

// Asks the command's owner for its state and carries it over to the action. It may be called while
// the bars and panes are still missing, so the members are tested first.
void CMainFrame::UpdateCommand(int id, QAction* action) {
    const CommandRecord* command = FindCommand(id);
    if (!action || !command)
        return;
    CQxDoc& doc = m_owner.Document();
    CCmdUI ui;
    ui.m_nID = id;
    switch (command->owner) {
    case CommandOwner::Frame:
        if (id == cmd::ID_VIEW_TOOLBAR)
            ui.SetCheck(m_wndToolBar && !m_wndToolBar->isHidden());
        else if (id == cmd::ID_VIEW_STATUS_BAR)
            ui.SetCheck(m_wndStatusBar && !m_wndStatusBar->isHidden());
        else if (id == cmd::ID_PICTURES_MAXIMIZE)
            ui.SetCheck(PicturesMaximized());
        break;
    case CommandOwner::Picture: {
        CQxView* picture = m_pPicturePane ? m_pPicturePane->Picture(id) : nullptr;
        ui.Enable(picture != nullptr);
        ui.SetCheck(picture && picture == m_pPicturePane->CurrentPicture());
        break;
    }
    case CommandOwner::ActiveView:
        // The result text prints when it is not empty; the other panes have their own rules.
        if ((id == cmd::ID_FILE_PRINT || id == cmd::ID_FILE_PRINT_PREVIEW) && m_pActiveView &&
            m_pActiveView->Widget() == m_pTextPane)
            doc.OnUpdateCommand(ui);
        else
            ui.Enable(m_pActiveView && m_pActiveView->HandlesCommand(id) &&
                      m_pActiveView->IsCommandEnabled(id));
        break;
    case CommandOwner::Document:
        doc.OnUpdateCommand(ui);
        break;
    case CommandOwner::Application:
        m_owner.OnUpdateAppCommand(ui); // enabled; the language checked as the setting says
        break;
    }
    action->setEnabled(ui.m_bEnabled);
    // Qt flips a checkable action by itself when it is triggered, before the command has run; this
    // sets it to the true state. setChecked does not emit triggered, so it starts no new command.
    if (action->isCheckable())
        action->setChecked(ui.m_bChecked);
}

void CMainFrame::UpdateCommandUI() {
    for (const auto& [id, action] : m_actions)
        UpdateCommand(id, action);
    CCmdUI pane;
    pane.m_nID = cmd::ID_INDICATOR_DATA_OK;
    m_owner.Document().OnUpdateCommand(pane);
    // A disabled pane shows no text.
    m_pDataOk->setText(pane.m_bEnabled ? ShellText(IDS_DATA_OK) : QString());
    UpdateTitle();
}

void CMainFrame::UpdateTitle() {
    const CQxDoc& doc = m_owner.Document();
    const QString title = QString::fromStdString(Cp1253ToUtf8(doc.GetTitle()));
    // Qt shows the [*] as an asterisk while the window counts as modified and leaves it out
    // otherwise, so the title must hold it before setWindowModified is called.
    setWindowTitle(title + QStringLiteral("[*] - ") + ShellText(IDS_APP_TITLE));
    setWindowModified(doc.IsModified());
    // What is printed is named after the study and goes beside it as PDF.
    SetPrintedStudy(QFile::decodeName(QByteArray::fromStdString(doc.GetPathName())));
}

void CMainFrame::UpdateRecentFiles() {
    for (QAction* a : m_recentActions) {
        m_pFileMenu->removeAction(a);
        // Taken out of m_actions before it is deleted; UpdateCommandUI goes through that map and
        // would otherwise use a dead action.
        m_actions.erase(a->objectName().toInt());
        delete a;
    }
    m_recentActions.clear();
    const QStringList files = m_owner.RecentFiles();
    m_pRecentPlaceholder->setVisible(files.isEmpty());
    // Eight entries at the most, on the ids from ID_FILE_MRU_FIRST to seven above it.
    for (int i = 0; i < files.size() && i < 8; ++i) {
        const int id = cmd::ID_FILE_MRU_FIRST + i;
        // The digit after the & is the entry's key, and an & in the file name is doubled so that
        // it shows: a&b.qx as the first entry becomes "&1 a&&b.qx". The name goes in last, so a %1
        // within it is not taken for a marker.
        const QString caption = QStringLiteral("&%1 %2").arg(i + 1).arg(
            QFileInfo(files[i]).fileName().replace(QLatin1Char('&'), QStringLiteral("&&")));
        QAction* action = MakeAction(id, caption);
        action->setText(caption);
        action->setToolTip(files[i]);
        m_pFileMenu->insertAction(m_pRecentEnd, action);
        m_recentActions.push_back(action);
    }
}

bool CMainFrame::SaveModifiedForSessionEnd() {
    return m_owner.SaveModified();
}

void CMainFrame::closeEvent(QCloseEvent* e) {
    // During a run the window stays open and nothing is asked; otherwise it stays open when
    // SaveModified says no.
    if (RunningDlg() || !m_owner.SaveModified()) {
        e->ignore();
        return;
    }
    m_owner.OnFrameClosed();
    e->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* e) {
    if (e->mimeData()->hasUrls() && !e->mimeData()->urls().isEmpty() &&
        e->mimeData()->urls().front().isLocalFile())
        e->acceptProposedAction();
}

// Only the first of the dropped files is opened, and only if it is a local one, as dragEnterEvent
// required.
void CMainFrame::dropEvent(QDropEvent* e) {
    const QList<QUrl> urls = e->mimeData()->urls();
    if (urls.isEmpty() || !urls.front().isLocalFile())
        return;
    e->acceptProposedAction();
    activateWindow();
    m_owner.OpenDropped(urls.front().toLocalFile());
    UpdateCommandUI();
}

// The first window ---------------------------------------------------------------------

QRect FirstWindowGeometry(const QRect& available, QSize frame) {
    const QSize room = (available.size() - frame).expandedTo(QSize(1, 1));
    const QSize share(room.width() * 85 / 100, room.height() * 85 / 100);
    // The minimum is applied before the limit, so the screen wins over it. With 1920 by 1000 of
    // room the window is 1632 by 850, at 144, 75 from the corner; with 1024 by 560 it is 1000 by
    // 560, at 12, 0.
    const QSize size = share.expandedTo(QSize(1000, 700)).boundedTo(room);
    const QPoint corner = available.topLeft() + QPoint((room.width() - size.width()) / 2,
                                                       (room.height() - size.height()) / 2);
    return QRect(corner, size);
}

QRect OnScreen(const QRect& geometry, const QRect& available, QSize frame) {
    const QSize room = (available.size() - frame).expandedTo(QSize(1, 1));
    QRect fitted(geometry.topLeft(), geometry.size().boundedTo(room));
    // The furthest left and top edges at which the window still fits. Its size was cut to the room
    // first, so they never lie before the available corner, which std::clamp requires. With 1920
    // by 1000 of room from 0, 0, a window of 800 by 600 at 1500, -30 moves to 1120, 0.
    const int right = available.left() + room.width() - fitted.width();
    const int bottom = available.top() + room.height() - fitted.height();
    fitted.moveTopLeft(QPoint(std::clamp(fitted.left(), available.left(), right),
                              std::clamp(fitted.top(), available.top(), bottom)));
    return fitted;
}

// CAboutDlg ------------------------------------------------------------------------------

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(ShellText(IDS_ABOUT_TITLE));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setPixmap(QIcon(QStringLiteral(":/icons/qx.svg")).pixmap(48, 48));
    row->addWidget(icon, 0, Qt::AlignTop);
    // The version is the one set on the application, so it has to be set before the dialog is
    // made.
    auto* text =
        new QLabel(ShellText(IDS_ABOUT_TEXT).arg(QCoreApplication::applicationVersion()), this);
    row->addWidget(text, 1);
    layout->addLayout(row);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

} // namespace qx
