/*
 * Edits viscosity, loss increase and minimum length in editable combo boxes and, in one variant,
 * the friction law as well. Both entry points go through EditGeneralData, where a null frictionLaw
 * selects the dialog without the law box. The values travel from the caller's pointers into the
 * dialog's members, through DoDataExchange to the controls and back, and reach the caller again
 * only on OK.
 */
#include "support/general_data_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "support/dialog_entries.h"
#include "support/strings.h"
#include "support/widget_text.h"

using namespace qx::support;

CGData::CGData(QWidget* parent, bool withLaw) : CSupportDialog(IDD, parent) {
    setWindowTitle(Text(IDT_GEN_DATA_CAPTION));
    struct Field {
        int id;
        int labelId;
        QStringList entries;
    };
    // The entries are suggestions, not the permitted set: a viscosity of 0.012 can be typed, and
    // the limits in DoDataExchange decide whether it is accepted.
    const Field fields[] = {
        {IDC_VISCOSITY,
         IDT_VISCOSITY_LABEL,
         {QStringLiteral("0.0131"), QStringLiteral("0.0101"), QStringLiteral("0.0083")}},
        {IDC_LOSS_INCREASE,
         IDT_LOSS_INCREASE_LABEL,
         {QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("15"),
          QStringLiteral("20"), QStringLiteral("25"), QStringLiteral("30")}},
        {IDC_MIN_LENGTH, IDT_MIN_LENGTH_LABEL, {}},
    };
    auto* grid = new QGridLayout;
    int row = 0;
    for (const Field& field : fields) {
        auto* combo = new QComboBox(this);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        // With Qt's default inline completion, typing 1 as the loss increase could turn into 10.
        combo->setCompleter(nullptr); // typed text stays as typed
        if (field.id == IDC_MIN_LENGTH) {
            // Offers the whole metres of the range that DoDataExchange checks, 0 to 10, so a
            // changed limit has to be changed here too.
            for (int metres = 0; metres <= 10; ++metres)
                combo->addItem(QString::number(metres));
        } else {
            combo->addItems(field.entries);
        }
        RegisterControl(field.id, combo);
        grid->addWidget(new QLabel(Text(field.labelId), this), row, 0);
        grid->addWidget(combo, row, 1);
        ++row;
    }
    if (withLaw) {
        auto* law = new QComboBox(this);
        // The order matters: the index is stored as the law itself, 0 for Colebrook and 1 for
        // Hazen-Williams.
        law->addItem(Text(IDT_FRICTION_COLEBROOK));
        law->addItem(Text(IDT_FRICTION_HAZEN_WILLIAMS));
        RegisterControl(IDC_FRICTION_LAW, law);
        grid->addWidget(new QLabel(Text(IDT_FRICTION_LAW_LABEL), this), row, 0);
        grid->addWidget(law, row, 1);
    }
    auto* main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addStretch(1);
    main->addLayout(MakeButtonRow());
    resize(DialogUnitsX(191), DialogUnitsY(106));
}

void CGData::DoDataExchange(CDataExchange* pDX) {
    ExchangeNumberText(pDX, IDC_VISCOSITY, &m_dViscosity);
    CheckNumberRange(pDX, &m_dViscosity, 0.001, 0.03);
    ExchangeNumberText(pDX, IDC_LOSS_INCREASE, &m_dLossIncrease);
    CheckNumberRange(pDX, &m_dLossIncrease, 0, 30);
    ExchangeNumberText(pDX, IDC_MIN_LENGTH, &m_dMinLength);
    CheckNumberRange(pDX, &m_dMinLength, 0, 10);
    auto* law = qobject_cast<QComboBox*>(Control(IDC_FRICTION_LAW));
    // The law box exists only when the constructor was given withLaw. After a failed number the
    // law is skipped too, so m_nFrictionLaw keeps its earlier value.
    if (!law || pDX->Failed())
        return;
    // Loading maps every value except 1 to Colebrook: a law of 5 shows index 0, and OK then hands
    // back 0.
    if (pDX->m_bSaveAndValidate)
        m_nFrictionLaw = law->currentIndex();
    else
        law->setCurrentIndex(m_nFrictionLaw == 1 ? 1 : 0);
}

namespace {

// The dialog over the values; frictionLaw none: the dialog without the law.
int32_t EditGeneralData(QWidget* parent, double* viscosity, double* lossIncrease, double* minLength,
                        int32_t* frictionLaw) {
    // Qt aborts when a widget is created without an application object, so this test must come
    // before the dialog is built; the caller sees the same 0 as for Cancel.
    if (!QApplication::instance())
        return 0;
    CGData dialog(parent, frictionLaw != nullptr);
    dialog.m_dViscosity = *viscosity;
    dialog.m_dLossIncrease = *lossIncrease;
    dialog.m_dMinLength = *minLength;
    if (frictionLaw)
        dialog.m_nFrictionLaw = *frictionLaw;
    if (dialog.DoModal() != QDialog::Accepted)
        return 0;
    *viscosity = dialog.m_dViscosity;
    *lossIncrease = dialog.m_dLossIncrease;
    *minLength = dialog.m_dMinLength;
    if (frictionLaw)
        *frictionLaw = dialog.m_nFrictionLaw;
    return 1;
}

} // namespace

int32_t qx::support::dialogs::GetGenData(QWidget* parent, double* viscosity, double* lossIncrease,
                                         double* minLength) {
    return EditGeneralData(parent, viscosity, lossIncrease, minLength, nullptr);
}

int32_t qx::support::dialogs::GetGenDataLaw(QWidget* parent, double* viscosity,
                                            double* lossIncrease, double* minLength,
                                            int32_t* frictionLaw) {
    return EditGeneralData(parent, viscosity, lossIncrease, minLength, frictionLaw);
}
