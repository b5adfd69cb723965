// The program in each of its languages, as a user meets it: the main window with a sized
// example, its plan, a grid and a dialog, each pictured into the build tree (NAME-el.png,
// NAME-en.png) to be looked at side by side; and the language menu's entries, which keep the
// choice in the settings for the next start.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>

#include "app/command_table.h"
#include "app/epanet_commands.h"
#include "app/language_setting.h"
#include "app/qx_app.h"
#include "exchange/texts.h"
#include "study/language.h"
#include "support/grid_dialog.h"
#include "tests/app/app_test.h"
#include "views/picture_pane.h"
#include "views/plan_view.h"

using namespace qx;
using qx::test::App;
using qx::test::Frame;
using qx::test::Screenshot;
using qx::test::Utf;

namespace {

// The texts that tell the two languages apart, as each shows them.
struct Expected {
    Language language;
    const char* suffix;
    const char* inputMenu;
    const char* dataOk;
    const char* planTab;
    const char* pipesCaption;
    const char* generalCaption;
    const char* pressureField; // the console's --min-pressure as the import dialog names it
    const char* designField;   // and qxbatch design
};

const Expected kLanguages[] = {
    {Language::Greek, "el", "ΕΙΣΑΓΩΓΗ", "ΔΕΔΟΜΕΝΑ OK", "Κάτοψη",
     "ΕΙΣΑΓΩΓΗ ΑΓΩΓΩΝ ΑΘΡ0ΙΣΤΙΚΗ ΠΑΡΟΧΗ", "ΓΕΝΙΚΑ ΔΕΔΟΜΕΝΑ",
     "την «Ελάχιστη πίεση πάνω από το έδαφος»", "«Διαμέτρηση χωρίς μελέτη»"},
    {Language::English, "en", "INPUT", "DATA OK", "Plan", "ENTER PIPES CUMULATIVE FLOW",
     "GENERAL DATA", "the minimum pressure above ground", "Design without a study sizes"},
};

// The language this run of the test shows (QX_TEST_LANGUAGE, "el" or "en").
const Expected& ThisLanguage() {
    const QByteArray word = qgetenv("QX_TEST_LANGUAGE");
    for (const Expected& e : kLanguages)
        if (word == e.suffix)
            return e;
    qFatal("QX_TEST_LANGUAGE is neither el nor en");
}

QString Shot(const char* name) {
    return QString::fromLatin1(name) + u'-' + QLatin1String(ThisLanguage().suffix);
}

} // namespace

class LanguagesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void theMainWindowWithASizedStudy();
    void thePlan();
    void aGridAndADialog();
    void theLanguageMenuKeepsTheChoiceForTheNextStart();
    void theImportsMessagesNameTheDialogsFields();

private:
    QString m_root;
};

void LanguagesTest::initTestCase() {
    m_root = QFileInfo(QString::fromLocal8Bit(qgetenv("TMPDIR"))).absolutePath();
    const QString study = m_root + QStringLiteral("/small.qx");
    QVERIFY(QFile::copy(QStringLiteral(QX_EXAMPLES "/small-cumulative.qx"), study));
    // The command line's study opens and is checked at once.
    const auto check = test::AnswerRun(QStringLiteral("check-") + Shot("run"));
    CCommandLineInfo info;
    info.m_nShellCommand = CCommandLineInfo::FileOpen;
    info.m_strFileName = study;
    QVERIFY(App().InitInstance(info));
    QTRY_VERIFY(check->done);
    Frame().resize(1200, 800);
}

void LanguagesTest::theMainWindowWithASizedStudy() {
    const Expected& e = ThisLanguage();
    const auto proposed = test::AcceptTankElevation(Shot("tank-elevation"));
    const auto run = test::AnswerRun(Shot("sizing-run"));
    Frame().Action(cmd::ID_SIZING)->trigger();
    QVERIFY(run->done);
    Frame().UpdateCommandUI();
    QCOMPARE(Frame().menuBar()->actions().at(3)->text(), Utf(e.inputMenu));
    auto* dataOk =
        Frame().statusBar()->findChild<QLabel*>(QString::number(cmd::ID_INDICATOR_DATA_OK));
    QVERIFY(dataOk);
    QCOMPARE(dataOk->text(), Utf(e.dataOk));
    QApplication::processEvents();
    Screenshot(&Frame(), Shot("main-window"));
}

void LanguagesTest::thePlan() {
    Frame().Action(cmd::ID_PICTURE_PLAN)->trigger();
    CPicturePane* pane = Frame().PicturePane();
    QCOMPARE(pane->tabText(pane->currentIndex()), Utf(ThisLanguage().planTab));
    QApplication::processEvents();
    Screenshot(&Frame(), Shot("plan"));
    QWidget* plan = pane->currentWidget();
    QVERIFY(plan);
    Screenshot(plan, Shot("plan-alone"));
}

void LanguagesTest::aGridAndADialog() {
    const Expected& e = ThisLanguage();
    bool seen = false;
    test::OnModalDialog([&](QWidget* w) {
        auto* grid = qobject_cast<CGridDialog*>(w);
        QVERIFY(grid);
        QCOMPARE(grid->windowTitle(), Utf(e.pipesCaption));
        Screenshot(grid, Shot("pipes-grid"));
        seen = true;
        grid->OnCancel();
    });
    Frame().Action(cmd::ID_PIPES)->trigger();
    QVERIFY(seen);
    seen = false;
    test::OnModalDialog([&](QWidget* w) {
        auto* dialog = qobject_cast<CSupportDialog*>(w);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), Utf(e.generalCaption));
        Screenshot(dialog, Shot("general-data"));
        seen = true;
        dialog->OnCancel();
    });
    Frame().Action(cmd::ID_GENERAL_DATA)->trigger();
    QVERIFY(seen);
    seen = false;
    test::OnModalDialog([&](QWidget* w) {
        auto* dialog = qobject_cast<CSupportDialog*>(w);
        QVERIFY(dialog);
        Screenshot(dialog, Shot("description"));
        seen = true;
        dialog->OnCancel();
    });
    Frame().Action(cmd::ID_DESCRIPTION)->trigger();
    QVERIFY(seen);
}

void LanguagesTest::theLanguageMenuKeepsTheChoiceForTheNextStart() {
    QSettings& settings = App().Settings();
    SetLanguageSetting(settings, std::nullopt);
    const int entries[] = {cmd::ID_LANGUAGE_SYSTEM, cmd::ID_LANGUAGE_GREEK,
                           cmd::ID_LANGUAGE_ENGLISH};
    const struct {
        int chosen;
        const char* kept; // "" for none
    } cases[] = {
        {cmd::ID_LANGUAGE_ENGLISH, "en"},
        {cmd::ID_LANGUAGE_GREEK, "el"},
        {cmd::ID_LANGUAGE_SYSTEM, ""},
    };
    const Language running = CurrentLanguage();
    for (const auto& c : cases) {
        QString told;
        test::OnModalDialog([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            told = box->text();
            box->accept();
        });
        Frame().Action(c.chosen)->trigger();
        QVERIFY(!told.isEmpty());
        QCOMPARE(settings.value(QStringLiteral("Options/Language")).toString(),
                 QString::fromLatin1(c.kept));
        // A new QSettings reads what the next start reads.
        const QSettings next(QStringLiteral("Dravon"), QStringLiteral("Qx"));
        QCOMPARE(LanguageSetting(next), LanguageNamed(c.kept));
        Frame().UpdateCommandUI();
        for (int entry : entries)
            QCOMPARE(Frame().Action(entry)->isChecked(), entry == c.chosen);
        // This run's language stays as it started.
        QCOMPARE(CurrentLanguage(), running);
    }
}

// The import's messages name the console's options; the dialog says its own fields instead.
void LanguagesTest::theImportsMessagesNameTheDialogsFields() {
    const Expected& e = ThisLanguage();
    const QString pressure = ForDialog("(--min-pressure M)");
    QCOMPARE(pressure, u'(' + Utf(e.pressureField) + u')');
    const QString tooMany =
        ForDialog(exchange::SayFormat(exchange::IDX_TOO_MANY_PIPES, size_t{2000}, 1500));
    QVERIFY2(tooMany.contains(Utf(e.designField)), qPrintable(tooMany));
    QVERIFY2(!tooMany.contains(QStringLiteral("qxbatch")), qPrintable(tooMany));
}

int main(int argc, char** argv) {
    qx::test::PrivateEnvironment();
    qx::TellLanguage(ThisLanguage().language);
    CQxApp app(argc, argv);
    LanguagesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "languages_test.moc"
