// General hydraulic data: viscosity, increase of the head losses, minimum pipe length.
#pragma once

#include "support/support_dialog.h"

class QX_SUPPORT_API CGData : public CSupportDialog {
    Q_OBJECT
public:
    enum { IDD = 1519, IDC_VISCOSITY = 1520, IDC_LOSS_INCREASE = 1522, IDC_MIN_LENGTH = 1523 };

    explicit CGData(QWidget* parent = nullptr);

    double m_dViscosity = 0;
    double m_dLossIncrease = 0;
    double m_dMinLength = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
