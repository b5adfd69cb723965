/*
 * Asks for a tank height no lower than a given minimum. GetTankHeight puts both values into the
 * dialog, which rounds them to three decimals, shows the minimum and checks the entry against it.
 * The caller's height changes only when the dialog is accepted.
 */
#include "support/tank_height_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "support/dialog_entries.h"
#include "support/strings.h"
#include "support/widget_text.h"
#include "text/c_locale.h"

using namespace qx::support;

namespace {

// value as it reads when written with three decimals.
double RoundToMillimetres(double value) {
    // Goes through text, so the result is exactly what parsing the written number gives: 12.3464
    // becomes 12.346. With the minimum rounded this way, an entry of 12.346 is not refused for
    // lying 0.0004 below it.
    return qx::StrtodC(qx::FormatC("%.3f", value).c_str(), nullptr);
}

} // namespace

CGetTankHeight::CGetTankHeight(QWidget* parent)
    : CSupportDialog(IDD, parent), m_pMinimumText(new QLabel(this)) {
    setWindowTitle(Text(IDT_TANK_HEIGHT_CAPTION));
    auto* edit = new QLineEdit(this);
    RegisterControl(IDC_MINIMUM_TEXT, m_pMinimumText);
    RegisterControl(IDC_HEIGHT, edit);
    auto* main = new QVBoxLayout(this);
    main->addWidget(m_pMinimumText);
    main->addWidget(new QLabel(Text(IDT_TANK_HEIGHT_LABEL), this));
    main->addWidget(edit);
    main->addStretch(1);
    main->addLayout(MakeButtonRow());
    resize(DialogUnitsX(236), DialogUnitsY(90));
}

void CGetTankHeight::OnInitDialog() {
    // Rounding must precede the label, which is formatted from the rounded minimum.
    m_dHeight = RoundToMillimetres(m_dHeight);
    m_dMinimum = RoundToMillimetres(m_dMinimum);
    m_pMinimumText->setText(FromCodePage(qx::FormatC(TextOf(IDS_MIN_TANK_LEVEL), m_dMinimum)));
    CSupportDialog::OnInitDialog();
}

void CGetTankHeight::DoDataExchange(CDataExchange* pDX) {
    ExchangeStandardNumber(pDX, IDC_HEIGHT, &m_dHeight);
    // Follows the exchange so that the check sees the number just exchanged.
    CheckStandardRange(pDX, &m_dHeight, m_dMinimum, kHighest);
}

int32_t qx::support::dialogs::GetTankHeight(QWidget* parent, double* height, double minimum) {
    if (!QApplication::instance())
        return 0;
    CGetTankHeight dialog(parent);
    // height is read as the starting value, so it must not be null.
    dialog.m_dHeight = *height;
    dialog.m_dMinimum = minimum;
    if (dialog.DoModal() != QDialog::Accepted)
        return 0;
    *height = dialog.m_dHeight;
    return 1;
}
