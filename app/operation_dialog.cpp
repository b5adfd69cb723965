/*
 * Lets the user choose how the configurations of an operation run come about: drawn by a
 * probability, drawn by an open count, or given in a file. The constructor copies a request into
 * the widgets, UpdateEnabled keeps the inputs and the OK button in step with the chosen radio
 * button and the file names, and Request builds a new request from what the widgets hold. The
 * request passed in is only read, so a caller has to fetch the result through Request.
 */
#include "app/operation_dialog.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/strings.h"
#include "support/limits.h"

namespace qx {

namespace {

constexpr int kMostConfigurations = 10000000;

} // namespace

// With probabilistic true, OK stays disabled until a discharges file is named; otherwise that
// field may stay empty and its placeholder tells what then applies.
COperationDlg::COperationDlg(const OperationRequest& request, bool probabilistic, QWidget* parent)
    : QDialog(parent), m_bProbabilistic(probabilistic) {
    setObjectName(QStringLiteral("COperationDlg"));
    setWindowTitle(ShellText(IDS_OPERATION_DIALOG));
    const operation::ConfigurationPlan& plan = request.plan;
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    // The three radio buttons share the dialog as parent, which is what makes Qt treat them as one
    // exclusive group.
    m_pByProbability = new QRadioButton(ShellText(IDS_OPERATION_PROBABILITY), this);
    m_pProbability = new QDoubleSpinBox(this);
    m_pProbability->setRange(0, 1);
    // Set before the value, because the spin box rounds to its decimals, two by default: 0.125
    // would lose its last digit. A request with 0.1234 comes back as 0.123.
    m_pProbability->setDecimals(3);
    m_pProbability->setSingleStep(0.05);
    m_pProbability->setValue(plan.probability);
    form->addRow(m_pByProbability, m_pProbability);

    m_pByCount = new QRadioButton(ShellText(IDS_OPERATION_COUNT), this);
    m_pCount = new QSpinBox(this);
    m_pCount->setRange(0, limits::kPipes);
    m_pCount->setValue(plan.openCount);
    form->addRow(m_pByCount, m_pCount);

    m_pFromFile = new QRadioButton(ShellText(IDS_OPERATION_FILE), this);
    // FileRow assigns m_pConfigurationsFile, so the text can be filled in only after this call.
    form->addRow(m_pFromFile, FileRow(m_pConfigurationsFile, QString()));
    m_pConfigurationsFile->setText(QString::fromStdString(request.configurationsFile));

    m_pConfigurations = new QSpinBox(this);
    // The range precedes the value: a new QSpinBox ends at 99 and would cut a count of 1000 down
    // to that.
    m_pConfigurations->setRange(1, kMostConfigurations);
    m_pConfigurations->setValue(static_cast<int>(plan.count));
    m_pConfigurations->setObjectName(QStringLiteral("configurations"));
    form->addRow(ShellText(IDS_OPERATION_CONFIGURATIONS), m_pConfigurations);
    m_pSeed = new QLineEdit(QString::number(plan.seed), this);
    // Fifteen digits at most keep a typed seed well inside 64 bits, so the conversion in Request
    // cannot overflow.
    m_pSeed->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,15}")), this));
    form->addRow(ShellText(IDS_OPERATION_SEED), m_pSeed);
    form->addRow(ShellText(IDS_OPERATION_DISCHARGES),
                 FileRow(m_pDischargesFile,
                         probabilistic ? QString() : ShellText(IDS_OPERATION_STUDY_DEMANDS)));
    m_pDischargesFile->setText(QString::fromStdString(request.dischargesFile));
    m_pDischargesFile->setObjectName(QStringLiteral("discharges"));

    (plan.draw == operation::Draw::OpenCount ? m_pByCount
     : plan.draw == operation::Draw::Given   ? m_pFromFile
                                             : m_pByProbability)
        ->setChecked(true);
    // Connected after the initial choice is checked, so setting up triggers no updates; the call
    // at the end of the constructor sets the first state. Later, one click toggles two buttons and
    // runs UpdateEnabled twice, which does no harm as it only derives state from the widgets.
    for (QRadioButton* b : {m_pByProbability, m_pByCount, m_pFromFile})
        connect(b, &QRadioButton::toggled, this, &COperationDlg::UpdateEnabled);
    connect(m_pConfigurationsFile, &QLineEdit::textChanged, this, &COperationDlg::UpdateEnabled);
    connect(m_pDischargesFile, &QLineEdit::textChanged, this, &COperationDlg::UpdateEnabled);

    m_pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(m_pButtons, &QDialogButtonBox::accepted, this, &COperationDlg::accept);
    connect(m_pButtons, &QDialogButtonBox::rejected, this, &COperationDlg::reject);
    layout->addWidget(m_pButtons);
    UpdateEnabled();
}

// Returns the row for the form and hands the new line edit back through edit, overwriting the
// caller's pointer.
QWidget* COperationDlg::FileRow(QLineEdit*& edit, const QString& placeholder) {
    auto* row = new QWidget(this);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    edit = new QLineEdit(row);
    edit->setPlaceholderText(placeholder);
    edit->setMinimumWidth(260);
    auto* browse = new QPushButton(ShellText(IDS_OPERATION_BROWSE), row);
    QLineEdit* target = edit;
    connect(browse, &QPushButton::clicked, this, [this, target] {
        // Cancelling gives an empty path and leaves the old text; a chosen path goes through
        // textChanged and so refreshes the OK button.
        const QString path = QFileDialog::getOpenFileName(this, windowTitle(), target->text());
        if (!path.isEmpty())
            target->setText(path);
    });
    h->addWidget(edit);
    h->addWidget(browse);
    return row;
}

void COperationDlg::UpdateEnabled() {
    m_pProbability->setEnabled(m_pByProbability->isChecked());
    m_pCount->setEnabled(m_pByCount->isChecked());
    m_pConfigurationsFile->setEnabled(m_pFromFile->isChecked());
    // Count and seed matter only when configurations are drawn.
    const bool drawn = !m_pFromFile->isChecked();
    m_pConfigurations->setEnabled(drawn);
    m_pSeed->setEnabled(drawn);
    // Both conditions must hold. For example, a probabilistic dialog set to "from file" needs both
    // file names, while one set to a probability needs only the discharges file. Only emptiness is
    // tested here, not whether a file exists.
    if (m_pButtons)
        m_pButtons->button(QDialogButtonBox::Ok)
            ->setEnabled((drawn || !m_pConfigurationsFile->text().isEmpty()) &&
                         (!m_bProbabilistic || !m_pDischargesFile->text().isEmpty()));
}

// Disabled fields are read too, so values of the choices not taken survive into the request;
// plan.draw tells which ones count.
OperationRequest COperationDlg::Request() const {
    OperationRequest r;
    operation::ConfigurationPlan& plan = r.plan;
    plan.draw = m_pByCount->isChecked()    ? operation::Draw::OpenCount
                : m_pFromFile->isChecked() ? operation::Draw::Given
                                           : operation::Draw::Probability;
    plan.probability = m_pProbability->value();
    plan.openCount = m_pCount->value();
    plan.count = m_pConfigurations->value();
    // An emptied seed field means the default seed, not zero.
    plan.seed = m_pSeed->text().isEmpty() ? operation::kDefaultSeed : m_pSeed->text().toULongLong();
    r.configurationsFile = m_pConfigurationsFile->text().toStdString();
    r.dischargesFile = m_pDischargesFile->text().toStdString();
    return r;
}

} // namespace qx
