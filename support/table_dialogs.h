// The grid dialogs of the five tables and of the pressure classes.
#pragma once

#include <QApplication>

#include "support/grid_dialog.h"

class QX_SUPPORT_API CTubesDlg : public CGridDialog {
    Q_OBJECT
public:
    // hazenWilliams: the last column holds Hazen-Williams' C in place of the roughness.
    explicit CTubesDlg(QWidget* parent = nullptr, bool hazenWilliams = false);
};

class QX_SUPPORT_API CElemsDlg : public CGridDialog {
    Q_OBJECT
public:
    explicit CElemsDlg(QWidget* parent = nullptr);
};

class QX_SUPPORT_API CElems1Dlg : public CGridDialog {
    Q_OBJECT
public:
    explicit CElems1Dlg(QWidget* parent = nullptr);
};

class QX_SUPPORT_API CNodesDlg : public CGridDialog {
    Q_OBJECT
public:
    explicit CNodesDlg(QWidget* parent = nullptr);
};

class QX_SUPPORT_API CNodes1Dlg : public CGridDialog {
    Q_OBJECT
public:
    explicit CNodes1Dlg(QWidget* parent = nullptr);
};

// The pressure classes of the catalogue's sizes: per row the nominal size, the rating, the
// inner diameter and the cost of one class.
class QX_SUPPORT_API CClassesDlg : public CGridDialog {
    Q_OBJECT
public:
    explicit CClassesDlg(QWidget* parent = nullptr);
};

// Runs a grid dialog over parent, showing its rows' own IDs when ids is set; the dialog's
// result (GetElems and the others), 0 when there is no application to show it.
template <typename Dialog> int32_t RunGrid(QWidget* parent, const CGridDialog::RowIds& ids = {}) {
    if (!QApplication::instance())
        return 0;
    Dialog dialog(parent);
    if (ids)
        dialog.SetRowIds(ids);
    return dialog.Run();
}
