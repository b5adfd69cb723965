/*
 * Runs a modal data-entry dialog whose values travel to and from its controls through one virtual
 * function, DoDataExchange. Initialisation makes one loading pass over it, and OK makes a saving
 * pass and closes the dialog if nothing failed. Each pass has its own CDataExchange, which carries
 * the direction, the control last looked up and a failure flag that the exchange and check
 * functions test before they act. Controls are found by id in a map, so a dialog must register
 * them before the first pass. The rest handles the shared buttons, the Enter key, font-based
 * lengths and dragging by the background.
 */
#include "support/support_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QWindow>

#include "support/alerts.h"
#include "support/bitmap_button.h"
#include "support/help.h"
#include "support/strings.h"
#include "support/widget_text.h"
#include "text/codepage.h"

using qx::ExchangeFailure;
using qx::ExchangeKind;

// --- data exchange ---------------------------------------------------------------------------

CDataExchange::CDataExchange(CSupportDialog* dialog, bool saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDialog(dialog) {}

// An unregistered id gives null, which also replaces the control remembered before, so a later
// failure cannot move the focus to a field it does not concern.
QWidget* CDataExchange::PrepareControl(int id) {
    m_pLastControl = m_pDialog->Control(id);
    return m_pLastControl;
}

// The number exchange reports its texts in the code page, while widgets take Unicode, hence the
// conversion.
void CDataExchange::Fail(const ExchangeFailure& failure) {
    Fail(qx::support::FromCodePage(failure.text), failure.icon);
}

void CDataExchange::Fail(const QString& message, qx::MessageIcon icon) {
    m_bFailed = true;
    qx::support::ShowMessage(m_pDialog, message, icon);
    // Without a known control the message has still been shown and the pass still counts as
    // failed; just the focus stays where it was.
    if (!m_pLastControl)
        return;
    m_pLastControl->setFocus(Qt::OtherFocusReason);
    // Selecting the whole text lets the user type over the rejected entry at once. A combo box
    // that is not editable has no line edit, so it merely gets the focus.
    if (auto* edit = qobject_cast<QLineEdit*>(m_pLastControl))
        edit->selectAll();
    else if (auto* combo = qobject_cast<QComboBox*>(m_pLastControl); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
}

QString ControlText(const QWidget* control) {
    if (auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    // Any other kind of widget, and a null pointer, reads as empty text, because qobject_cast
    // gives null for both.
    return {};
}

void SetControlText(QWidget* control, const QString& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(control))
        combo->setEditText(text);
}

namespace {

// Serves both number exchanges; kind selects the parsing rules and the failure texts.
void ExchangeNumber(ExchangeKind kind, CDataExchange* pDX, int id, double* value) {
    if (pDX->Failed())
        return;
    QWidget* control = pDX->PrepareControl(id);
    if (!pDX->m_bSaveAndValidate) {
        SetControlText(control, qx::support::FromCodePage(qx::ExchangeLoadText(*value)));
        return;
    }
    // The value's address goes straight to the parser, so the dialog's variable is the target of
    // the save, with no copy in between.
    ExchangeFailure failure;
    if (!qx::ExchangeSaveText(kind, qx::support::ToCodePage(ControlText(control)), value, &failure))
        pDX->Fail(failure);
}

// Looks at the value already saved, not at the control. It must directly follow the exchange of
// the same field: a failure focuses the control last prepared, so a check placed after the next
// field's exchange would send the user to the wrong field. While loading nothing is checked, so a
// stored value outside the bounds is displayed without a message.
void CheckRange(ExchangeKind kind, CDataExchange* pDX, const double* value, double minimum,
                double maximum) {
    if (pDX->Failed() || !pDX->m_bSaveAndValidate)
        return;
    ExchangeFailure failure;
    if (!qx::ExchangeCheckRange(kind, *value, minimum, maximum, &failure))
        pDX->Fail(failure);
}

} // namespace

QString CodePageWarning(const QString& text) {
    // The characters are passed and returned as UTF-8, the encoding of toStdString and
    // fromStdString; an empty result means that the text fits.
    const std::string outside = qx::OutsideCp1253(text.toStdString());
    if (outside.empty())
        return {};
    return qx::support::Text(qx::support::IDS_NOT_IN_CODE_PAGE)
        .arg(QString::fromStdString(outside));
}

void ExchangeStudyText(CDataExchange* pDX, int id, QString* text) {
    if (pDX->Failed())
        return;
    QWidget* control = pDX->PrepareControl(id);
    if (!pDX->m_bSaveAndValidate) {
        SetControlText(control, *text);
        return;
    }
    // The entry is tested before it is assigned, so on a failure the dialog's text keeps its
    // former value. Loading makes no such test.
    const QString entered = ControlText(control);
    const QString warning = CodePageWarning(entered);
    if (!warning.isEmpty()) {
        pDX->Fail(warning, qx::MessageIcon::Exclamation);
        return;
    }
    *text = entered;
}

void ExchangeNumberText(CDataExchange* pDX, int id, double* value) {
    ExchangeNumber(ExchangeKind::Own, pDX, id, value);
}

void CheckNumberRange(CDataExchange* pDX, double* value, double minimum, double maximum) {
    CheckRange(ExchangeKind::Own, pDX, value, minimum, maximum);
}

void ExchangeStandardNumber(CDataExchange* pDX, int id, double* value) {
    ExchangeNumber(ExchangeKind::Platform, pDX, id, value);
}

void CheckStandardRange(CDataExchange* pDX, double* value, double minimum, double maximum) {
    CheckRange(ExchangeKind::Platform, pDX, value, minimum, maximum);
}

// --- the dialog ------------------------------------------------------------------------------

CSupportDialog::CSupportDialog(int dialogId, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_nDialogId(dialogId) {
    // Child widgets without a cursor of their own inherit this one from the dialog.
    setCursor(qx::support::DragCursor());
}

// Made after the dialog's own controls, so that the tab order starts with those.
void CSupportDialog::CreateButtons() {
    // MakeButtonRow and InitDialog both come here. Without this test the second call would make
    // another three buttons and register them over the first.
    if (m_pOk)
        return;
    m_pOk = new CBitmapButton1(this);
    m_pCancel = new CBitmapButton1(this);
    m_pHelp = new CBitmapButton1(this);
    m_pOk->LoadBitmaps(QStringLiteral("OK"));
    m_pCancel->LoadBitmaps(QStringLiteral("Cancel"));
    m_pHelp->LoadBitmaps(QStringLiteral("Help"));
    RegisterControl(IDOK, m_pOk);
    RegisterControl(IDCANCEL, m_pCancel);
    RegisterControl(IDHELP, m_pHelp);
    // The handlers are virtual, so a click reaches the override of a derived dialog.
    connect(m_pOk, &QAbstractButton::clicked, this, [this] { OnOK(); });
    connect(m_pCancel, &QAbstractButton::clicked, this, [this] { OnCancel(); });
    connect(m_pHelp, &QAbstractButton::clicked, this, [this] { OnHelp(); });
}

CSupportDialog::~CSupportDialog() {
    // Runs however the dialog ended, so its help does not stay open after it.
    qx::support::CloseHelpWindow();
}

// The map just refers to the control and does not own it. Registering an id again replaces the
// earlier control.
void CSupportDialog::RegisterControl(int id, QWidget* control) {
    m_controls[id] = control;
}

// The row is returned without a parent, so the caller has to add it to the dialog's layout. The
// stretch comes first and takes the spare width, which pushes the buttons to the right.
QLayout* CSupportDialog::MakeButtonRow() {
    CreateButtons();
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(m_pOk);
    row->addWidget(m_pCancel);
    row->addWidget(m_pHelp);
    return row;
}

QWidget* CSupportDialog::Control(int id) const {
    // Looked up with find, since indexing the map would insert a null entry for an unknown id and
    // is not possible in a const method.
    const auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}

// Kept out of the constructor because OnInitDialog is virtual: called from there, it would not
// reach a derived dialog's version, whose controls do not exist yet.
void CSupportDialog::InitDialog() {
    if (m_bInitialised)
        return;
    // Set before the virtual call, so that a call back into InitDialog from OnInitDialog returns
    // at once.
    m_bInitialised = true;
    CreateButtons();
    OnInitDialog();
}

// Returns the result of exec, QDialog::Accepted or QDialog::Rejected. Running the same object a
// second time does not load the values again; the controls show what they last held.
int CSupportDialog::DoModal() {
    InitDialog();
    return exec();
}

// An override that wants its controls filled must call this version or UpdateData(false) itself,
// after its controls are registered.
void CSupportDialog::OnInitDialog() {
    UpdateData(false);
}

void CSupportDialog::DoDataExchange(CDataExchange*) {}

// A failed save is not undone. If the second of three fields fails, the first value has already
// been replaced and the third is left as it was, so a caller must not take the values as a whole
// after false.
bool CSupportDialog::UpdateData(bool saveAndValidate) {
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    return !dx.Failed();
}

void CSupportDialog::OnOK() {
    // When the save fails the dialog stays open, with the focus where Fail put it.
    if (UpdateData(true))
        accept();
}

void CSupportDialog::OnCancel() {
    // The base class is named on purpose: this class's own reject calls OnCancel, so an
    // unqualified call would recurse without end.
    QDialog::reject();
}

void CSupportDialog::OnHelp() {
    qx::support::ShowHelpTopic(qx::support::kDialogHelpBase + static_cast<uint32_t>(m_nDialogId));
}

void CSupportDialog::reject() {
    // Escape and the window's close button cancel like the Cancel button.
    OnCancel();
}

int DialogUnitsX(const QFont& font, int units) {
    static const QString letters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const QFontMetrics metrics(font);
    // The 52 letters' width over 26 is twice the average width; adding 1 before halving rounds to
    // the nearest pixel. A width of 390 gives 15, then 16 / 2 = 8 for an average of 7.5. With that
    // base, 50 units are 50 * 8 / 4 = 100 pixels.
    const int baseX = (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
    return units * baseX / 4;
}

int DialogUnitsY(const QFont& font, int units) {
    // Multiplying first keeps the precision until the one division, which drops the fraction: 14
    // units at a height of 17 are 238 / 8 = 29 pixels.
    return units * QFontMetrics(font).height() / 8;
}

int CSupportDialog::DialogUnitsX(int units) const {
    // The leading :: is needed because the method hides the free function of the same name.
    return ::DialogUnitsX(font(), units);
}

int CSupportDialog::DialogUnitsY(int units) const {
    return ::DialogUnitsY(font(), units);
}

void CSupportDialog::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Enter presses the push button that has the focus, else OK.
        auto* button = qobject_cast<QAbstractButton*>(focusWidget());
        // Check boxes and radio buttons are abstract buttons too, but checkable; Enter on them
        // confirms the dialog instead of switching them.
        if (button && !button->isCheckable())
            button->click();
        else
            OnOK();
        e->accept();
        return;
    }
    // Other keys go to QDialog, which turns Escape into a call of reject and so of OnCancel.
    QDialog::keyPressEvent(e);
}

// A press on the background moves the dialog as a press on its caption would.
void CSupportDialog::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        QDialog::mousePressEvent(e);
        return;
    }
    e->accept();
    // Where the window system takes over the move, no drag state is kept here. Otherwise the
    // dialog follows the mouse itself through the two handlers below.
    if (windowHandle() && windowHandle()->startSystemMove())
        return;
    m_bDragging = true;
    // The distance from the frame's corner to the grabbed point stays fixed during the drag. With
    // the frame at (420, 260) and a press at (500, 300) it is (80, 40), and a pointer at (510,
    // 305) then puts the frame at (430, 265).
    m_dragOffset = e->globalPosition().toPoint() - frameGeometry().topLeft();
}

void CSupportDialog::mouseMoveEvent(QMouseEvent* e) {
    if (!m_bDragging) {
        QDialog::mouseMoveEvent(e);
        return;
    }
    e->accept();
    move(e->globalPosition().toPoint() - m_dragOffset);
}

void CSupportDialog::mouseReleaseEvent(QMouseEvent* e) {
    // Releasing another button during a drag does not end it and is passed on to QDialog.
    if (m_bDragging && e->button() == Qt::LeftButton) {
        m_bDragging = false;
        e->accept();
        return;
    }
    QDialog::mouseReleaseEvent(e);
}

namespace qx::support {

QCursor DragCursor() {
    // Four arrows from the centre: black with a white rim, hot spot in the middle.
    QPixmap pixmap(32, 32);
    // A new pixmap's contents are undefined, so it must be cleared before drawing, or the area
    // around the arrows could show rubbish.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    // Without smoothing the one-pixel rim keeps hard edges and does not blend into
    // half-transparent pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QPolygon arrows({QPoint(16, 2),  QPoint(21, 7),  QPoint(18, 7),  QPoint(18, 14),
                           QPoint(25, 14), QPoint(25, 11), QPoint(30, 16), QPoint(25, 21),
                           QPoint(25, 18), QPoint(18, 18), QPoint(18, 25), QPoint(21, 25),
                           QPoint(16, 30), QPoint(11, 25), QPoint(14, 25), QPoint(14, 18),
                           QPoint(7, 18),  QPoint(7, 21),  QPoint(2, 16),  QPoint(7, 11),
                           QPoint(7, 14),  QPoint(14, 14), QPoint(14, 7),  QPoint(11, 7)});
    p.setPen(Qt::white);
    p.setBrush(Qt::black);
    // The outline closes itself from the last point back to the first. The pen draws the rim and
    // the brush fills the inside; the four tips lie 14 pixels from (16, 16), the hot spot.
    p.drawPolygon(arrows);
    // Painting has to be finished before the pixmap is handed to the cursor.
    p.end();
    return QCursor(pixmap, 16, 16);
}

} // namespace qx::support
