// The intermediate nodes whose pressure falls short: the user ticks the ones to constrain.
#pragma once

#include "support/dialogs.h"
#include "support/support_dialog.h"

class QListWidget;

class QX_SUPPORT_API CCheckNodes : public CSupportDialog {
    Q_OBJECT
public:
    enum { IDD = 1528, IDC_NODE_LIST = 1529 };

    explicit CCheckNodes(QWidget* parent = nullptr);

    int m_bProbabilistic = 0;
    tagCheckNode* m_pNodes = nullptr; // the caller's records
    int m_nCount = 0;

protected:
    void OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    QListWidget* m_pList;
};
