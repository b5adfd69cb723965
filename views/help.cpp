/*
 * Turns a help context number into an HTML file on disk and shows that file in a browser window.
 * ShowErrorHelp and ShowHelpContents only hand a number to the support library;
 * CHelpWindow::ShowTopic does the showing, finding the file through HelpTopicFile and
 * HelpDirectory. ShowTopic then ties the window to the active modal dialog, if there is one, and
 * has PlaceBeside move it where needed before showing it. The dialog remembered there gets the
 * keyboard back in hideEvent.
 */
#include "views/help.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "views/strings.h"

namespace qx {

QString HelpDirectory(Language language) {
    // A variable that is set but empty counts as unset, so the installed folder is used.
    const QByteArray forced = qgetenv("QX_HELP_DIR");
    const QString greek = !forced.isEmpty()
                              ? QString::fromLocal8Bit(forced)
                              : QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                                QStringLiteral("/../share/qx/help"));
    return language == Language::English ? greek + QStringLiteral("/en") : greek;
}

QString HelpDirectory() {
    return HelpDirectory(CurrentLanguage());
}

// Dialog contexts span 0x10000 numbers from their base: 0x20085 gives dialog-133.html. For a
// context below kErrorHelpBase the unsigned subtraction wraps around, so whatever FindError
// returns counts only together with the range check and the match with the record's own
// HelpContext().
QString HelpTopicFile(uint32_t context) {
    QString name;
    if (context == kContentsHelpContext)
        name = QStringLiteral("index.html");
    else if (const ErrorRecord* e = FindError(static_cast<int>(context - kErrorHelpBase));
             context >= kErrorHelpBase && e && e->HelpContext() == context)
        name = QStringLiteral("error-%1.html").arg(e->code);
    else if (context >= kDialogHelpBase && context < kDialogHelpBase + 0x10000)
        name = QStringLiteral("dialog-%1.html").arg(context - kDialogHelpBase);
    else
        return QString();
    const QString path = HelpDirectory() + u'/' + name;
    return QFileInfo::exists(path) ? path : QString();
}

void ShowErrorHelp(int code) {
    support::ShowHelpTopic(kErrorHelpBase + static_cast<uint32_t>(code));
}

void ShowHelpContents() {
    support::ShowHelpTopic(kContentsHelpContext);
}

CHelpWindow::CHelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(ViewText(IDS_HELP_TITLE));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* tools = new QToolBar(this);
    layout->addWidget(tools);
    m_pBrowser = new QTextBrowser(this);
    m_pBrowser->setOpenExternalLinks(true);
    layout->addWidget(m_pBrowser);
    QAction* contents = tools->addAction(ViewText(IDS_HELP_CONTENTS));
    QAction* back = tools->addAction(ViewText(IDS_HELP_BACK));
    QAction* forward = tools->addAction(ViewText(IDS_HELP_FORWARD));
    // Nothing has been visited yet; from here on the browser's two availability signals switch
    // these actions.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(contents, &QAction::triggered, this, [this] { ShowTopic(kContentsHelpContext); });
    connect(back, &QAction::triggered, m_pBrowser, &QTextBrowser::backward);
    connect(forward, &QAction::triggered, m_pBrowser, &QTextBrowser::forward);
    connect(m_pBrowser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_pBrowser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    // Escape closes the help only: the window is a window of its own, so the key goes no
    // further (not to the dialog it explains).
    auto* escape = new QAction(this);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    escape->setShortcutContext(Qt::WindowShortcut);
    addAction(escape);
    connect(escape, &QAction::triggered, this, &QWidget::close);
    resize(720, 560);
}

CHelpWindow::~CHelpWindow() = default;

void CHelpWindow::ShowTopic(uint32_t context) {
    m_nContext = context;
    const QString file = HelpTopicFile(context);
    if (file.isEmpty()) {
        // The folder is escaped because it is inserted into HTML.
        m_pBrowser->setHtml(QStringLiteral("<p>") +
                            ViewText(IDS_HELP_MISSING)
                                .arg(QStringLiteral("0x%1").arg(context, 0, 16))
                                .arg(HelpDirectory().toHtmlEscaped()) +
                            QStringLiteral("</p>"));
    } else {
        m_pBrowser->setSource(QUrl::fromLocalFile(file));
    }
    // Help asked for from a modal dialog belongs to that dialog's window, so that the dialog's
    // modality does not shut it out; other help belongs to no window.
    QWidget* dialog = QApplication::activeModalWidget();
    // The window cannot be its own transient parent, nor be placed beside itself.
    if (dialog == this)
        dialog = nullptr;
    // Without a native window windowHandle() would be null on the first showing, and the next line
    // dereferences it.
    winId(); // the native window, to carry the link
    windowHandle()->setTransientParent(dialog ? dialog->windowHandle() : nullptr);
    m_pDialog = dialog;
    QWidget* anchor = dialog ? dialog : QApplication::activeWindow();
    // The first showing is placed beside any anchor; later ones move the window only when it
    // overlaps the dialog, so a place the user chose is otherwise kept.
    if (anchor && anchor != this &&
        (!m_bPlaced || (dialog && frameGeometry().intersects(dialog->frameGeometry()))))
        PlaceBeside(anchor);
    m_bPlaced = true;
    show();
    raise();
    activateWindow();
}

void CHelpWindow::PlaceBeside(const QWidget* anchor) {
    const QScreen* screen = anchor->screen() ? anchor->screen() : this->screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QRect around = anchor->frameGeometry();
    // Sizes with the window frame (known once the window was shown); move() places the frame.
    const QSize frame = frameGeometry().size() - size();
    const int gap = 8;
    // QRect::right() is left + width - 1, the last column inside, hence the + 1 where an edge
    // becomes a position below. Example: a screen of columns 0 to 1919 and a dialog over 400 to
    // 1199 leave 712 on the right and 392 on the left. A window 720 wide fits neither, so it goes
    // right, shrinks to 712 and starts at 1208, ending at column 1919.
    const int right = room.right() - around.right() - gap;
    const int left = around.left() - room.left() - gap;
    const int wanted = frameGeometry().width();
    // The side where it fits, else the roomier one, narrowed as far as the minimum width.
    const bool onTheRight = right >= wanted || (left < wanted && right >= left);
    // Capped at wanted, so that std::clamp gets ordered bounds and a window already narrower than
    // the minimum is not widened.
    const int narrowest = std::min(kMinimumWidth + frame.width(), wanted);
    const int width = std::clamp(onTheRight ? right : left, narrowest, wanted);
    if (width < wanted)
        resize(width - frame.width(), height());
    const int x = onTheRight ? around.right() + 1 + gap : around.left() - gap - width;
    // Level with the anchor's top, but raised if the bottom would leave the screen; when the
    // window is taller than the screen, the limit in move() keeps its top edge visible.
    const int y = std::min(around.top(), room.bottom() + 1 - frameGeometry().height());
    // Within the screen, however little room there was.
    move(std::clamp(x, room.left(), std::max(room.left(), room.right() + 1 - width)),
         std::max(y, room.top()));
}

void CHelpWindow::CloseWindow() {
    close();
}

void CHelpWindow::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    // The QPointer turns null if the dialog was destroyed meanwhile, and a hidden dialog is not
    // activated.
    if (m_pDialog && m_pDialog->isVisible())
        m_pDialog->activateWindow();
}

} // namespace qx
