// The dialog of the operation on demand: how the configurations are made (each hydrant open
// with a probability, a number of hydrants open in each, or a file of configurations), how
// many and with which seed, and the hydrants' discharges (the study's node demands, or a file).
#pragma once

#include <QDialog>

#include "study/links.h"

class QDialogButtonBox;
class QDoubleSpinBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace qx {

class COperationDlg : public QDialog {
    Q_OBJECT
public:
    // probabilistic: the study has no node demands, so a discharge file is needed.
    COperationDlg(const OperationRequest& request, bool probabilistic, QWidget* parent);

    // What the dialog holds now.
    OperationRequest Request() const;

private:
    // A line for a file's path with its browse button.
    QWidget* FileRow(QLineEdit*& edit, const QString& placeholder);
    void UpdateEnabled();

    bool m_bProbabilistic;
    QRadioButton* m_pByProbability;
    QRadioButton* m_pByCount;
    QRadioButton* m_pFromFile;
    QDoubleSpinBox* m_pProbability;
    QSpinBox* m_pCount;
    QLineEdit* m_pConfigurationsFile;
    QSpinBox* m_pConfigurations;
    QLineEdit* m_pSeed;
    QLineEdit* m_pDischargesFile;
    QDialogButtonBox* m_pButtons = nullptr;
};

} // namespace qx
