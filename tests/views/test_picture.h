// A picture for the tests of the picture pane and of the main window: a plain view painted
// in one colour that keeps the commands it was asked to run.
#pragma once

#include <QColor>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QWidget>
#include <vector>

#include "views/strings.h"
#include "views/view_commands.h"

namespace qx::test {

class CTestPicture : public CQxViewWidget<QWidget> {
    Q_OBJECT
public:
    explicit CTestPicture(QColor colour, QWidget* parent = nullptr)
        : CQxViewWidget(parent), m_colour(colour) {
        setFocusPolicy(Qt::StrongFocus);
    }

    bool HandlesCommand(int id) const override {
        return id == cmd::ID_EDIT_COPY || IsPrintCommand(id);
    }
    bool IsCommandEnabled(int id) const override { return HandlesCommand(id); }
    int PrintPageCount(QPrinter&) override { return 1; }
    void PrintPage(QPainter& painter, QPrinter&, int) override {
        painter.fillRect(QRect(0, 0, 100, 100), m_colour);
    }
    QMenu* CreateContextMenu(QWidget* parent) override {
        return BuildContextMenu(parent, {{IDS_MENU_COPY, cmd::ID_EDIT_COPY}});
    }

    std::vector<int> commands; // what RunCommand ran, in order

signals:
    void activated();
    void commandStatesChanged();

protected:
    void RunViewCommand(int id) override { commands.push_back(id); }
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), m_colour); }
    void mousePressEvent(QMouseEvent*) override { setFocus(Qt::MouseFocusReason); }

private:
    QColor m_colour;
};

} // namespace qx::test
