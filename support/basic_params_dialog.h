// The study's short description and its flow mode.
#pragma once

#include <QString>

#include "support/support_dialog.h"

class QLabel;
class QLineEdit;
class QRadioButton;

class QX_SUPPORT_API CStartMeleti : public CSupportDialog {
    Q_OBJECT
public:
    enum { IDD = 135, IDC_DESCRIPTION = 1509, IDC_CUMULATIVE = 1510, IDC_PROBABILISTIC = 1511 };
    // The longest description handed back, in characters.
    static constexpr int kMaxDescription = 79;

    explicit CStartMeleti(QWidget* parent = nullptr);

    QString m_strDescription;
    int m_nFlowMode = -1; // checked radio: -1 none, 0 cumulative, 1 probabilistic
    bool m_bEnableMode = true;

protected:
    void OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    QLineEdit* m_pDescription;
    QRadioButton* m_pCumulative;
    QRadioButton* m_pProbabilistic;
    QLabel* m_pCodePageWarning; // shown while the description holds what the file cannot
};
