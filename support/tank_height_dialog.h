// The tank elevation of a sizing run, at least a given minimum.
#pragma once

#include "support/support_dialog.h"

class QLabel;

class QX_SUPPORT_API CGetTankHeight : public CSupportDialog {
    Q_OBJECT
public:
    enum { IDD = 1525, IDC_MINIMUM_TEXT = 1526, IDC_HEIGHT = 1527 };
    static constexpr double kHighest = 100000;

    explicit CGetTankHeight(QWidget* parent = nullptr);

    double m_dHeight = 0;
    double m_dMinimum = 0;

protected:
    void OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    QLabel* m_pMinimumText;
};
