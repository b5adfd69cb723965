#include "views/picture_pane.h"

#include <QTabBar>
#include <algorithm>

#include "views/view_commands.h"

namespace qx {

CPicturePane::CPicturePane(QWidget* parent) : QTabWidget(parent) {
    setObjectName(QStringLiteral("picturePane"));
    setDocumentMode(true);
    // One picture needs no tabs: it fills the pane as the graph alone did.
    setTabBarAutoHide(true);
    setUsesScrollButtons(true);
    setElideMode(Qt::ElideRight);
    // The tabs take no focus of their own: F6 goes from pane to pane, not to the tab bar.
    tabBar()->setFocusPolicy(Qt::NoFocus);
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        if (index >= 0 && static_cast<size_t>(index) < m_pictures.size())
            emit pictureShown(m_pictures[static_cast<size_t>(index)].view);
    });
}

CPicturePane::~CPicturePane() {
    // The tabs and the pictures go after this, with the widget's children: what they signal
    // then must not reach the list of pictures, which is gone by then.
    disconnect(this, nullptr, this, nullptr);
    for (const Entry& e : m_pictures)
        disconnect(e.widget, nullptr, this, nullptr);
}

bool CPicturePane::AddPicture(CQxView* view, const QString& caption, int command) {
    if (!view || !view->Widget() || Picture(command) ||
        std::any_of(m_pictures.begin(), m_pictures.end(),
                    [view](const Entry& e) { return e.view == view; }))
        return false;
    QWidget* widget = view->Widget();
    m_pictures.push_back({view, widget, command, caption});
    // A picture deleted by its owner leaves the pane (before its tab goes).
    connect(widget, &QObject::destroyed, this, [this, widget] {
        std::erase_if(m_pictures, [widget](const Entry& e) { return e.widget == widget; });
    });
    // The first tab comes to the front by itself, before the entry exists for the signal.
    const QSignalBlocker quiet(this);
    addTab(widget, caption);
    setTabToolTip(count() - 1, caption);
    UpdateCaptions();
    return true;
}

CQxView* CPicturePane::CurrentPicture() const {
    const int index = currentIndex();
    return index >= 0 && static_cast<size_t>(index) < m_pictures.size()
               ? m_pictures[static_cast<size_t>(index)].view
               : nullptr;
}

CQxView* CPicturePane::Picture(int command) const {
    for (const Entry& e : m_pictures)
        if (e.command == command)
            return e.view;
    return nullptr;
}

int CPicturePane::CommandOf(const CQxView* view) const {
    for (const Entry& e : m_pictures)
        if (e.view == view)
            return e.command;
    return 0;
}

std::vector<CQxView*> CPicturePane::Pictures() const {
    std::vector<CQxView*> views;
    for (const Entry& e : m_pictures)
        views.push_back(e.view);
    return views;
}

bool CPicturePane::ShowPicture(int command) {
    for (size_t i = 0; i < m_pictures.size(); ++i)
        if (m_pictures[i].command == command) {
            setCurrentIndex(static_cast<int>(i));
            return true;
        }
    return false;
}

void CPicturePane::SetPictureIcon(int command, const QIcon& icon) {
    for (size_t i = 0; i < m_pictures.size(); ++i)
        if (m_pictures[i].command == command)
            setTabIcon(static_cast<int>(i), icon);
    UpdateCaptions();
}

void CPicturePane::resizeEvent(QResizeEvent* event) {
    QTabWidget::resizeEvent(event);
    UpdateCaptions();
}

void CPicturePane::UpdateCaptions() {
    QTabBar* tabs = tabBar();
    bool icons = count() > 0;
    for (int i = 0; i < count(); ++i)
        icons = icons && !tabIcon(i).isNull();
    // The bar's own measure with every caption whole.
    for (size_t i = 0; i < m_pictures.size(); ++i)
        tabs->setTabText(static_cast<int>(i), m_pictures[i].caption);
    m_bCaptions = !icons || tabs->sizeHint().width() <= width();
    if (!m_bCaptions)
        for (int i = 0; i < count(); ++i)
            tabs->setTabText(i, QString());
}

} // namespace qx
