#include "views/help.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include "views/strings.h"

namespace qx {

QString HelpDirectory() {
    const QByteArray forced = qgetenv("QX_HELP_DIR");
    if (!forced.isEmpty())
        return QString::fromLocal8Bit(forced);
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../share/qx/help"));
}

QString HelpTopicFile(uint32_t context) {
    QString name;
    if (context == kContentsHelpContext)
        name = QStringLiteral("index.html");
    else if (context >= kErrorHelpBase && context < kErrorHelpBase + 0x10000)
        name = QStringLiteral("error-%1.html").arg(context - kErrorHelpBase);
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
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(contents, &QAction::triggered, this, [this] { ShowTopic(kContentsHelpContext); });
    connect(back, &QAction::triggered, m_pBrowser, &QTextBrowser::backward);
    connect(forward, &QAction::triggered, m_pBrowser, &QTextBrowser::forward);
    connect(m_pBrowser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_pBrowser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    resize(720, 560);
}

CHelpWindow::~CHelpWindow() = default;

void CHelpWindow::ShowTopic(uint32_t context) {
    m_nContext = context;
    const QString file = HelpTopicFile(context);
    if (file.isEmpty()) {
        m_pBrowser->setHtml(QStringLiteral("<p>") +
                            ViewText(IDS_HELP_MISSING)
                                .arg(QStringLiteral("0x%1").arg(context, 0, 16))
                                .arg(HelpDirectory().toHtmlEscaped()) +
                            QStringLiteral("</p>"));
    } else {
        m_pBrowser->setSource(QUrl::fromLocalFile(file));
    }
    show();
    raise();
    activateWindow();
}

void CHelpWindow::CloseWindow() {
    close();
}

} // namespace qx
