// The whole task as a user does it, losing nothing: a study opened from the command line,
// demands typed into the node grid and left with Tab, a click and the OK button (never
// Enter), the check, a sizing, Save, closing and reopening: the typed demands are in the
// study, the result text is in its pane and NAME.TXT is beside the study. Then the program
// ends and the desktop's print action still finds the text.
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>

#include "study/commands.h"
#include "support/grid_dialog.h"
#include "tests/app/app_test.h"

using namespace qx;
using qx::test::AcceptTankElevation;
using qx::test::AnswerRun;
using qx::test::App;
using qx::test::Frame;
using qx::test::Screenshot;
using qx::test::TextPaneText;

namespace {

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The demands (l/s) of the nodes 8, 13 and 33 as the document read them.
std::vector<double> TypedDemands() {
    const MNodes& nodes = App().Document().m_nodes;
    std::vector<double> demands;
    for (int32_t node : {8, 13, 33}) {
        const auto it = nodes.find(node);
        demands.push_back(it == nodes.end() ? -1 : it->second.demand * 1000);
    }
    return demands;
}

} // namespace

class KeepWorkTest : public QObject {
    Q_OBJECT
private slots:
    void theWholeTaskKeepsTheDataAndTheResultText();
};

void KeepWorkTest::theWholeTaskKeepsTheDataAndTheResultText() {
    const QString root = QFileInfo(QString::fromLocal8Bit(qgetenv("TMPDIR"))).absolutePath();
    QDir().mkpath(root + QStringLiteral("/keep"));
    const QString study = root + QStringLiteral("/keep/farm.qx");
    const QString text = root + QStringLiteral("/keep/farm.TXT");
    QVERIFY(QFile::copy(QStringLiteral(QX_EXAMPLES "/small-cumulative.qx"), study));
    QFile::setPermissions(study, QFile::ReadOwner | QFile::WriteOwner);
    CQxDoc& doc = App().Document();

    // Opened from the command line: checked at once.
    const auto opened = AnswerRun(QStringLiteral("keep-01-check"));
    QVERIFY(App().InitInstance(CCommandLineInfo::Parse({QStringLiteral("qx"), study})));
    QTRY_VERIFY(opened->done);
    QTRY_VERIFY(doc.m_bDataOK);

    // Three demands typed, none of them finished with Enter: the grid lists the nodes by
    // number (8, 13, 14, 21, 22, 26, 32, 33).
    test::OnModalDialog([](QWidget* w) {
        auto* grid = qobject_cast<CGridDialog*>(w);
        QVERIFY(grid);
        QVERIFY(QTest::qWaitForWindowActive(grid));
        QCOMPARE(grid->RowLabel(0)->text(), QStringLiteral("8"));
        QCOMPARE(grid->RowLabel(7)->text(), QStringLiteral("33"));
        QTest::mouseClick(grid->Cell(0, 0), Qt::LeftButton);
        QTest::keyClicks(grid->Cell(0, 0), QStringLiteral("1.5"));
        QTest::keyClick(grid->Cell(0, 0), Qt::Key_Tab); // on to its minimum pressure
        QVERIFY(grid->Cell(0, 1)->hasFocus());
        QTest::mouseClick(grid->Cell(1, 0), Qt::LeftButton);
        QTest::keyClicks(grid->Cell(1, 0), QStringLiteral("3.1"));
        QTest::mouseClick(grid->Cell(7, 0), Qt::LeftButton); // leaves 3.1 by a click
        QTest::keyClicks(grid->Cell(7, 0), QStringLiteral("3.5"));
        Screenshot(grid, QStringLiteral("keep-02-typed-not-entered"));
        QTest::mouseClick(grid->Control(CSupportDialog::IDOK), Qt::LeftButton);
    });
    Frame().Action(cmd::ID_NODES)->trigger();
    QCOMPARE(TypedDemands(), (std::vector<double>{1.5, 3.1, 3.5}));
    QVERIFY(doc.IsModified());
    QVERIFY(!doc.m_bDataOK);

    // Checked and sized.
    const auto check = AnswerRun(QStringLiteral("keep-03-check"));
    Frame().Action(cmd::ID_CHECK_NETWORK)->trigger();
    QVERIFY(check->done);
    QVERIFY(doc.m_bDataOK);
    const auto elevation = AcceptTankElevation(QStringLiteral("keep-04-tank"));
    const auto sizing = AnswerRun(QStringLiteral("keep-05-sizing"));
    Frame().Action(cmd::ID_SIZING)->trigger();
    QVERIFY(sizing->done);
    QVERIFY(!elevation->isEmpty());
    const QString report = TextPaneText();
    QVERIFY(report.contains(QStringLiteral("farm.qx")));

    // Saved: the text goes beside the study.
    Frame().Action(cmd::ID_FILE_SAVE)->trigger();
    QVERIFY(!doc.IsModified());
    const QByteArray saved = ReadFile(text);
    QVERIFY(saved.size() > 1000);

    // Closed (a new study, its question cancelled) and reopened from the recent files.
    auto asked = std::make_shared<bool>(false);
    test::OnModalDialog([asked](QWidget* w) {
        *asked = true;
        static_cast<CSupportDialog*>(w)->OnCancel();
    });
    Frame().Action(cmd::ID_FILE_NEW)->trigger();
    QTRY_VERIFY(*asked);
    QVERIFY(TextPaneText().isEmpty());
    QCOMPARE(ReadFile(text), saved);
    const auto reopened = AnswerRun(QStringLiteral("keep-06-reopened-check"));
    Frame().Action(cmd::ID_FILE_MRU_FIRST)->trigger();
    QTRY_VERIFY(reopened->done);
    QTRY_VERIFY(doc.m_bDataOK);

    // What was typed, what was computed, and the text beside the study.
    QCOMPARE(TypedDemands(), (std::vector<double>{1.5, 3.1, 3.5}));
    QCOMPARE(TextPaneText(), report);
    Frame().UpdateCommandUI();
    QVERIFY(Frame().Action(cmd::ID_FILE_PRINT)->isEnabled());
    QCOMPARE(ReadFile(text), saved);
    Screenshot(&Frame(), QStringLiteral("keep-07-reopened"));

    // File > Exit: the text stays, and the desktop's print action prints it.
    Frame().Action(cmd::ID_APP_EXIT)->trigger();
    QTRY_VERIFY(!Frame().isVisible());
    QCOMPARE(ReadFile(text), saved);
    QProcess print;
    print.start(QStringLiteral(QX_PROGRAM),
                {QStringLiteral("--print"), study, QStringLiteral("--pdf"),
                 root + QStringLiteral("/keep/farm.pdf")});
    QVERIFY(print.waitForFinished(120000));
    QVERIFY2(print.exitCode() == 0, print.readAllStandardError().constData());
    QVERIFY(ReadFile(root + QStringLiteral("/keep/farm.pdf")).startsWith("%PDF-"));
    QCOMPARE(ReadFile(text), saved);
}

int main(int argc, char** argv) {
    qx::test::PrivateEnvironment();
    CQxApp app(argc, argv);
    KeepWorkTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "keep_work_test.moc"
