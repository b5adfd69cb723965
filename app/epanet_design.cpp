#include "app/epanet_design.h"

#include <QFileInfo>
#include <QMessageBox>
#include <cmath>

#include "app/epanet_commands.h"
#include "app/qx_app.h"
#include "study/qxdoc.h"
#include "support/support.h"
#include "text/codepage.h"

namespace qx {

namespace {

const QString kTitle = QStringLiteral("Design without a study");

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

} // namespace

void DesignWithoutStudy(CQxApp& app, const QString& network,
                        const exchange::ImportOptions& options) {
    QWidget* parent = app.MainFrame();
    if (options.cataloguePath.empty()) {
        QMessageBox::warning(parent, kTitle,
                             QStringLiteral("A design needs the diameter catalogue."));
        return;
    }
    const QFileInfo source(network);
    const QString designPath =
        AskSavePath(parent, QStringLiteral("The design as an EPANET network"),
                    source.absolutePath() + QLatin1Char('/') + source.completeBaseName() +
                        QStringLiteral("-design.inp"),
                    QStringLiteral("EPANET networks (*.inp)"), QStringLiteral("inp"));
    if (designPath.isEmpty())
        return;
    const QString reportPath = ReportPath(designPath);

    // A model of its own, past the tables: the open study keeps its tables and results.
    ErrorLines errors;
    CQxDoc doc;
    doc.SetStudyUi(&app.StudyUi());
    doc.m_pErrorView = &errors;
    exchange::ImportReport read;
    std::string error;
    if (!exchange::LoadDesignNetwork(LocalPath(network), options, doc, read, error)) {
        QMessageBox::warning(parent, kTitle, ForDialog(error));
        return;
    }
    doc.NewResultsFile();
    doc.CheckNetwork(false);
    if (!doc.m_bDataOK) {
        QMessageBox::warning(parent, kTitle,
                             QStringLiteral("The network check did not pass.\n\n") + errors.Text());
        return;
    }
    double z = doc.MinimumTankElevation();
    const double lowest = z;
    if (!app.StudyUi().AskTankHeight(&z, lowest))
        return;
    if (!doc.SizeNetwork(z)) {
        QMessageBox::warning(parent, kTitle,
                             QStringLiteral("The sizing did not complete.\n\n") + errors.Text());
        return;
    }
    // The design, then the report beside it as the program writes it.
    std::string report;
    if (!exchange::ExportDesign(doc, read.coordinates, read.vertices, LocalPath(designPath),
                                error) ||
        !exchange::ReadWholeFile(doc.m_strResultsFile, report, error) ||
        !exchange::ReplaceFile(LocalPath(reportPath), report, error)) {
        QMessageBox::warning(parent, kTitle, QString::fromUtf8(error.c_str()));
        return;
    }
    QMessageBox::information(
        parent, kTitle,
        QStringLiteral("%1 pipes sized for a tank elevation of %2 m%3: %4 Euro.\n\nThe report: "
                       "%5\nThe design: %6")
            .arg(read.pipes)
            .arg(z, 0, 'f', 3)
            // The tank-elevation dialog gives the elevation to the millimetre.
            .arg(std::fabs(z - lowest) < 0.0005 ? QStringLiteral(" (the lowest feasible)")
                                                : QString())
            .arg(QString::fromStdString(Cp1253ToUtf8(Commas(doc.CurrentDesign()->cost))))
            .arg(reportPath, designPath));
}

} // namespace qx
