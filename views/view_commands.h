// What every pane of the main window offers the frame: the commands it handles while it is
// the active view, their enabling, printing and the printer-change notice. The frame routes
// its menu, tool-bar and accelerator commands to the active view through this interface.
#pragma once

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QPoint>
#include <QString>
#include <initializer_list>

#include "study/commands.h"
#include "views/strings.h"
#include "views/view_support.h"

class QMenu;
class QPainter;
class QPrinter;
class QWidget;

namespace qx {

// The program's message after Print Setup, sent to every view.
constexpr int WM_PRINTER_CHANGED = 0x408;

// A pane of the main window. Each view is a QWidget that also implements this interface and
// emits, under the same names, the signals
//     void activated();              // it became the frame's active view (a click, focus)
//     void commandStatesChanged();   // an enabled or checked state may have changed
class CQxView {
public:
    virtual ~CQxView() = default;

    virtual QWidget* Widget() = 0;

    // Whether the view handles the command at all; when it does, whether it is enabled now
    // and whether it shows a check mark.
    virtual bool HandlesCommand(int id) const = 0;
    virtual bool IsCommandEnabled(int id) const = 0;
    virtual bool IsCommandChecked(int /*id*/) const { return false; }
    // Runs a command the view handles; the print commands go through the printing entry
    // points (views/printing.h) with the view's own window as the dialogs' parent. False when
    // the command is not handled or not enabled.
    virtual bool RunCommand(int id) = 0;

    // The frame's active view shows itself as such (the text views grey their text when
    // inactive). The views also activate themselves when they get the focus.
    virtual void SetActive(bool active) = 0;
    virtual bool IsActive() const = 0;

    // WM_PRINTER_CHANGED: the application's printer was set up anew.
    virtual void OnPrinterChanged() {}

    // Printing: the number of pages for this printer (at least 1), and one page (from 1)
    // painted on a painter that is active on the printer.
    virtual int PrintPageCount(QPrinter& printer) = 0;
    // Sets the printer up for what the view prints (a drawing sheet's paper and orientation)
    // before the print dialog, the preview or the PDF; the views of text leave it as it is.
    virtual void PreparePrinter(QPrinter& /*printer*/) {}
    virtual void PrintPage(QPainter& painter, QPrinter& printer, int page) = 0;
    // The name of what it prints (a picture's title), empty for the study itself; the print
    // job is named after the study and this (views/printing.h).
    virtual QString PrintJobName() const = 0;
};

// One entry of a view's context menu: its text, its command and whether it shows a check
// mark; kMenuSeparator stands for a separator.
struct ViewMenuItem {
    ViewStringId textId;
    int command;
    bool checkable = false;
};
constexpr ViewMenuItem kMenuSeparator{ViewStringId{}, 0};

// What the panes share around CQxView: the activation flag and its two signals, the print
// commands, and the context menu built from a table. The signals are emitted through the
// view's meta-object under the names above.
class CQxViewBase : public CQxView {
public:
    // Refuses a command the view does not handle or that is not enabled; runs the print
    // commands through views/printing.h and hands the others to RunViewCommand.
    bool RunCommand(int id) final;
    // Emits activated() when the view becomes active and commandStatesChanged() on every
    // change, after OnActivationChanged.
    void SetActive(bool active) final;
    bool IsActive() const final { return m_bActive; }
    // Empty (the study itself) unless the view names its picture.
    QString PrintJobName() const override;

    // The view's context menu, built anew each time.
    virtual QMenu* CreateContextMenu(QWidget* parent) = 0;

protected:
    // Print, direct print and Print Preview: every view handles them.
    static bool IsPrintCommand(int id);
    // Runs a command other than printing that the view handles and that is enabled now.
    virtual void RunViewCommand(int id) = 0;
    // The view shows its new activation (before the signals go out).
    virtual void OnActivationChanged() {}

    // A menu of the items, each enabled (and checked) as the command is now, each running
    // its command when chosen.
    QMenu* BuildContextMenu(QWidget* parent, std::initializer_list<ViewMenuItem> items);
    // The view becomes active and pops its context menu up at a global position.
    void PopUpContextMenu(const QPoint& globalPos);

private:
    bool m_bActive = false;
};

// A pane on a Qt widget class: it is its own Widget(), the focus activates it (and losing the
// focus to another widget of the window deactivates it), a right click pops its menu up.
template <class QtBase> class CQxViewWidget : public QtBase, public CQxViewBase {
public:
    explicit CQxViewWidget(QWidget* parent) : QtBase(parent) {}

    QWidget* Widget() override { return this; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override {
        PopUpContextMenu(event->globalPos());
    }
    void focusInEvent(QFocusEvent* event) override {
        QtBase::focusInEvent(event);
        SetActive(true);
    }
    void focusOutEvent(QFocusEvent* event) override {
        QtBase::focusOutEvent(event);
        if (!KeepsActivation(event->reason()))
            SetActive(false);
    }
};

} // namespace qx
