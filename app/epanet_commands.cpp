#include "app/epanet_commands.h"

#include <QCheckBox>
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

#include "app/epanet_design.h"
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

// A number field; at its lowest value it shows none (the value is then not given).
QDoubleSpinBox* NumberField(QDialog* dialog, QFormLayout* form, const QString& label, double low,
                            double high, int decimals, double value, const QString& suffix,
                            const QString& none = {}) {
    auto* box = new QDoubleSpinBox(dialog);
    box->setRange(low, high);
    box->setDecimals(decimals);
    box->setSuffix(suffix);
    box->setSpecialValueText(none);
    box->setValue(value);
    form->addRow(label, box);
    return box;
}

std::string LocalPath(const QString& path) {
    return path.toLocal8Bit().toStdString();
}

// The fields of the import dialog.
struct ImportFields {
    QLineEdit *network, *catalogue, *demands;
    QDoubleSpinBox *pressure, *defaultDemand, *probability, *quality, *losses, *minLength;
    QComboBox *mode, *encoding, *constrain, *defaultDemandAt;

    exchange::ImportOptions Options() const {
        exchange::ImportOptions options;
        options.cataloguePath = LocalPath(catalogue->text());
        options.demandsPath = LocalPath(demands->text());
        options.minPressure = pressure->value();
        if (defaultDemand->value() > defaultDemand->minimum())
            options.defaultDemand = defaultDemand->value();
        options.defaultDemandAt =
            static_cast<exchange::DefaultDemandAt>(defaultDemandAt->currentIndex());
        options.constrain = static_cast<exchange::ConstrainedJunctions>(constrain->currentIndex());
        options.probabilistic = mode->currentIndex() == 1;
        if (options.probabilistic && probability->value() > probability->minimum()) {
            options.operatingProbability = probability->value();
            options.quality = quality->value();
        }
        options.encoding = static_cast<exchange::InpEncoding>(encoding->currentIndex());
        options.lossIncrease = losses->value();
        options.minPipeLength = minLength->value();
        return options;
    }
};

ImportFields BuildImportDialog(QDialog& dialog, QFormLayout* form) {
    ImportFields f{};
    f.network =
        FileField(&dialog, form, QStringLiteral("EPANET network:"),
                  QStringLiteral("EPANET network"), QStringLiteral("EPANET networks (*.inp)"));
    f.network->setObjectName(QStringLiteral("network"));
    f.catalogue =
        FileField(&dialog, form, QStringLiteral("Diameter catalogue (CSV):"),
                  QStringLiteral("Diameter catalogue"), QStringLiteral("CSV files (*.csv)"));
    f.catalogue->setPlaceholderText(QStringLiteral("none: enter the diameters later"));
    f.catalogue->setObjectName(QStringLiteral("catalogue"));
    f.pressure = NumberField(&dialog, form, QStringLiteral("Minimum pressure above ground:"), 0,
                             1000, 2, 25, QStringLiteral(" m"));
    f.pressure->setToolTip(QStringLiteral(
        "Added to each node's ground elevation when the network gives no required pressure"));
    f.demands = FileField(&dialog, form, QStringLiteral("Demands (CSV node_id,demand_l_s):"),
                          QStringLiteral("Demands"), QStringLiteral("CSV files (*.csv)"));
    f.demands->setPlaceholderText(QStringLiteral("none: the network's own demands"));
    f.demands->setObjectName(QStringLiteral("demands"));
    f.defaultDemand = NumberField(&dialog, form, QStringLiteral("Demand where none is given:"), 0,
                                  10000, 3, 0, QStringLiteral(" l/s"), QStringLiteral("none"));
    f.defaultDemand->setObjectName(QStringLiteral("defaultDemand"));
    // In the order of exchange::DefaultDemandAt.
    f.defaultDemandAt = new QComboBox(&dialog);
    f.defaultDemandAt->setObjectName(QStringLiteral("defaultDemandAt"));
    f.defaultDemandAt->addItem(QStringLiteral("At the branch ends (junctions of one pipe)"));
    f.defaultDemandAt->addItem(QStringLiteral("At every junction"));
    f.defaultDemandAt->setToolTip(
        QStringLiteral("The junctions without a demand of their own that take the demand above"));
    form->addRow(QStringLiteral("That demand goes:"), f.defaultDemandAt);
    // In the order of exchange::ConstrainedJunctions.
    f.constrain = new QComboBox(&dialog);
    f.constrain->setObjectName(QStringLiteral("constrain"));
    f.constrain->addItem(QStringLiteral("Every junction that draws water"));
    f.constrain->addItem(QStringLiteral("Every junction"));
    f.constrain->addItem(QStringLiteral("The network's ends alone"));
    f.constrain->setToolTip(QStringLiteral(
        "The junctions whose minimum pressure the design must serve, besides the network's "
        "ends; a junction keeps the constraint flag that an export wrote in its comment"));
    form->addRow(QStringLiteral("Minimum pressure served at:"), f.constrain);
    f.mode = new QComboBox(&dialog);
    f.mode->addItem(QStringLiteral("Cumulative: node demands"));
    f.mode->addItem(QStringLiteral("Probabilistic: pipe flows from the demands downstream"));
    form->addRow(QStringLiteral("Flow mode:"), f.mode);
    f.probability =
        NumberField(&dialog, form, QStringLiteral("Hydrants' operating probability:"), 0, 1, 3, 0,
                    QString(), QStringLiteral("none: the sums of the demands"));
    f.probability->setSingleStep(0.05);
    f.probability->setToolTip(QStringLiteral(
        "Each junction with a demand is a hydrant open with this probability; each pipe's "
        "design flow is Clement's first formula over the hydrants below it"));
    f.quality = NumberField(&dialog, form, QStringLiteral("Quality of operation U:"), 0, 10, 3,
                            exchange::kDefaultQuality, QString());
    f.quality->setToolTip(QStringLiteral("1.645 for 95 % of the time"));
    f.encoding = new QComboBox(&dialog);
    f.encoding->addItem(QStringLiteral("UTF-8, else Greek Windows (windows-1253)"));
    f.encoding->addItem(QStringLiteral("UTF-8"));
    f.encoding->addItem(QStringLiteral("Greek Windows (windows-1253)"));
    form->addRow(QStringLiteral("Encoding of the files:"), f.encoding);
    f.losses = NumberField(&dialog, form, QStringLiteral("Local losses:"), 0, 30, 2, 10,
                           QStringLiteral(" %"));
    f.minLength = NumberField(&dialog, form, QStringLiteral("Shortest pipe segment:"), 0, 10, 2, 2,
                              QStringLiteral(" m"));
    // Clement's flows belong to the probabilistic mode, its quality to a probability.
    auto enable = [f] {
        const bool probabilistic = f.mode->currentIndex() == 1;
        f.probability->setEnabled(probabilistic);
        f.quality->setEnabled(probabilistic && f.probability->value() > 0);
    };
    QObject::connect(f.mode, &QComboBox::currentIndexChanged, &dialog, enable);
    QObject::connect(f.probability, &QDoubleSpinBox::valueChanged, &dialog, enable);
    enable();
    return f;
}

// Imports the network as a new study, named by the user, and opens it.
ImportRun ImportAsStudy(CQxApp& app, const ImportFields& fields) {
    QWidget* parent = app.MainFrame();
    if (!app.SaveModified())
        return ImportRun::Done;
    const QFileInfo network(fields.network->text());
    const QString study = AskSavePath(parent, QStringLiteral("New study"),
                                      network.absolutePath() + QLatin1Char('/') +
                                          network.completeBaseName() + QStringLiteral(".qx"),
                                      QStringLiteral("Qx Files (*.qx)"), QStringLiteral("qx"));
    if (study.isEmpty())
        return ImportRun::Again;

    exchange::ImportReport report;
    std::string error;
    if (!exchange::ImportStudy(LocalPath(fields.network->text()), fields.Options(),
                               LocalPath(study), report, error)) {
        QMessageBox::warning(parent, QStringLiteral("Import EPANET network"), ForDialog(error));
        return ImportRun::Again;
    }
    app.OpenDocumentFile(study);
    QString said;
    for (const std::string& note : report.notes)
        said += FromUtf8(note) + QLatin1Char('\n');
    // The names file's content, as the console prints it, behind the message's details.
    const std::string names = exchange::NamesKeptText(report, LocalPath(study));
    if (!names.empty())
        said += QStringLiteral("The IDs, the title and the demands are kept beside the study in "
                               "%1: the plan, the profile and the export to EPANET give them "
                               "back.\n")
                    .arg(QString::fromLocal8Bit(NamesPath(LocalPath(study)).c_str()));
    if (said.isEmpty())
        return ImportRun::Done;
    QMessageBox box(QMessageBox::Information, QStringLiteral("Import EPANET network"), said,
                    QMessageBox::Ok, parent);
    box.setDetailedText(FromUtf8(names));
    box.exec();
    return ImportRun::Done;
}

} // namespace

QString AskSavePath(QWidget* parent, const QString& title, const QString& start,
                    const QString& filter, const QString& suffix) {
    QFileDialog save(parent, title, start, filter);
    save.setAcceptMode(QFileDialog::AcceptSave);
    save.setDefaultSuffix(suffix);
    if (save.exec() != QDialog::Accepted || save.selectedFiles().isEmpty())
        return {};
    return save.selectedFiles().front();
}

QString ForDialog(const std::string& message) {
    // The console's options by the names of the import dialog's fields.
    static const std::pair<const char*, const char*> kFields[] = {
        {"--min-pressure M", "the minimum pressure above ground"},
        {"--demands FILE", "a demand file"},
        {"--default-demand Q", "a demand where none is given"},
        {"--operating-probability", "the operating probability"},
        {"--quality", "the quality of operation"},
        {"--probabilistic", "the probabilistic flow mode"},
        {"--catalogue FILE", "a diameter catalogue"},
        {"--local-losses", "the local losses"},
        {"--min-length", "the shortest pipe segment"},
        {"--constrain ends", "\"Minimum pressure served at: the network's ends alone\""},
        {"qxbatch design sizes a network of any size straight from its file",
         "Design without a study sizes a network of any size straight from its file"},
    };
    QString text = FromUtf8(message);
    for (const auto& [option, field] : kFields)
        text.replace(QString::fromUtf8(option), QString::fromUtf8(field));
    return text;
}

void ImportEpanetNetwork(CQxApp& app) {
    QWidget* parent = app.MainFrame();
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("importEpanetDialog"));
    dialog.setWindowTitle(QStringLiteral("Import EPANET network"));
    auto* form = new QFormLayout(&dialog);
    const ImportFields fields = BuildImportDialog(dialog, form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Import as a study..."));
    QPushButton* design = buttons->addButton(QStringLiteral("Design without a study..."),
                                             QDialogButtonBox::ActionRole);
    design->setObjectName(QStringLiteral("designWithoutStudy"));
    design->setToolTip(QStringLiteral("Size a network of any size straight from the file: the "
                                      "report and the design as an EPANET network"));
    form->addRow(buttons);
    enum Choice { Import = QDialog::Accepted, Design = 2 };
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(design, &QPushButton::clicked, &dialog, [&dialog] { dialog.done(Design); });
    // After a failed run the dialog comes back with the fields as the user left them.
    for (;;) {
        const int choice = dialog.exec();
        if (fields.network->text().isEmpty() || (choice != Import && choice != Design))
            return;
        const ImportRun run =
            choice == Design ? DesignWithoutStudy(app, fields.network->text(), fields.Options())
                             : ImportAsStudy(app, fields);
        if (run == ImportRun::Done)
            return;
    }
}

void ExportToEpanet(CQxApp& app) {
    QWidget* parent = app.MainFrame();
    CQxDoc& doc = app.Document();
    // A reopened study's design is made again at the elevation its result text gives.
    if (!doc.SizedDesign()) {
        QMessageBox::information(parent, QStringLiteral("Export to EPANET"),
                                 QStringLiteral("The study has no sized design: run the network "
                                                "check and the sizing first."));
        return;
    }
    const QString path =
        AskSavePath(parent, QStringLiteral("Export to EPANET"), StartFolder(doc),
                    QStringLiteral("EPANET networks (*.inp)"), QStringLiteral("inp"));
    if (path.isEmpty())
        return;
    std::string error;
    if (!exchange::ExportDesign(doc, LocalPath(path), error))
        QMessageBox::warning(parent, QStringLiteral("Export to EPANET"), FromUtf8(error));
}

} // namespace qx
