// The intermediate nodes whose pressure falls short: the user ticks the ones to constrain.
#pragma once

#include <QString>
#include <functional>

#include "support/dialogs.h"
#include "support/support_dialog.h"

class QListWidget;

class QX_SUPPORT_API CCheckNodes : public CSupportDialog {
    Q_OBJECT
public:
    enum { IDD = 1528, IDC_NODE_LIST = 1529 };

    explicit CCheckNodes(QWidget* parent = nullptr);

    // UserCheckNodes, with the nodes' own IDs when nodeIds is set.
    static int32_t Ask(QWidget* parent, int32_t probabilistic, tagCheckNode* nodes, int32_t count,
                       std::function<QString(int32_t node)> nodeIds = {});

    int m_bProbabilistic = 0;
    tagCheckNode* m_pNodes = nullptr; // the caller's records
    int m_nCount = 0;
    // A node's own ID, shown beside its number; empty for none. May be unset.
    std::function<QString(int32_t node)> m_nodeIds;

protected:
    void OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    QListWidget* m_pList;
};
