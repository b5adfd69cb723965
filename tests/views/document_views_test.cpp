// The study document driving the three views through its links, as in the program: a sample
// study opened and checked, a characteristic with economic data traced, the study sized.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "framework/study_events.h"
#include "study/qxdoc.h"
#include "study/study_message_handler.h"
#include "tests/dialogs/dialog_test.h"
#include "tests/views/silent_ui.h"
#include "views/error_view.h"
#include "views/graph_view.h"
#include "views/text_views.h"

using qx::test::SilentUi;
using qx::test::Utf;

class DocumentViewsTest : public QObject {
    Q_OBJECT
private slots:
    void theDocumentDrivesTheViews();
    void errorsOfAStudyReachTheErrorView();
};

void DocumentViewsTest::theDocumentDrivesTheViews() {
    QTemporaryDir dir;
    const QString study = dir.filePath(QStringLiteral("net.qx"));
    QVERIFY(QFile::copy(QStringLiteral(QX_EXAMPLES "/small-cumulative.qx"), study));
    SilentUi ui;
    qx::CErrorView errors;
    qx::CTextFileView text;
    qx::CGraphView graph;
    qx::CStudyMessageHandler messages;
    qx::SetStudyMessageReceiver(&messages);
    {
        qx::CQxDoc doc;
        doc.SetStudyUi(&ui);
        doc.m_pErrorView = &errors;
        doc.m_pTextView = &text;
        doc.m_pGraphView = &graph;
        errors.SetDocumentSlot(&doc.m_pErrorView);
        text.SetDocumentSlot(&doc.m_pTextView);
        graph.SetDocumentSlot(&doc.m_pGraphView);
        QVERIFY(doc.OnOpenDocument(study.toStdString()));
        QCoreApplication::sendPostedEvents(&messages);
        QVERIFY(doc.m_bDataOK);
        QVERIFY(errors.IsEmpty());

        doc.m_bEconomic = 1;
        QCOMPARE(doc.RunCharacteristic(doc.MinimumTankElevation()), 1);
        doc.ShowResults();
        // The graphs hold the document's points, both graphs drawn.
        QCOMPARE(graph.Points().size(), doc.m_characteristic.size());
        QVERIFY(graph.Points().size() > 2);
        QVERIFY(graph.HasGraph(qx::CGraphView::CostGraph));
        QVERIFY(graph.HasGraph(qx::CGraphView::PresentWorthGraph));
        QCOMPARE(graph.LastLayout().xmin, doc.m_characteristic.front().elevation);
        // The text view shows the results file.
        QVERIFY(text.HasText());
        QVERIFY(text.Text().contains(Utf("ΧΑΡΑΚΤΗΡΙΣΤΙΚΗ")));
        graph.resize(660, 500);
        graph.ShowGraph(qx::CGraphView::PresentWorthGraph);
        QDir().mkpath(QStringLiteral(QX_VIEW_OUTPUT "/screenshots"));
        QVERIFY(graph.grab().save(
            QStringLiteral(QX_VIEW_OUTPUT "/screenshots/graph-present-worth.png")));

        // A sizing run replaces the text; its failure-free run keeps the graphs.
        QCOMPARE(doc.RunSizing(doc.DefaultTankElevation()), 1);
        doc.ShowResults();
        QVERIFY(text.Text().contains(Utf("ΔΙΑΜΕΤΡΗΣΗ")));
        // Invalidated results empty both.
        doc.InvalidateResults();
        QVERIFY(!text.HasText());
        QVERIFY(!graph.HasGraph(qx::CGraphView::CostGraph));
        doc.m_strPathName.clear(); // no result text beside the sample's copy
        doc.DeleteContents();
        // The document goes before the views: they must not clear its slots afterwards.
        errors.SetDocumentSlot(nullptr);
        text.SetDocumentSlot(nullptr);
        graph.SetDocumentSlot(nullptr);
    }
    qx::SetStudyMessageReceiver(nullptr);
}

void DocumentViewsTest::errorsOfAStudyReachTheErrorView() {
    SilentUi ui;
    qx::CErrorView errors;
    qx::CQxDoc doc;
    doc.SetStudyUi(&ui);
    doc.m_pErrorView = &errors;
    doc.ReportError(205, "\xD3\xf9\xeb\xde\xed\xe1\xf2 3");
    doc.ReportError(302, "x");
    QCOMPARE(errors.toPlainText(), Utf("205: Σωλήνας 3\n302: x\n"));
    doc.ClearErrorList();
    QVERIFY(errors.IsEmpty());
}

QX_DIALOG_TEST_MAIN(DocumentViewsTest)
#include "document_views_test.moc"
