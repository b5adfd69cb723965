// The dialog of the operation on demand: what it is given comes back as given, the choices it
// enables, OK refused for a probabilistic study without a discharge file; a screenshot.
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "app/operation_dialog.h"

// Feeds a request into the dialog and reads back the request, the child widgets and the OK button,
// without running the dialog modally. One test repeats the round trip for three kinds of draw; the
// other starts without a discharge file and watches OK follow the path typed in. Widgets are found
// by their object names, so a renamed child breaks these tests.
class OperationDialogTest : public QObject {
    Q_OBJECT
private slots:
    void givenComesBack();
    void okWantsTheDischargesOfAProbabilisticStudy();
};

void OperationDialogTest::givenComesBack() {
    const qx::operation::Draw draws[] = {qx::operation::Draw::Probability,
                                         qx::operation::Draw::OpenCount,
                                         qx::operation::Draw::Given};
    // Every field is filled for each draw, so a value the chosen draw does not use must survive as
    // well.
    for (const qx::operation::Draw draw : draws) {
        qx::OperationRequest given;
        given.plan.draw = draw;
        given.plan.probability = 0.35;
        given.plan.openCount = 12;
        given.plan.count = 2500;
        // This seed needs 47 bits; passing through a 32-bit integer on the way would change it.
        given.plan.seed = 123456789012345ULL;
        given.configurationsFile = "/tmp/open.txt";
        given.dischargesFile = "/tmp/q.csv";
        qx::COperationDlg dialog(given, false, nullptr);
        const qx::OperationRequest back = dialog.Request();
        QCOMPARE(back.plan.draw, draw);
        QCOMPARE(back.plan.probability, 0.35);
        QCOMPARE(back.plan.openCount, 12);
        QCOMPARE(back.plan.count, int64_t(2500));
        QCOMPARE(back.plan.seed, 123456789012345ULL);
        QCOMPARE(back.configurationsFile, given.configurationsFile);
        QCOMPARE(back.dischargesFile, given.dischargesFile);
        // Drawn configurations take a number and a seed; a file of them does not.
        QCOMPARE(dialog.findChild<QSpinBox*>(QStringLiteral("configurations"))->isEnabled(),
                 draw != qx::operation::Draw::Given);
    }
}

void OperationDialogTest::okWantsTheDischargesOfAProbabilisticStudy() {
    qx::OperationRequest given;
    qx::COperationDlg dialog(given, true, nullptr);
    QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    // Checked straight after construction: the first state must be right before any edit signal.
    QVERIFY(!ok->isEnabled());
    QLineEdit* discharges = dialog.findChild<QLineEdit*>(QStringLiteral("discharges"));
    // setText emits textChanged but not textEdited, so the dialog must react to changes made by
    // code too.
    discharges->setText(QStringLiteral(QX_EXAMPLES "/hydrants.csv"));
    QVERIFY(ok->isEnabled());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QDir().mkpath(QStringLiteral(QX_SCREENSHOT_DIR));
    QVERIFY(dialog.grab().save(QStringLiteral(QX_SCREENSHOT_DIR "/operation-dialog.png")));
}

QTEST_MAIN(OperationDialogTest)
#include "operation_dialog_test.moc"
