/*
 * Two menu commands carry networks between EPANET files and the program. The import builds one
 * dialog, turns its fields into exchange::ImportOptions and passes them either to ImportAsStudy or
 * to DesignWithoutStudy; the ImportRun that comes back decides whether the dialog is shown again.
 * The export asks for a path and hands the open document to exchange::ExportDesign. Paths cross
 * from Qt to the exchange functions in the local 8-bit encoding, while the exchange's messages
 * come back as UTF-8, so the two conversions must not be mixed.
 */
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
#include "app/exchange_strings.h"
#include "app/qx_app.h"
#include "exchange/epanet.h"
#include "text/codepage.h"

namespace qx {

namespace {

// The length is passed along, so the text need not end at its first zero byte and an empty string
// gives an empty QString.
QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A study without a path starts in the home folder. Otherwise the file name is dropped:
// /nets/town.qx gives /nets.
QString StartFolder(const CQxDoc& doc) {
    return doc.GetPathName().empty()
               ? QDir::homePath()
               : QFileInfo(QString::fromLocal8Bit(doc.GetPathName().c_str())).absolutePath();
}

// A file name field with its Browse button.
QLineEdit* FileField(QDialog* dialog, QFormLayout* form, const QString& label, const QString& title,
                     const QString& filter) {
    // The row has no parent until addRow gives it to the form; the edit and the button belong to
    // the dialog from the start, so nothing here is deleted by hand.
    auto* row = new QHBoxLayout;
    auto* edit = new QLineEdit(dialog);
    auto* browse = new QPushButton(ExchangeDialogText(IDS_EX_BROWSE), dialog);
    row->addWidget(edit);
    row->addWidget(browse);
    form->addRow(label, row);
    // The lambda runs long after this function has returned, so it captures by value: title and
    // filter are copied although they came in as references. With the dialog as context, the
    // connection ends when the dialog does.
    QObject::connect(browse, &QPushButton::clicked, dialog, [=] {
        const QString path = QFileDialog::getOpenFileName(dialog, title, edit->text(), filter);
        // A cancelled file dialog returns an empty path, and the field then keeps what it had.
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
    // Range and decimals go before the value, because the box clamps and rounds a value as it is
    // set: with Qt's two decimals still in force, 1.285 would lose its third digit.
    box->setRange(low, high);
    box->setDecimals(decimals);
    box->setSuffix(suffix);
    // Qt shows this text in place of the number when the box stands at its minimum; an empty text
    // turns that off.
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
    // The dialog owns these widgets. The struct only points to them, so a copy reads the same
    // fields, and no copy may be used after the dialog is gone.
    QLineEdit *network, *catalogue, *demands;
    QDoubleSpinBox *pressure, *defaultDemand, *probability, *quality, *losses, *minLength;
    QComboBox *mode, *encoding, *constrain, *defaultDemandAt;

    // Reads the widgets at the moment of the call, so each run gets what the user last entered.
    exchange::ImportOptions Options() const {
        exchange::ImportOptions options;
        options.cataloguePath = LocalPath(catalogue->text());
        options.demandsPath = LocalPath(demands->text());
        options.minPressure = pressure->value();
        // The lowest value stands for "not given": at 0 the option keeps its own default, at 0.5
        // it becomes 0.5 in the field's l/s.
        if (defaultDemand->value() > defaultDemand->minimum())
            options.defaultDemand = defaultDemand->value();
        options.defaultDemandAt =
            static_cast<exchange::DefaultDemandAt>(defaultDemandAt->currentIndex());
        // The position in the list is the enumerator's value, so items may not be reordered
        // without the enum. The same holds for defaultDemandAt and encoding.
        options.constrain = static_cast<exchange::ConstrainedJunctions>(constrain->currentIndex());
        options.probabilistic = mode->currentIndex() == 1;
        // A disabled box still holds its number, so the mode is tested again here. With a
        // probability of 0.4 entered and the mode set back to cumulative, neither probability nor
        // quality is passed on.
        if (options.probabilistic && probability->value() > probability->minimum()) {
            options.operatingProbability = probability->value();
            options.quality = quality->value();
        }
        options.encoding = static_cast<exchange::InpEncoding>(encoding->currentIndex());
        // Passed as the percentage shown: 10 % goes in as 10, not 0.10.
        options.lossIncrease = losses->value();
        options.minPipeLength = minLength->value();
        return options;
    }
};

// Rows appear in the order in which they are made. The returned pointers stay valid as long as the
// dialog passed in.
ImportFields BuildImportDialog(QDialog& dialog, QFormLayout* form) {
    ImportFields f{};
    f.network = FileField(&dialog, form, ExchangeDialogText(IDS_EX_NETWORK),
                          ExchangeDialogText(IDS_EX_NETWORK_TITLE),
                          ExchangeDialogText(IDS_EX_NETWORK_FILTER));
    f.network->setObjectName(QStringLiteral("network"));
    f.catalogue = FileField(&dialog, form, ExchangeDialogText(IDS_EX_CATALOGUE),
                            ExchangeDialogText(IDS_EX_CATALOGUE_TITLE),
                            ExchangeDialogText(IDS_EX_CSV_FILTER));
    f.catalogue->setPlaceholderText(ExchangeDialogText(IDS_EX_CATALOGUE_NONE));
    f.catalogue->setObjectName(QStringLiteral("catalogue"));
    f.pressure = NumberField(&dialog, form, ExchangeDialogText(IDS_EX_PRESSURE), 0, 1000, 2, 25,
                             QStringLiteral(" m"));
    f.pressure->setToolTip(ExchangeDialogText(IDS_EX_PRESSURE_TIP));
    f.demands =
        FileField(&dialog, form, ExchangeDialogText(IDS_EX_DEMANDS),
                  ExchangeDialogText(IDS_EX_DEMANDS_TITLE), ExchangeDialogText(IDS_EX_CSV_FILTER));
    f.demands->setPlaceholderText(ExchangeDialogText(IDS_EX_DEMANDS_NONE));
    f.demands->setObjectName(QStringLiteral("demands"));
    f.defaultDemand =
        NumberField(&dialog, form, ExchangeDialogText(IDS_EX_DEFAULT_DEMAND), 0, 10000, 3, 0,
                    QStringLiteral(" l/s"), ExchangeDialogText(IDS_EX_NONE));
    f.defaultDemand->setObjectName(QStringLiteral("defaultDemand"));
    // In the order of exchange::DefaultDemandAt.
    f.defaultDemandAt = new QComboBox(&dialog);
    f.defaultDemandAt->setObjectName(QStringLiteral("defaultDemandAt"));
    f.defaultDemandAt->addItem(ExchangeDialogText(IDS_EX_AT_BRANCH_ENDS));
    f.defaultDemandAt->addItem(ExchangeDialogText(IDS_EX_AT_EVERY_JUNCTION));
    f.defaultDemandAt->setToolTip(ExchangeDialogText(IDS_EX_DEFAULT_DEMAND_AT_TIP));
    form->addRow(ExchangeDialogText(IDS_EX_DEFAULT_DEMAND_AT), f.defaultDemandAt);
    // In the order of exchange::ConstrainedJunctions.
    f.constrain = new QComboBox(&dialog);
    f.constrain->setObjectName(QStringLiteral("constrain"));
    f.constrain->addItem(ExchangeDialogText(IDS_EX_CONSTRAIN_DRAWING));
    f.constrain->addItem(ExchangeDialogText(IDS_EX_CONSTRAIN_EVERY));
    f.constrain->addItem(ExchangeDialogText(IDS_EX_CONSTRAIN_ENDS));
    f.constrain->setToolTip(ExchangeDialogText(IDS_EX_CONSTRAIN_TIP));
    form->addRow(ExchangeDialogText(IDS_EX_CONSTRAIN), f.constrain);
    f.mode = new QComboBox(&dialog);
    f.mode->addItem(ExchangeDialogText(IDS_EX_MODE_CUMULATIVE));
    f.mode->addItem(ExchangeDialogText(IDS_EX_MODE_PROBABILISTIC));
    form->addRow(ExchangeDialogText(IDS_EX_MODE), f.mode);
    // The lower end, 0, shows the "none" text and is what Options takes as no probability. The
    // arrows move by 0.05, but three decimals can be typed.
    f.probability = NumberField(&dialog, form, ExchangeDialogText(IDS_EX_PROBABILITY), 0, 1, 3, 0,
                                QString(), ExchangeDialogText(IDS_EX_PROBABILITY_NONE));
    f.probability->setSingleStep(0.05);
    f.probability->setToolTip(ExchangeDialogText(IDS_EX_PROBABILITY_TIP));
    f.quality = NumberField(&dialog, form, ExchangeDialogText(IDS_EX_QUALITY), 0, 10, 3,
                            exchange::kDefaultQuality, QString());
    f.quality->setToolTip(ExchangeDialogText(IDS_EX_QUALITY_TIP));
    // The items must follow the order of exchange::InpEncoding, since Options casts the index to
    // it.
    f.encoding = new QComboBox(&dialog);
    f.encoding->addItem(ExchangeDialogText(IDS_EX_ENCODING_EITHER));
    f.encoding->addItem(ExchangeDialogText(IDS_EX_ENCODING_UTF8));
    f.encoding->addItem(ExchangeDialogText(IDS_EX_ENCODING_GREEK));
    form->addRow(ExchangeDialogText(IDS_EX_ENCODING), f.encoding);
    f.losses = NumberField(&dialog, form, ExchangeDialogText(IDS_EX_LOSSES), 0, 30, 2, 10,
                           QStringLiteral(" %"));
    f.minLength = NumberField(&dialog, form, ExchangeDialogText(IDS_EX_MIN_LENGTH), 0, 10, 2, 2,
                              QStringLiteral(" m"));
    // Clement's flows belong to the probabilistic mode, its quality to a probability.
    auto enable = [f] {
        const bool probabilistic = f.mode->currentIndex() == 1;
        f.probability->setEnabled(probabilistic);
        // Quality needs both conditions: probabilistic mode at 0 leaves it grey, and at 0.05 it
        // opens.
        f.quality->setEnabled(probabilistic && f.probability->value() > 0);
    };
    QObject::connect(f.mode, &QComboBox::currentIndexChanged, &dialog, enable);
    QObject::connect(f.probability, &QDoubleSpinBox::valueChanged, &dialog, enable);
    // The signals report changes only, so the first state is set by hand: the mode starts at its
    // first item, which leaves both boxes disabled.
    enable();
    return f;
}

// Imports the network as a new study, named by the user, and opens it.
ImportRun ImportAsStudy(CQxApp& app, const ImportFields& fields) {
    QWidget* parent = app.MainFrame();
    // Opening the new study replaces the current one, so its changes are dealt with before
    // anything is written. A false answer counts as Done, and the import dialog stays closed.
    if (!app.SaveModified())
        return ImportRun::Done;
    const QFileInfo network(fields.network->text());
    // The proposed name keeps the network's inner dots: /nets/town.v2.inp suggests
    // /nets/town.v2.qx.
    const QString study = AskSavePath(parent, ExchangeDialogText(IDS_EX_NEW_STUDY),
                                      network.absolutePath() + QLatin1Char('/') +
                                          network.completeBaseName() + QStringLiteral(".qx"),
                                      QStringLiteral("Qx Files (*.qx)"), QStringLiteral("qx"));
    // Giving up the file name leads back to the import dialog, unlike giving up at SaveModified.
    if (study.isEmpty())
        return ImportRun::Again;

    exchange::ImportReport report;
    std::string error;
    // On failure the function returns before OpenDocumentFile, so the study that was open stays
    // open.
    if (!exchange::ImportStudy(LocalPath(fields.network->text()), fields.Options(),
                               LocalPath(study), report, error)) {
        QMessageBox::warning(parent, ExchangeDialogText(IDS_EX_IMPORT_TITLE), ForDialog(error));
        return ImportRun::Again;
    }
    app.OpenDocumentFile(study);
    QString said;
    for (const std::string& note : report.notes)
        said += FromUtf8(note) + QLatin1Char('\n');
    // The names file's content, as the console prints it, behind the message's details.
    const std::string names = exchange::NamesKeptText(report, LocalPath(study));
    // The names file is mentioned only when there are names to keep; its path is derived from the
    // study's and arrives in the local encoding, not in UTF-8.
    if (!names.empty())
        said += ExchangeDialogText(IDS_EX_NAMES_KEPT)
                    .arg(QString::fromLocal8Bit(NamesPath(LocalPath(study)).c_str()));
    // With no notes and no names the import ends without a message.
    if (said.isEmpty())
        return ImportRun::Done;
    QMessageBox box(QMessageBox::Information, ExchangeDialogText(IDS_EX_IMPORT_TITLE), said,
                    QMessageBox::Ok, parent);
    box.setDetailedText(FromUtf8(names));
    box.exec();
    return ImportRun::Done;
}

} // namespace

QString AskSavePath(QWidget* parent, const QString& title, const QString& start,
                    const QString& filter, const QString& suffix) {
    // A dialog object is used because the default suffix has to be set on it: typing "town" with
    // suffix "inp" returns a path ending in town.inp.
    QFileDialog save(parent, title, start, filter);
    save.setAcceptMode(QFileDialog::AcceptSave);
    save.setDefaultSuffix(suffix);
    // The list is tested as well, since front() needs at least one entry.
    if (save.exec() != QDialog::Accepted || save.selectedFiles().isEmpty())
        return {};
    return save.selectedFiles().front();
}

QString ForDialog(const std::string& message) {
    // The console's options by the names of the import dialog's fields, in the run's language.
    static const std::pair<const char*, ExchangeDialogTextId> kFields[] = {
        {"--min-pressure M", IDS_EX_FIELD_PRESSURE},
        {"--demands FILE", IDS_EX_FIELD_DEMANDS},
        {"--default-demand Q", IDS_EX_FIELD_DEFAULT_DEMAND},
        {"--operating-probability", IDS_EX_FIELD_PROBABILITY},
        {"--quality", IDS_EX_FIELD_QUALITY},
        {"--probabilistic", IDS_EX_FIELD_PROBABILISTIC},
        {"--catalogue FILE", IDS_EX_FIELD_CATALOGUE},
        {"--local-losses", IDS_EX_FIELD_LOSSES},
        {"--min-length", IDS_EX_FIELD_MIN_LENGTH},
        {"--constrain ends", IDS_EX_FIELD_CONSTRAIN_ENDS},
    };
    QString text = FromUtf8(message);
    // Each option is replaced wherever it occurs, but only in the exact spelling of the table:
    // "--demands" without FILE stays as it is. No option here contains another; one that did would
    // have to stand before the shorter one.
    for (const auto& [option, field] : kFields)
        text.replace(QString::fromUtf8(option), ExchangeDialogText(field));
    // The phrase to be replaced depends on the language itself, so both sides are looked up
    // instead of standing in the table.
    text.replace(ExchangeDialogText(IDS_EX_CONSOLE_DESIGN),
                 ExchangeDialogText(IDS_EX_FIELD_DESIGN));
    return text;
}

void ImportEpanetNetwork(CQxApp& app) {
    QWidget* parent = app.MainFrame();
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("importEpanetDialog"));
    dialog.setWindowTitle(ExchangeDialogText(IDS_EX_IMPORT_TITLE));
    auto* form = new QFormLayout(&dialog);
    const ImportFields fields = BuildImportDialog(dialog, form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(ExchangeDialogText(IDS_EX_IMPORT_AS_STUDY));
    // A button with ActionRole triggers neither accepted nor rejected, so it gets its own
    // connection, which closes the dialog with Design.
    QPushButton* design = buttons->addButton(ExchangeDialogText(IDS_EX_DESIGN_WITHOUT_STUDY),
                                             QDialogButtonBox::ActionRole);
    design->setObjectName(QStringLiteral("designWithoutStudy"));
    design->setToolTip(ExchangeDialogText(IDS_EX_DESIGN_TIP));
    form->addRow(buttons);
    // The values are the dialog's results: accept() gives Import, and 2 keeps Design apart from
    // Qt's 0 for rejected and 1 for accepted.
    enum Choice { Import = QDialog::Accepted, Design = 2 };
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(design, &QPushButton::clicked, &dialog, [&dialog] { dialog.done(Design); });
    // After a failed run the dialog comes back with the fields as the user left them.
    for (;;) {
        const int choice = dialog.exec();
        // An empty network field ends the command whichever button was pressed, so both runs below
        // start with some file name.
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
        // Without a sized design the command ends here, before a file name is asked for.
        QMessageBox::information(parent, ExchangeDialogText(IDS_EX_EXPORT_TITLE),
                                 ExchangeDialogText(IDS_EX_NOTHING_TO_EXPORT));
        return;
    }
    const QString path =
        AskSavePath(parent, ExchangeDialogText(IDS_EX_EXPORT_TITLE), StartFolder(doc),
                    ExchangeDialogText(IDS_EX_NETWORK_FILTER), QStringLiteral("inp"));
    if (path.isEmpty())
        return;
    std::string error;
    // Success is silent; a failure shows the exchange's own text, without the renaming that
    // ForDialog does for the import.
    if (!exchange::ExportDesign(doc, LocalPath(path), error))
        QMessageBox::warning(parent, ExchangeDialogText(IDS_EX_EXPORT_TITLE), FromUtf8(error));
}

} // namespace qx
