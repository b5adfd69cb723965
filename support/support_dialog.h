// What every dialog of the library shares: controls found by their numeric id, the data
// exchange between the dialog's values and its controls, the OK, Cancel and Help buttons,
// Enter and Escape, help for the dialog's id, and dragging by the background.
#pragma once

#include <QCursor>
#include <QDialog>
#include <QPoint>
#include <QString>
#include <map>

#include "support/number_exchange.h"
#include "support/support.h"

class CBitmapButton1;
class CSupportDialog;
class QFont;

// Dialog units in pixels for a font, as dialog templates measure them: a horizontal unit is
// a quarter of the average width of the Latin letters, a vertical unit an eighth of the
// font's height.
QX_SUPPORT_API int DialogUnitsX(const QFont& font, int units);
QX_SUPPORT_API int DialogUnitsY(const QFont& font, int units);

// One pass of the data exchange: load (values to controls) or save (controls to values).
// The first failing save shows its message, puts the focus on the offending control and
// stops the pass; every later exchange of the pass does nothing.
class QX_SUPPORT_API CDataExchange {
public:
    CDataExchange(CSupportDialog* dialog, bool saveAndValidate);

    bool m_bSaveAndValidate;

    // The control with this id, remembered as the one a failure refers to.
    QWidget* PrepareControl(int id);
    bool Failed() const { return m_bFailed; }
    // Shows the failure's message and puts the focus back on the last control.
    void Fail(const qx::ExchangeFailure& failure);
    // The same with a message as a widget shows it.
    void Fail(const QString& message, qx::MessageIcon icon);

private:
    CSupportDialog* m_pDialog;
    QWidget* m_pLastControl = nullptr;
    bool m_bFailed = false;
};

// The exchange of a field whose text the study keeps in its code page (the description): the
// save direction fails, saying which characters, where the code page cannot hold them all.
QX_SUPPORT_API void ExchangeStudyText(CDataExchange* pDX, int id, QString* text);
// What such a field says while its text holds characters the code page cannot hold; empty
// when it holds none.
QX_SUPPORT_API QString CodePageWarning(const QString& text);

// The library's own exchange of a number with a control's text (strict parse, messages of
// the library) and its range check.
QX_SUPPORT_API void ExchangeNumberText(CDataExchange* pDX, int id, double* value);
QX_SUPPORT_API void CheckNumberRange(CDataExchange* pDX, double* value, double minimum,
                                     double maximum);

// The standard exchange of a number (first number of the text, standard messages) and its
// range check.
QX_SUPPORT_API void ExchangeStandardNumber(CDataExchange* pDX, int id, double* value);
QX_SUPPORT_API void CheckStandardRange(CDataExchange* pDX, double* value, double minimum,
                                       double maximum);

// The text of an edit field or editable combo box, and setting it.
QX_SUPPORT_API QString ControlText(const QWidget* control);
QX_SUPPORT_API void SetControlText(QWidget* control, const QString& text);

class QX_SUPPORT_API CSupportDialog : public QDialog {
    Q_OBJECT
public:
    // Control ids shared by every dialog.
    enum { IDOK = 1, IDCANCEL = 2, IDHELP = 9 };

    CSupportDialog(int dialogId, QWidget* parent);
    ~CSupportDialog() override;

    int DialogId() const { return m_nDialogId; }
    QWidget* Control(int id) const;

    // Initialises the dialog once (OnInitDialog), then runs it modally.
    int DoModal();
    // Initialisation without running: DoModal does it; tests call it on a shown dialog.
    void InitDialog();

    // Exchanges every value with its control; false when a save failed.
    bool UpdateData(bool saveAndValidate);

    virtual void OnOK();
    virtual void OnCancel();
    virtual void OnHelp();

    // Length in pixels of dialog units of the dialog's font.
    int DialogUnitsX(int units) const;
    int DialogUnitsY(int units) const;

    void reject() override;

protected:
    virtual void OnInitDialog();
    virtual void DoDataExchange(CDataExchange* pDX);

    void RegisterControl(int id, QWidget* control);
    // Makes the OK, Cancel and Help buttons with their images, registered as 1, 2 and 9. A
    // dialog makes them after its own controls (its tab order follows the order of making).
    void CreateButtons();
    // CreateButtons, then the three side by side, right-aligned, for the foot of a dialog.
    QLayout* MakeButtonRow();
    CBitmapButton1* OkButton() const { return m_pOk; }
    CBitmapButton1* CancelButton() const { return m_pCancel; }
    CBitmapButton1* HelpButton() const { return m_pHelp; }

    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    int m_nDialogId;
    bool m_bInitialised = false;
    std::map<int, QWidget*> m_controls;
    CBitmapButton1* m_pOk = nullptr;
    CBitmapButton1* m_pCancel = nullptr;
    CBitmapButton1* m_pHelp = nullptr;
    bool m_bDragging = false;
    QPoint m_dragOffset;
};

namespace qx::support {

// The library's cursor over the dialogs' background, where a press drags the dialog.
QX_SUPPORT_API QCursor DragCursor();

} // namespace qx::support
