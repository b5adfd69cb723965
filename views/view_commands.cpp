/*
 * Carries commands from keys and context menus to a view and tells its widget when the view
 * becomes active. RunCommand is the gate: it tests the command, sends printing to the shared print
 * functions and leaves the rest to RunViewCommand. Menu entries call the same gate, so a pick is
 * tested again when it is made. SetActive calls activated and commandStatesChanged by name, so the
 * widget class must declare both.
 */
#include "views/view_commands.h"

#include <QAction>
#include <QMenu>
#include <QMetaObject>

#include "views/printing.h"
#include "views/strings.h"

namespace qx {

bool CQxViewBase::IsPrintCommand(int id) {
    return id == cmd::ID_FILE_PRINT || id == cmd::ID_FILE_PRINT_DIRECT ||
           id == cmd::ID_FILE_PRINT_PREVIEW;
}

bool CQxViewBase::RunCommand(int id) {
    if (!HandlesCommand(id) || !IsCommandEnabled(id))
        return false;
    switch (id) {
    case cmd::ID_FILE_PRINT:
    case cmd::ID_FILE_PRINT_DIRECT:
        return PrintView(*this, Widget()->window(), id == cmd::ID_FILE_PRINT_DIRECT);
    case cmd::ID_FILE_PRINT_PREVIEW:
        PrintPreviewView(*this, Widget()->window());
        return true;
    default:
        RunViewCommand(id);
        return true;
    }
}

void CQxViewBase::SetActive(bool active) {
    if (active == m_bActive)
        return;
    // Set before OnActivationChanged, where the views choose their text colour from IsActive.
    m_bActive = active;
    OnActivationChanged();
    if (active)
        QMetaObject::invokeMethod(Widget(), "activated", Qt::DirectConnection);
    QMetaObject::invokeMethod(Widget(), "commandStatesChanged", Qt::DirectConnection);
}

QString CQxViewBase::PrintJobName() const {
    return QString();
}

QMenu* CQxViewBase::BuildContextMenu(QWidget* parent, std::initializer_list<ViewMenuItem> items) {
    auto* menu = new QMenu(parent);
    for (const ViewMenuItem& item : items) {
        if (item.command == kMenuSeparator.command) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(ViewText(item.textId));
        action->setEnabled(IsCommandEnabled(item.command));
        if (item.checkable) {
            action->setCheckable(true);
            action->setChecked(IsCommandChecked(item.command));
        }
        const int command = item.command;
        // With the widget as context the connection ends when the widget is destroyed, so the
        // lambda cannot run on a view that is gone.
        QObject::connect(action, &QAction::triggered, Widget(),
                         [this, command] { RunCommand(command); });
    }
    return menu;
}

void CQxViewBase::PopUpContextMenu(const QPoint& globalPos) {
    SetActive(true);
    QMenu* menu = CreateContextMenu(Widget());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPos);
}

} // namespace qx
