// The pumping station's economic data, considered or not.
#pragma once

#include <array>

#include "support/support_dialog.h"

class QCheckBox;

class QX_SUPPORT_API COData : public CSupportDialog {
    Q_OBJECT
public:
    enum { IDD = 1530, IDC_CONSIDER = 1531, IDC_FIRST_ITEM = 1532, IDC_FIRST_LABEL = 1546 };
    static constexpr int kItems = 14;

    explicit COData(QWidget* parent = nullptr);

    int m_nConsider = 0;
    // Life, the three update factors, suction level, station head loss, station building
    // cost, coefficient A, exponent b, pump and plant efficiency, energy price, water use,
    // irrigated area.
    std::array<double, kItems> m_values{};

protected:
    void OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void EnableItems(bool enable);

    QCheckBox* m_pConsider;
};
