/*
 * Edits fourteen numbers and a check box that says whether they are considered. GetOData copies
 * the caller's values into the dialog, runs it and copies them back only on OK. A single index
 * ties together the pointer array, m_values, kRanges, the label texts and the control IDs, so an
 * item must hold the same place in all of them.
 */
#include "support/economic_data_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "support/dialog_entries.h"
#include "support/strings.h"
#include "support/widget_text.h"

using namespace qx::support;

namespace {

struct Range {
    double minimum;
    double maximum;
};

// Entry i bounds m_values[i]. Suction level, at index 4, is the only item that may be negative.
// The two efficiencies, at 9 and 10, are fractions: 0.85 lies in the range, 85 does not.
constexpr Range kRanges[COData::kItems] = {
    {1, 100},    {1, 100}, {1, 100}, {1, 100}, {-10000, 10000}, {0, 100},       {0, 1000000},
    {1, 100000}, {0.5, 5}, {0.5, 1}, {0.5, 1}, {0.001, 100},    {10, 50000000}, {1, 100000},
};

constexpr int kFirstStationCostItem = 7; // items 8 and 9 stand under their heading

} // namespace

COData::COData(QWidget* parent)
    : CSupportDialog(IDD, parent), m_pConsider(new QCheckBox(Text(IDT_ODATA_CONSIDER), this)) {
    setWindowTitle(Text(IDT_ODATA_CAPTION));
    RegisterControl(IDC_CONSIDER, m_pConsider);
    connect(m_pConsider, &QCheckBox::clicked, this, &COData::EnableItems);

    auto* grid = new QGridLayout;
    // Counted apart from i because the heading takes a grid row of its own: item 6 stands in row
    // 6, the heading in row 7 and item 7 in row 8.
    int row = 0;
    for (int i = 0; i < kItems; ++i) {
        if (i == kFirstStationCostItem)
            grid->addWidget(new QLabel(Text(IDT_ODATA_STATION_COST_HEADING), this), row++, 0, 1, 2);
        auto* label = new QLabel(Text(IDT_ODATA_ITEM_1 + i), this);
        auto* edit = new QLineEdit(this);
        edit->setFixedWidth(DialogUnitsX(60));
        // The two ID runs touch: the edits take 1532 to 1545 and the labels start at 1546, so a
        // fifteenth item would collide with the first label unless IDC_FIRST_LABEL moves.
        RegisterControl(IDC_FIRST_LABEL + i, label);
        RegisterControl(IDC_FIRST_ITEM + i, edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        ++row;
    }
    auto* main = new QVBoxLayout(this);
    main->addWidget(m_pConsider);
    main->addLayout(grid);
    main->addStretch(1);
    main->addLayout(MakeButtonRow());
    resize(DialogUnitsX(313), DialogUnitsY(298));
}

void COData::OnInitDialog() {
    CSupportDialog::OnInitDialog();
    // Setting the check box from code does not emit clicked, so the connection made in the
    // constructor cannot set the fields' first state.
    EnableItems(m_nConsider != 0);
}

void COData::EnableItems(bool enable) {
    for (int i = 0; i < kItems; ++i) {
        Control(IDC_FIRST_ITEM + i)->setEnabled(enable);
        Control(IDC_FIRST_LABEL + i)->setEnabled(enable);
    }
}

void COData::DoDataExchange(CDataExchange* pDX) {
    if (pDX->m_bSaveAndValidate) {
        m_nConsider = m_pConsider->isChecked() ? 1 : 0;
        // With the box clear, text in the disabled fields is neither read nor checked, and
        // m_values keeps what GetOData put there. Loading has no such exit: the numbers are shown
        // even when disabled.
        if (m_nConsider == 0)
            return;
    } else {
        m_pConsider->setChecked(m_nConsider != 0);
    }
    for (int i = 0; i < kItems; ++i) {
        double* value = &m_values[static_cast<size_t>(i)];
        ExchangeStandardNumber(pDX, IDC_FIRST_ITEM + i, value);
        CheckStandardRange(pDX, value, kRanges[i].minimum, kRanges[i].maximum);
    }
}

int32_t qx::support::dialogs::GetOData(QWidget* parent, int32_t* consider, double* lifeYears,
                                       double* networkUpdateFactor, double* stationUpdateFactor,
                                       double* energyUpdateFactor, double* suctionLevel,
                                       double* stationHeadLoss, double* stationBuildingCost,
                                       double* costCoefficientA, double* costExponentB,
                                       double* pumpEfficiency, double* plantEfficiency,
                                       double* energyPrice, double* waterUse,
                                       double* irrigatedArea) {
    if (!QApplication::instance())
        return 0;
    double* const values[COData::kItems] = {
        lifeYears,     networkUpdateFactor, stationUpdateFactor, energyUpdateFactor,
        suctionLevel,  stationHeadLoss,     stationBuildingCost, costCoefficientA,
        costExponentB, pumpEfficiency,      plantEfficiency,     energyPrice,
        waterUse,      irrigatedArea};
    COData dialog(parent);
    dialog.m_nConsider = *consider;
    for (int i = 0; i < COData::kItems; ++i)
        dialog.m_values[static_cast<size_t>(i)] = *values[i];
    if (dialog.DoModal() != QDialog::Accepted)
        return 0;
    *consider = dialog.m_nConsider;
    for (int i = 0; i < COData::kItems; ++i)
        *values[i] = dialog.m_values[static_cast<size_t>(i)];
    return 1;
}
