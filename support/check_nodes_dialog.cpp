/*
 * Shows the caller's node records as a list of checkable lines and turns the ticks into
 * constraints. Ask lends the records to a dialog on its stack, OnInitDialog adds one list item per
 * record, and DoDataExchange walks items and records in step when saving. The records are not
 * copied, so they must stay valid until Ask returns.
 */
#include "support/check_nodes_dialog.h"

#include <QApplication>
#include <QListWidget>
#include <QVBoxLayout>

#include "support/dialog_entries.h"
#include "support/strings.h"
#include "support/widget_text.h"
#include "text/c_locale.h"
#include "text/codepage.h"
#include "text/own_ids.h"

using namespace qx::support;

CCheckNodes::CCheckNodes(QWidget* parent)
    : CSupportDialog(IDD, parent), m_pList(new QListWidget(this)) {
    setWindowTitle(Text(IDT_CHECK_NODES_CAPTION));
    m_pList->setSelectionMode(QAbstractItemView::MultiSelection);
    // List row j must stay record j, because DoDataExchange pairs the two by index alone.
    m_pList->setSortingEnabled(false);
    m_pList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pList->setUniformItemSizes(true);
    RegisterControl(IDC_NODE_LIST, m_pList);
    auto* main = new QVBoxLayout(this);
    main->addWidget(m_pList, 1);
    main->addLayout(MakeButtonRow());
    resize(DialogUnitsX(310), DialogUnitsY(143));
}

void CCheckNodes::OnInitDialog() {
    CSupportDialog::OnInitDialog();
    const char* format = TextOf(IDS_CHECK_NODE_LINE);
    for (int j = 0; j < m_nCount; ++j) {
        const tagCheckNode& node = m_pNodes[j];
        const std::string line = qx::Cp1253ToUtf8(
            qx::FormatC(format, node.node, node.computedHead, node.requiredHead, node.groundLevel));
        // The line's first number is the node's.
        const QString id = m_nodeIds ? m_nodeIds(node.node) : QString();
        // Only the number at index 0 gets the ID; later numbers in the line get an empty string.
        // Passing m_pList to the constructor appends the item and makes the list its owner.
        auto* item = new QListWidgetItem(
            QString::fromStdString(qx::WithOwnIds(
                line, [&id](size_t n, long) { return n == 0 ? id.toStdString() : std::string(); })),
            m_pList);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(node.ticked ? Qt::Checked : Qt::Unchecked);
    }
}

void CCheckNodes::DoDataExchange(CDataExchange* pDX) {
    if (!pDX->m_bSaveAndValidate)
        return;
    for (int j = 0; j < m_nCount && j < m_pList->count(); ++j) {
        if (m_pList->item(j)->checkState() != Qt::Checked)
            continue;
        m_pNodes[j].ticked = 1;
        // The table row comes from the record, not from the list: ticking a first item whose row
        // is 12 constrains row 12, not row 1.
        PutConstraint(m_pNodes[j].row, m_bProbabilistic, 1);
    }
}

int32_t CCheckNodes::Ask(QWidget* parent, int32_t probabilistic, tagCheckNode* nodes, int32_t count,
                         std::function<QString(int32_t node)> nodeIds) {
    if (!QApplication::instance())
        return 0;
    CCheckNodes dialog(parent);
    dialog.m_bProbabilistic = probabilistic;
    dialog.m_pNodes = nodes;
    // Null nodes or a negative count become 0, so both loops over the records do nothing and the
    // list stays empty.
    dialog.m_nCount = nodes ? std::max(count, 0) : 0;
    dialog.m_nodeIds = std::move(nodeIds);
    return dialog.DoModal() == QDialog::Accepted ? 1 : 0;
}

int32_t qx::support::dialogs::UserCheckNodes(QWidget* parent, int32_t probabilistic,
                                             tagCheckNode* nodes, int32_t count) {
    return CCheckNodes::Ask(parent, probabilistic, nodes, count);
}
