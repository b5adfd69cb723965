#include "app/epanet_commands.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "app/qx_app.h"
#include "exchange/epanet.h"
#include "text/codepage.h"

namespace qx {

namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString StartFolder(const CQxDoc& doc) {
    return doc.GetPathName().empty()
               ? QDir::homePath()
               : QFileInfo(QString::fromLocal8Bit(doc.GetPathName().c_str())).absolutePath();
}

// A file name field with its Browse button.
QLineEdit* FileField(QDialog* dialog, QFormLayout* form, const QString& label, const QString& title,
                     const QString& filter) {
    auto* row = new QHBoxLayout;
    auto* edit = new QLineEdit(dialog);
    auto* browse = new QPushButton(QStringLiteral("Browse..."), dialog);
    row->addWidget(edit);
    row->addWidget(browse);
    form->addRow(label, row);
    QObject::connect(browse, &QPushButton::clicked, dialog, [=] {
        const QString path = QFileDialog::getOpenFileName(dialog, title, edit->text(), filter);
        if (!path.isEmpty())
            edit->setText(path);
    });
    return edit;
}

} // namespace

void ImportEpanetNetwork(CQxApp& app) {
    QWidget* parent = app.MainFrame();
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("importEpanetDialog"));
    dialog.setWindowTitle(QStringLiteral("Import EPANET network"));
    auto* form = new QFormLayout(&dialog);
    QLineEdit* network =
        FileField(&dialog, form, QStringLiteral("EPANET network:"),
                  QStringLiteral("EPANET network"), QStringLiteral("EPANET networks (*.inp)"));
    QLineEdit* catalogue =
        FileField(&dialog, form, QStringLiteral("Diameter catalogue (CSV):"),
                  QStringLiteral("Diameter catalogue"), QStringLiteral("CSV files (*.csv)"));
    catalogue->setPlaceholderText(QStringLiteral("none: enter the diameters later"));
    auto* pressure = new QDoubleSpinBox(&dialog);
    pressure->setRange(0, 1000);
    pressure->setDecimals(2);
    pressure->setSuffix(QStringLiteral(" m"));
    pressure->setValue(25);
    pressure->setToolTip(QStringLiteral(
        "Added to each node's ground elevation when the network gives no required pressure"));
    form->addRow(QStringLiteral("Minimum pressure above ground:"), pressure);
    auto* mode = new QComboBox(&dialog);
    mode->addItem(QStringLiteral("Cumulative: node demands"));
    mode->addItem(QStringLiteral("Probabilistic: pipe flows from the demands downstream"));
    form->addRow(QStringLiteral("Flow mode:"), mode);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted || network->text().isEmpty())
        return;
    if (!app.SaveModified())
        return;

    QFileDialog save(parent, QStringLiteral("New study"),
                     QFileInfo(network->text()).absolutePath() + QLatin1Char('/') +
                         QFileInfo(network->text()).completeBaseName() + QStringLiteral(".qx"),
                     QStringLiteral("Qx Files (*.qx)"));
    save.setAcceptMode(QFileDialog::AcceptSave);
    save.setDefaultSuffix(QStringLiteral("qx"));
    if (save.exec() != QDialog::Accepted || save.selectedFiles().isEmpty())
        return;
    const QString study = save.selectedFiles().front();

    exchange::ImportOptions options;
    options.cataloguePath = catalogue->text().toLocal8Bit().toStdString();
    options.minPressure = pressure->value();
    options.probabilistic = mode->currentIndex() == 1;
    exchange::ImportReport report;
    std::string error;
    if (!exchange::ImportStudy(network->text().toLocal8Bit().toStdString(), options,
                               study.toLocal8Bit().toStdString(), report, error)) {
        QMessageBox::warning(parent, QStringLiteral("Import EPANET network"), FromUtf8(error));
        return;
    }
    app.OpenDocumentFile(study);
    if (!report.renumbered.empty()) {
        QString list;
        for (const exchange::Renumbering& r : report.renumbered)
            list += QStringLiteral("%1 \u2192 %2\n").arg(FromUtf8(r.id)).arg(r.node);
        QMessageBox::information(parent, QStringLiteral("Import EPANET network"),
                                 QStringLiteral("Node numbers given to IDs:\n") + list);
    }
}

void ExportToEpanet(CQxApp& app) {
    QWidget* parent = app.MainFrame();
    const CQxDoc& doc = app.Document();
    double z = 0;
    if (!exchange::DesignElevation(doc, z)) {
        QMessageBox::information(parent, QStringLiteral("Export to EPANET"),
                                 QStringLiteral("The study has no sized design: run the network "
                                                "check and the sizing first."));
        return;
    }
    QFileDialog save(parent, QStringLiteral("Export to EPANET"), StartFolder(doc),
                     QStringLiteral("EPANET networks (*.inp)"));
    save.setAcceptMode(QFileDialog::AcceptSave);
    save.setDefaultSuffix(QStringLiteral("inp"));
    if (save.exec() != QDialog::Accepted || save.selectedFiles().isEmpty())
        return;
    std::string error;
    if (!exchange::ExportDesign(doc, save.selectedFiles().front().toLocal8Bit().toStdString(),
                                error))
        QMessageBox::warning(parent, QStringLiteral("Export to EPANET"), FromUtf8(error));
}

} // namespace qx
