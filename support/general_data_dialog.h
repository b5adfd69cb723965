// General hydraulic data: viscosity, increase of the head losses, minimum pipe length, and,
// when asked for, the friction law.
#pragma once

#include "support/support_dialog.h"

class QX_SUPPORT_API CGData : public CSupportDialog {
    Q_OBJECT
public:
    enum {
        IDD = 1519,
        IDC_VISCOSITY = 1520,
        IDC_LOSS_INCREASE = 1522,
        IDC_MIN_LENGTH = 1523,
        IDC_FRICTION_LAW = 1524,
    };

    // withLaw: the friction law is one of the fields (m_nFrictionLaw).
    explicit CGData(QWidget* parent = nullptr, bool withLaw = false);

    double m_dViscosity = 0;
    double m_dLossIncrease = 0;
    double m_dMinLength = 0;
    int32_t m_nFrictionLaw = 0; // 0 Colebrook, 1 Hazen-Williams

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
