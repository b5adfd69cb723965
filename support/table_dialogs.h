// The grid dialogs of the five tables.
#pragma once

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
