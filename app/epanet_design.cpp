#include "app/epanet_design.h"

#include <QFileInfo>
#include <QMessageBox>
#include <cmath>

#include "app/epanet_commands.h"
#include "app/exchange_strings.h"
#include "app/qx_app.h"
#include "drawing/design.h"
#include "drawing/plan.h"
#include "exchange/outlets.h"
#include "study/qxdoc.h"
#include "support/limits.h"
#include "support/support.h"
#include "text/codepage.h"
#include "views/plan_view.h"
#include "views/profile_view.h"

namespace qx {

namespace {

// The title of its message boxes.
QString Title() {
    return ExchangeDialogText(IDS_EX_DESIGN_TITLE);
}

// The error lines of the design's check and sizing, shown when they fail.
class ErrorLines : public CErrorViewLink {
public:
    void AddLine(const char* text) override {
        m_text += QString::fromStdString(Cp1253ToUtf8(text)) + QLatin1Char('\n');
    }
    void Clear() override { m_text.clear(); }
    const QString& Text() const { return m_text; }

private:
    QString m_text;
};

std::string LocalPath(const QString& path) {
    return path.toLocal8Bit().toStdString();
}

// The report's place beside the design file: its extension replaced by "TXT", as a study's
// result text.
QString ReportPath(const QString& design) {
    const QFileInfo file(design);
    return file.absolutePath() + QLatin1Char('/') + file.completeBaseName() +
           QStringLiteral(".TXT");
}

// The design on the screen, for a network that a study could hold: the report in the text
// pane, the plan and the profile on their tabs. The open study's own come back with its next
// change.
void ShowDesign(CQxApp& app, const CQxDoc& design, const exchange::ImportReport& read,
                const QString& reportPath) {
    if (read.pipes > limits::kPipes)
        return;
    CQxDoc& study = app.Document();
    if (study.m_pTextView)
        study.m_pTextView->ShowFile(LocalPath(reportPath));
    drawing::NetworkDesign shown;
    std::string error;
    if (!drawing::ReadDesign(design, shown, error))
        return;
    if (auto* plan = dynamic_cast<CPlanView*>(study.m_pPlanView))
        plan->SetDesign(shown, drawing::ChooseGeometry(shown, read.coordinates, read.vertices));
    if (auto* profile = dynamic_cast<CProfileView*>(study.m_pProfileView))
        profile->SetDesign(shown);
}

} // namespace

ImportRun DesignWithoutStudy(CQxApp& app, const QString& network,
                             const exchange::ImportOptions& options) {
    QWidget* parent = app.MainFrame();
    if (options.cataloguePath.empty()) {
        QMessageBox::warning(parent, Title(), ExchangeDialogText(IDS_EX_NEEDS_CATALOGUE));
        return ImportRun::Again;
    }
    const QFileInfo source(network);
    const QString designPath =
        AskSavePath(parent, ExchangeDialogText(IDS_EX_DESIGN_FILE_TITLE),
                    source.absolutePath() + QLatin1Char('/') + source.completeBaseName() +
                        QStringLiteral("-design.inp"),
                    ExchangeDialogText(IDS_EX_NETWORK_FILTER), QStringLiteral("inp"));
    if (designPath.isEmpty())
        return ImportRun::Again;
    const QString reportPath = ReportPath(designPath);

    // A model of its own, past the tables: the open study keeps its tables and results.
    ErrorLines errors;
    CQxDoc doc;
    doc.SetStudyUi(&app.StudyUi());
    doc.m_pErrorView = &errors;
    exchange::ImportReport read;
    std::string error;
    if (!exchange::LoadDesignNetwork(LocalPath(network), options, doc, read, error)) {
        QMessageBox::warning(parent, Title(), ForDialog(error));
        return ImportRun::Again;
    }
    doc.NewResultsFile();
    doc.CheckNetwork(false);
    if (!doc.m_bDataOK) {
        QMessageBox::warning(parent, Title(),
                             ExchangeDialogText(IDS_EX_CHECK_FAILED) + errors.Text());
        return ImportRun::Again;
    }
    double z = doc.MinimumTankElevation();
    const double lowest = z;
    if (!app.StudyUi().AskTankHeight(&z, lowest))
        return ImportRun::Again;
    if (!doc.SizeNetwork(z)) {
        QMessageBox::warning(parent, Title(),
                             ExchangeDialogText(IDS_EX_SIZING_FAILED) + errors.Text());
        return ImportRun::Again;
    }
    // Every outlet served, unless the network's ends alone were asked for.
    if (options.constrain != exchange::ConstrainedJunctions::Ends) {
        const std::vector<exchange::ShortOutlet> shortOutlets = exchange::ShortOutlets(doc);
        if (!shortOutlets.empty()) {
            QMessageBox::warning(
                parent, Title(),
                ExchangeDialogText(IDS_EX_NOT_SERVED) +
                    QString::fromStdString(exchange::ShortOutletsText(shortOutlets, doc.m_names)) +
                    ExchangeDialogText(IDS_EX_NOT_SERVED_HINT));
            return ImportRun::Again;
        }
    }
    // The design, then the report beside it as the program writes it.
    std::string report;
    if (!exchange::ExportDesign(doc, read.coordinates, read.vertices, LocalPath(designPath),
                                error) ||
        !exchange::ReadWholeFile(doc.m_strResultsFile, report, error) ||
        !exchange::ReplaceFile(LocalPath(reportPath), report, error)) {
        QMessageBox::warning(parent, Title(), QString::fromUtf8(error.c_str()));
        return ImportRun::Again;
    }
    ShowDesign(app, doc, read, reportPath);
    QMessageBox::information(
        parent, Title(),
        ExchangeDialogText(IDS_EX_DESIGNED)
            .arg(read.pipes)
            .arg(z, 0, 'f', 3)
            // The tank-elevation dialog gives the elevation to the millimetre.
            .arg(std::fabs(z - lowest) < 0.0005 ? ExchangeDialogText(IDS_EX_LOWEST_FEASIBLE)
                                                : QString())
            .arg(QString::fromStdString(Cp1253ToUtf8(Commas(doc.CurrentDesign()->cost))))
            .arg(reportPath, designPath));
    return ImportRun::Done;
}

} // namespace qx
