// The operation on demand in the program: the command on the last sizing's design, asked of
// the user and run as the document runs it, the fourth picture with the plan coloured by
// reliability (the hydrants' figures under the pointer) and the scatter, the figures against
// qxbatch analyse on the same study, their going when the design changes, and screenshots
// into the build tree.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <memory>

#include "drawing/sheet.h"
#include "engine/operation/tables.h"
#include "framework/study_events.h"
#include "study/qxdoc.h"
#include "study/study_message_handler.h"
#include "tests/common/run_program.h"
#include "tests/views/silent_ui.h"
#include "text/codepage.h"
#include "views/drawing_painter.h"
#include "views/operation_view.h"

namespace {

// Answers the operation's question with the request it holds, and counts the questions.
class AnsweringUi : public qx::test::SilentUi {
public:
    int AskOperation(qx::OperationRequest& r, bool probabilistic) override {
        ++asked;
        askedProbabilistic = probabilistic;
        r = request;
        return answer;
    }
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    qx::OperationRequest request;
    int answer = 1;
    int asked = 0;
    bool askedProbabilistic = false;
    std::vector<std::string> messages;
};

// The text pane: the files it was told to show.
class ShownText : public qx::CTextViewLink {
public:
    void ShowFile(const std::string& path) override { shown.push_back(path); }
    std::vector<std::string> shown;
};

struct OpenStudy {
    explicit OpenStudy(const QString& path) {
        qx::SetStudyMessageReceiver(&messages);
        doc.SetStudyUi(&ui);
        doc.m_pTextView = &text;
        doc.m_pOperationView = &view;
        view.SetDocumentSlot(&doc.m_pOperationView);
        view.SetDocument(&doc);
        opened = doc.OnOpenDocument(path.toStdString());
        QCoreApplication::sendPostedEvents(&messages);
        view.resize(900, 620);
        view.show();
    }
    ~OpenStudy() {
        view.SetDocument(nullptr);
        doc.m_strPathName.clear();
        doc.DeleteContents();
        qx::SetStudyMessageReceiver(nullptr);
    }
    bool Enabled() const {
        qx::CCmdUI state{qx::cmd::ID_OPERATION};
        doc.OnUpdateCommand(state);
        return state.m_bEnabled;
    }

    AnsweringUi ui;
    ShownText text;
    qx::CStudyMessageHandler messages;
    qx::CQxDoc doc;
    qx::COperationView view;
    bool opened = false;
};

QString Screenshot(const char* name) {
    QDir().mkpath(QStringLiteral(QX_VIEW_OUTPUT "/screenshots"));
    return QStringLiteral(QX_VIEW_OUTPUT "/screenshots/") + QString::fromLatin1(name);
}

std::string ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

} // namespace

class OperationViewTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void theCommandRunsOnTheDesignAndThePictureShowsIt();
    void aRefusedRequestLeavesNoFigures();

private:
    // Whether a label of some sheet reads text.
    static bool SheetSays(const qx::drawing::Sheets& sheets, const char* text) {
        for (const qx::drawing::Scene& page : sheets.pages)
            for (const qx::drawing::Item& item : page.items)
                if (const auto* l = std::get_if<qx::drawing::Label>(&item); l && l->text == text)
                    return true;
        return false;
    }
    // The first sheet beside the screenshots, to be looked at.
    static void SaveSheet(const qx::drawing::Sheets& sheets, const char* name) {
        const qx::drawing::Scene& page = sheets.pages.front();
        QImage image(static_cast<int>(page.width), static_cast<int>(page.height),
                     QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        qx::PaintScene(painter, page);
        painter.end();
        QVERIFY(image.save(Screenshot(name)));
    }
    QString Copy(const char* name) {
        const QString copy = m_dir.filePath(QString::fromLatin1(name));
        QFile::remove(copy);
        QFile::copy(QStringLiteral(QX_EXAMPLES "/") + QString::fromLatin1(name), copy);
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        return copy;
    }
    QTemporaryDir m_dir;
};

void OperationViewTest::theCommandRunsOnTheDesignAndThePictureShowsIt() {
    const QString path = Copy("small-probabilistic.qx");
    OpenStudy s(path);
    QVERIFY(s.opened && s.doc.m_bDataOK);
    QVERIFY(!s.Enabled()); // no design yet
    QVERIFY(!s.view.Operation());
    // At an elevation to the millimetre, which the console reads back exactly.
    const double z = std::ceil(s.doc.DefaultTankElevation() * 1000) / 1000;
    QCOMPARE(s.doc.SizeNetwork(z), 1);
    QVERIFY(s.Enabled());

    s.ui.request.plan.draw = qx::operation::Draw::Probability;
    s.ui.request.plan.probability = 0.7;
    s.ui.request.plan.count = 300;
    s.ui.request.plan.seed = 5;
    s.ui.request.dischargesFile = QX_EXAMPLES "/hydrants.csv";
    QVERIFY(s.doc.OnCommand(qx::cmd::ID_OPERATION));
    QCOMPARE(s.ui.asked, 1);
    QVERIFY(s.ui.askedProbabilistic);
    const qx::operation::Result* result = s.doc.CurrentOperation();
    QVERIFY(result);
    QCOMPARE(result->analysis.configurations.size(), size_t(300));
    QVERIFY(s.view.Operation());

    // The same figures as the console's, to the byte.
    const std::string csv = m_dir.filePath(QStringLiteral("h.csv")).toStdString();
    const qx::test::ProgramOutput o = qx::test::RunProgram(
        std::string(QXBATCH) + " analyse '" + path.toStdString() + "' --elevation " +
        std::to_string(z) + " --operating-probability 0.7 --configurations 300 --seed 5 " +
        "--discharges '" QX_EXAMPLES "/hydrants.csv' --hydrants '" + csv + "'");
    QCOMPARE(o.status, 0);
    QCOMPARE(qx::operation::HydrantsCsv(result->network, result->analysis),
             ReadAll(QString::fromStdString(csv)));

    // The text pane: the report, and the hydrants' table under it.
    const std::string shown = ReadAll(QString::fromStdString(s.text.shown.back()));
    const std::string report = ReadAll(QString::fromStdString(s.doc.m_strResultsFile));
    QVERIFY(s.text.shown.back() != s.doc.m_strResultsFile);
    QVERIFY(!report.empty());
    QCOMPARE(shown.substr(0, report.size()), report);
    QCOMPARE(shown.substr(report.size()), qx::operation::HydrantsReport(*result));
    QVERIFY(shown.find(qx::Utf8ToCp1253("ΛΕΙΤΟΥΡΓΙΑ ΚΑΤΑ ΤΗ ΖΗΤΗΣΗ")) != std::string::npos);
    QVERIFY(shown.find("\r\n     16        1.50      ") != std::string::npos);

    // The plan coloured by reliability: every hydrant's figures under the pointer.
    QVERIFY(s.view.HasPicture());
    QApplication::processEvents();
    QVERIFY(s.view.grab().save(Screenshot("operation-plan.png")));
    bool hydrantNoted = false;
    for (const qx::drawing::Item& item : s.view.CurrentScene().items)
        if (const auto* m = std::get_if<qx::drawing::Mark>(&item); m && m->id == "node-16") {
            const QString note = s.view.NoteAt(QPointF(m->at.x, m->at.y));
            hydrantNoted = note.contains(QStringLiteral("Υδροστόμιο 1.50 l/s"));
            QVERIFY2(hydrantNoted, qPrintable(note));
        }
    QVERIFY(hydrantNoted);
    // Printed as the plan's sheets with the reliability's legend; to CAD as the plan.
    QVERIFY(!s.view.CurrentSheets().pages.empty());
    QVERIFY(SheetSays(s.view.CurrentSheets(), "Αξιοπιστία υδροστομίων"));
    SaveSheet(s.view.CurrentSheets(), "operation-plan-sheet.png");
    QVERIFY(s.view.IsCommandEnabled(qx::cmd::ID_FILE_EXPORT_DXF));
    QVERIFY(s.view.ExportDxf(m_dir.filePath(QStringLiteral("operation.dxf"))));
    // The scatter, and back: one sheet without a scale, and nothing for CAD.
    QVERIFY(s.view.RunCommand(qx::cmd::ID_OPERATION_SCATTER));
    QVERIFY(s.view.ScatterShown());
    QCOMPARE(QString::fromStdString(s.view.CurrentDrawing().title),
             QStringLiteral("ΛΕΙΤΟΥΡΓΙΑ ΚΑΤΑ ΤΗ ΖΗΤΗΣΗ"));
    QCOMPARE(s.view.CurrentSheets().pages.size(), size_t(1));
    SaveSheet(s.view.CurrentSheets(), "operation-scatter-sheet.png");
    QVERIFY(SheetSays(s.view.CurrentSheets(), "Παροχή δεξαμενής (l/s)"));
    QVERIFY(SheetSays(s.view.CurrentSheets(), "χωρίς κλίμακα"));
    QVERIFY(!s.view.IsCommandEnabled(qx::cmd::ID_FILE_EXPORT_DXF));
    QVERIFY(!s.view.ExportDxf(m_dir.filePath(QStringLiteral("scatter.dxf"))));
    QApplication::processEvents();
    QVERIFY(s.view.grab().save(Screenshot("operation-scatter.png")));
    QVERIFY(s.view.RunCommand(qx::cmd::ID_OPERATION_SCATTER));
    QVERIFY(!s.view.ScatterShown());

    // Another design: the figures go with the one they read.
    QCOMPARE(s.doc.SizeNetwork(z + 1), 1);
    QVERIFY(!s.doc.CurrentOperation());
    QVERIFY(!s.view.Operation());
}

void OperationViewTest::aRefusedRequestLeavesNoFigures() {
    OpenStudy s(Copy("small-probabilistic.qx"));
    QCOMPARE(s.doc.SizeNetwork(s.doc.DefaultTankElevation()), 1);
    // A probabilistic study without discharges: said why, nothing run.
    s.ui.request = qx::OperationRequest();
    QVERIFY(s.doc.OnCommand(qx::cmd::ID_OPERATION));
    QCOMPARE(s.ui.messages.size(), size_t(1));
    QVERIFY(!s.doc.CurrentOperation());
    // Cancelled: nothing either.
    s.ui.answer = 0;
    s.ui.request.dischargesFile = QX_EXAMPLES "/hydrants.csv";
    QVERIFY(s.doc.OnCommand(qx::cmd::ID_OPERATION));
    QVERIFY(!s.doc.CurrentOperation());
}

QTEST_MAIN(OperationViewTest)
#include "operation_view_test.moc"
