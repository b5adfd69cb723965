// The parameter dialogs: what reaches the caller on OK and Cancel, the exchanges with their
// messages, the intermediate-node choice and help.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "support/basic_params_dialog.h"
#include "support/check_nodes_dialog.h"
#include "support/dialogs.h"
#include "support/economic_data_dialog.h"
#include "support/general_data_dialog.h"
#include "support/table_dialogs.h"
#include "support/tank_height_dialog.h"
#include "tests/dialogs/dialog_test.h"
#include "text/codepage.h"

using qx::MessageIcon;
using qx::test::RecordingAlerts;
using qx::test::Utf;

namespace {

// Gives the bytes an export is expected to leave in a caller's char buffer. The exports exchange
// text in code page 1253, where each Greek letter takes one byte, so a buffer can be compared with
// a UTF-8 literal only after this conversion.
std::string Cp(const char* utf8) {
    return qx::Utf8ToCp1253(utf8);
}

// Presses the real button, so the dialog runs its own OK handling just as for a user. The cast is
// unchecked: the widget passed in must be a CSupportDialog. When the dialog refuses its input it
// stays open and the calling code simply carries on after the click, which
// tankHeightIsRoundedAndBounded relies on.
void ClickOk(QWidget* dialog) {
    QTest::mouseClick(static_cast<CSupportDialog*>(dialog)->Control(CSupportDialog::IDOK),
                      Qt::LeftButton);
}

void ClickCancel(QWidget* dialog) {
    QTest::mouseClick(static_cast<CSupportDialog*>(dialog)->Control(CSupportDialog::IDCANCEL),
                      Qt::LeftButton);
}

// Returns null when the control exists but is of another class than T, since qobject_cast checks
// the type. Callers use the result directly, so the ID and the class named at a call have to agree
// with the dialog.
template <typename T> T* ControlOf(QWidget* dialog, int id) {
    return qobject_cast<T*>(static_cast<CSupportDialog*>(dialog)->Control(id));
}

// The fourteen economic values, in the order of the dialog's items.
struct EconomicData {
    int32_t consider = 0;
    // Entry i belongs to item i + 1 of the dialog, whose field has control ID 1532 + i: v[0] is
    // edited in 1532 and v[13] in 1545.
    std::array<double, 14> v{};
    // Passes pointers into this struct, so what the export hands back lands in consider and v
    // themselves. A test that wants to prove nothing changed has to take a copy first.
    int32_t Run(QWidget* parent = nullptr) {
        return GetOData(parent, &consider, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7],
                        &v[8], &v[9], &v[10], &v[11], &v[12], &v[13]);
    }
};

} // namespace

// Drives the dialogs in two ways. Tests of an export queue their actions with OnModalDialog first,
// because the export returns only after its dialog closes. Tests of refused input mostly build the
// dialog object, call InitDialog, show it and call OnOK directly, which leaves the members, the
// focus and the selection open to inspection afterwards. A slot ending in _data supplies the rows
// for the slot of the same name without that ending.
class ParamsTest : public QObject {
    Q_OBJECT
private slots:
    void basicParamsCancelledLeavesThePrompt();
    void basicParamsReturnsDescriptionAndMode_data();
    void basicParamsReturnsDescriptionAndMode();
    void descriptionShowsTheModeDisabled();
    void aDescriptionTheStudyFileCannotHoldIsRefusedWhenEntered_data();
    void aDescriptionTheStudyFileCannotHoldIsRefusedWhenEntered();
    void generalDataExchange_data();
    void generalDataExchange();
    void generalDataReachesTheCallerOnlyOnOk();
    void theFrictionLawIsChosenWithTheGeneralData();
    void economicDataUncheckedIsNotRead();
    void economicDataExchange_data();
    void economicDataExchange();
    void economicDataCheckBoxEnablesTheItems();
    void tankHeightIsRoundedAndBounded();
    void checkNodesWithNoNodes();
    void checkNodesSetsTheConstraintOfTickedRows_data();
    void checkNodesSetsTheConstraintOfTickedRows();
    void checkNodesCancelledChangesNothing();
    void checkNodesShowTheOwnIds();
    void enterIsOkAndEscapeIsCancel();
    void helpAsksForTheDialogsTopic();
    void everyExportOpensItsDialog();
    void focusStartsOnTheFirstControl();
};

// Cancel returns 0, yet both outputs are written: the description becomes the prompt and the mode
// becomes 0. The fill of x and the mode 7 are there so that untouched arguments could not pass for
// written ones.
void ParamsTest::basicParamsCancelledLeavesThePrompt() {
    char description[80];
    std::memset(description, 'x', sizeof description);
    int32_t mode = 7;
    qx::test::OnModalDialog([](QWidget* w) {
        QCOMPARE(ControlOf<QLineEdit>(w, 1509)->text(),
                 Utf("ΔΩΣΕ ΕΔΩ ΣΥΝΤΟΜΗ ΠΕΡΙΓΡΑΦΗ (79 χαρακτήρες maximum)"));
        QVERIFY(ControlOf<QRadioButton>(w, 1510)->isChecked());
        QVERIFY(ControlOf<QRadioButton>(w, 1510)->isEnabled());
        QVERIFY(ControlOf<QRadioButton>(w, 1511)->isEnabled());
        ClickCancel(w);
    });
    QCOMPARE(GetBasicParams(nullptr, description, &mode), 0);
    QCOMPARE(std::string(description), Cp("ΔΩΣΕ ΕΔΩ ΣΥΝΤΟΜΗ ΠΕΡΙΓΡΑΦΗ (79 χαρακτήρες maximum)"));
    QCOMPARE(mode, 0);
}

// An empty typed text means the field is left alone, so the prompt itself comes back as the
// description. The long row has 16 characters repeated 6 times, 96 in all, of which the first 79
// must survive.
void ParamsTest::basicParamsReturnsDescriptionAndMode_data() {
    QTest::addColumn<QString>("typed"); // empty: leave the prompt
    QTest::addColumn<bool>("pickProbabilistic");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("mode");

    const QString prompt = Utf("ΔΩΣΕ ΕΔΩ ΣΥΝΤΟΜΗ ΠΕΡΙΓΡΑΦΗ (79 χαρακτήρες maximum)");
    const QString longText = Utf("Δίκτυο Άρδευσης ").repeated(6); // 96 characters
    QTest::newRow("no change") << QString() << false << prompt << 0;
    QTest::newRow("probabilistic") << QString() << true << prompt << 1;
    QTest::newRow("cut to 79 characters") << longText << false << longText.left(79) << 0;
}

void ParamsTest::basicParamsReturnsDescriptionAndMode() {
    QFETCH(QString, typed);
    QFETCH(bool, pickProbabilistic);
    QFETCH(QString, description);
    QFETCH(int, mode);

    // One byte more than the 80 the export may use. The last byte is a guard: it must still be x
    // after the call, while a length of at most 79 shows that the terminator fell inside the 80.
    char buffer[81];
    std::memset(buffer, 'x', sizeof buffer);
    int32_t result = -1;
    qx::test::OnModalDialog([&](QWidget* w) {
        if (!typed.isEmpty())
            ControlOf<QLineEdit>(w, 1509)->setText(typed);
        // Clicks near the left edge because a radio button reacts only over its indicator and
        // text; the centre of a wide control can miss both.
        if (pickProbabilistic)
            QTest::mouseClick(ControlOf<QRadioButton>(w, 1511), Qt::LeftButton, {}, QPoint(5, 5));
        ClickOk(w);
    });
    QCOMPARE(GetBasicParams(nullptr, buffer, &result), 1);
    // Decodes the buffer back to Unicode before comparing, so the check also covers the conversion
    // of the Greek text and not just its length.
    QCOMPARE(QString::fromUtf8(qx::Cp1253ToUtf8(buffer)), description);
    QVERIFY(std::strlen(buffer) <= 79);
    QCOMPARE(buffer[80], 'x'); // nothing beyond the 80 bytes
    QCOMPARE(result, mode);
}

// The mode is only shown here: passing 1 checks the probabilistic button, and both buttons are
// disabled. The description remains editable, and the new text replaces the old in the same buffer
// on OK.
void ParamsTest::descriptionShowsTheModeDisabled() {
    char description[80];
    std::strcpy(description, Cp("Μελέτη Α").c_str());
    qx::test::OnModalDialog([](QWidget* w) {
        QCOMPARE(ControlOf<QLineEdit>(w, 1509)->text(), Utf("Μελέτη Α"));
        auto* probabilistic = ControlOf<QRadioButton>(w, 1511);
        QVERIFY(probabilistic->isChecked());
        QVERIFY(!probabilistic->isEnabled());
        QVERIFY(!ControlOf<QRadioButton>(w, 1510)->isEnabled());
        ControlOf<QLineEdit>(w, 1509)->setText(Utf("Μελέτη Β"));
        ClickOk(w);
    });
    QCOMPARE(GetDescription(nullptr, description, 1), 1);
    QCOMPARE(std::string(description), Cp("Μελέτη Β"));
}

// The expected characters are listed in order of first appearance, without repeats. In the Czech
// row í occurs twice but is named once, while Ř and ř count as different characters. The last row
// needs a surrogate pair in a QString, and the pair has to be reported whole.
void ParamsTest::aDescriptionTheStudyFileCannotHoldIsRefusedWhenEntered_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("outside"); // what the field says it cannot hold, once each
    QTest::newRow("Greek and Latin") << Utf("Δίκτυο Άρδευσης ΐΰ net-1 € ° ²") << QString();
    QTest::newRow("Czech") << Utf("Síť Ředitelství ř") << Utf("íťŘř");
    QTest::newRow("Cyrillic twice") << Utf("Сеть 1 Сеть 2") << Utf("Сеть");
    QTest::newRow("beyond the basic plane") << Utf("Δίκτυο 😀") << Utf("😀");
}

// Covers both stages of the refusal: the label that appears while the text is entered, and the
// message on OK that keeps the dialog open. The member keeps its old value until an OK is
// accepted, which is why it starts as a text different from every row.
void ParamsTest::aDescriptionTheStudyFileCannotHoldIsRefusedWhenEntered() {
    QFETCH(QString, typed);
    QFETCH(QString, outside);
    RecordingAlerts alerts;
    CStartMeleti dlg;
    dlg.m_strDescription = Utf("Μελέτη");
    dlg.m_nFlowMode = 0;
    dlg.InitDialog();
    // The dialog has to be on screen before the label is tested, since isVisible is false for any
    // child of a hidden window and the later checks would then say nothing about the warning.
    QVERIFY(qx::test::ShowActive(&dlg));
    auto* warning = dlg.findChild<QLabel*>(QStringLiteral("codePageWarning"));
    QVERIFY(warning);
    QVERIFY(!warning->isVisible());
    auto* field = ControlOf<QLineEdit>(&dlg, CStartMeleti::IDC_DESCRIPTION);
    field->selectAll();
    field->insert(typed); // as typing or pasting puts it in
    QCOMPARE(field->text(), typed);
    // Said as it is typed, and again (and refused) on OK.
    QCOMPARE(warning->isVisible(), !outside.isEmpty());
    dlg.OnOK();
    if (outside.isEmpty()) {
        QVERIFY(alerts.messages.empty());
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.m_strDescription, typed);
        return;
    }
    const QString said = Utf("Το αρχείο της μελέτης δεν μπορεί να κρατήσει αυτούς τους "
                             "χαρακτήρες: ") +
                         outside;
    // The label and the message box carry the same sentence, followed by the same characters, so
    // one expected string serves for both.
    QCOMPARE(warning->text(), said);
    QCOMPARE(alerts.messages.size(), size_t(1));
    QCOMPARE(alerts.messages[0].text, said);
    QVERIFY(dlg.isVisible());
    QCOMPARE(dlg.m_strDescription, Utf("Μελέτη"));
    QVERIFY(field->hasFocus());
    // Once the user takes the characters out, the warning goes and OK holds.
    field->setText(Utf("Μελέτη Β"));
    QVERIFY(!warning->isVisible());
    dlg.OnOK();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.m_strDescription, Utf("Μελέτη Β"));
}

// Surrounding spaces and exponent form are accepted: "1e-2" is read as 0.01 and " 5 " as 5. A
// decimal comma and trailing text are not, unlike in the economic dialog, which takes "7x" as 7.
// The last row puts bad values in several fields and expects a message for the viscosity alone, so
// checking stops at the first failure. The focus column is ignored for accepted rows.
void ParamsTest::generalDataExchange_data() {
    QTest::addColumn<QString>("viscosity");
    QTest::addColumn<QString>("lossIncrease");
    QTest::addColumn<QString>("minLength");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::addColumn<int>("focus");

    const auto S = [](const char* s) { return QString::fromLatin1(s); };
    QTest::newRow("accepted") << S("1e-2") << S(" 5 ") << S("10") << QString() << 0;
    QTest::newRow("viscosity out of range")
        << S("0.05") << S("5") << S("2") << Utf("Δώσε αριθμό μεταξύ 0.001 και 0.03") << 1520;
    QTest::newRow("decimal comma") << S("1,5") << S("5") << S("2") << Utf("Δώσε αριθμό") << 1520;
    QTest::newRow("loss increase out of range")
        << S("0.0101") << S("31") << S("2") << Utf("Δώσε αριθμό μεταξύ 0 και 30") << 1522;
    QTest::newRow("trailing text")
        << S("0.0101") << S("5") << S("7x") << Utf("Δώσε αριθμό") << 1523;
    QTest::newRow("only the first failure")
        << S("abc") << S("31") << S("-1") << Utf("Δώσε αριθμό") << 1520;
}

void ParamsTest::generalDataExchange() {
    QFETCH(QString, viscosity);
    QFETCH(QString, lossIncrease);
    QFETCH(QString, minLength);
    QFETCH(QString, message);
    QFETCH(int, focus);

    RecordingAlerts alerts;
    CGData dlg;
    // Starting values differ from those of the accepted row, so finding 0.01, 5 and 10 in the
    // members afterwards proves that OK stored what was typed.
    dlg.m_dViscosity = 0.0131;
    dlg.m_dLossIncrease = 10;
    dlg.m_dMinLength = 2.5;
    dlg.InitDialog();
    QVERIFY(qx::test::ShowActive(&dlg));
    const std::array<QComboBox*, 3> combos{ControlOf<QComboBox>(&dlg, 1520),
                                           ControlOf<QComboBox>(&dlg, 1522),
                                           ControlOf<QComboBox>(&dlg, 1523)};
    QCOMPARE(combos[0]->currentText(), QStringLiteral("0.0131"));
    QCOMPARE(combos[1]->currentText(), QStringLiteral("10"));
    QCOMPARE(combos[2]->currentText(), QStringLiteral("2.5"));
    QCOMPARE(combos[0]->count(), 3);
    QCOMPARE(combos[1]->count(), 7);
    QCOMPARE(combos[2]->count(), 11);
    combos[0]->setEditText(viscosity);
    combos[1]->setEditText(lossIncrease);
    combos[2]->setEditText(minLength);

    // Called directly instead of through a button, so control returns here with the dialog object
    // still alive, whether the input was accepted or refused.
    dlg.OnOK();

    if (message.isEmpty()) {
        QVERIFY(alerts.messages.empty());
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.m_dViscosity, 0.01);
        QCOMPARE(dlg.m_dLossIncrease, 5.0);
        QCOMPARE(dlg.m_dMinLength, 10.0);
        return;
    }
    QCOMPARE(alerts.messages.size(), size_t(1));
    QCOMPARE(alerts.messages[0].text, message);
    QVERIFY(alerts.messages[0].icon == MessageIcon::None);
    QVERIFY(dlg.isVisible());
    // A refusal leads the user back to the field at fault with its whole text selected, so that
    // the next key typed replaces it.
    QVERIFY(dlg.Control(focus)->hasFocus());
    QCOMPARE(ControlOf<QComboBox>(&dlg, focus)->lineEdit()->selectedText(),
             ControlOf<QComboBox>(&dlg, focus)->currentText());
}

// Cancel runs first so that the second pass still starts from a loss of 0; the same typed 15 must
// then reach the caller only on OK. The viscosity and minimum length go through their fields
// unedited and have to come back equal.
void ParamsTest::generalDataReachesTheCallerOnlyOnOk() {
    double viscosity = 0.0101, loss = 0, minLength = 3;
    for (bool ok : {false, true}) {
        qx::test::OnModalDialog([ok](QWidget* w) {
            QTest::keyClicks(ControlOf<QComboBox>(w, 1522), QStringLiteral("15"));
            ok ? ClickOk(w) : ClickCancel(w);
        });
        QCOMPARE(GetGenData(nullptr, &viscosity, &loss, &minLength), ok ? 1 : 0);
        QCOMPARE(loss, ok ? 15.0 : 0.0);
        QCOMPARE(viscosity, 0.0101);
        QCOMPARE(minLength, 3.0);
    }
}

// The law's field comes with GetGenDataLaw only: it shows the law given and hands back the
// one chosen, on OK only.
void ParamsTest::theFrictionLawIsChosenWithTheGeneralData() {
    double viscosity = 0.0131, loss = 10, minLength = 2;
    int32_t law = 0;
    // With the plain export the control does not exist at all, which is different from being
    // hidden or disabled: Control returns null for its ID.
    qx::test::OnModalDialog([](QWidget* w) {
        QVERIFY(!qobject_cast<CSupportDialog*>(w)->Control(1524));
        ClickCancel(w);
    });
    QCOMPARE(GetGenData(nullptr, &viscosity, &loss, &minLength), 0);
    // The cancelled pass picks law 1 and must leave the caller's 0. The accepted pass therefore
    // opens on index 0 again, and only its choice is stored.
    for (bool ok : {false, true}) {
        qx::test::OnModalDialog([ok](QWidget* w) {
            auto* combo = ControlOf<QComboBox>(w, 1524);
            QCOMPARE(combo->currentIndex(), 0);
            QCOMPARE(combo->count(), 2);
            combo->setCurrentIndex(1);
            ok ? ClickOk(w) : ClickCancel(w);
        });
        QCOMPARE(GetGenDataLaw(nullptr, &viscosity, &loss, &minLength, &law), ok ? 1 : 0);
        QCOMPARE(law, ok ? 1 : 0);
        if (ok)
            break;
    }
    // Opens with the law stored by the accepted pass, so index 1 must be shown. Switching back to
    // 0 proves that the export writes the law in both directions.
    qx::test::OnModalDialog([](QWidget* w) {
        QCOMPARE(ControlOf<QComboBox>(w, 1524)->currentIndex(), 1);
        ControlOf<QComboBox>(w, 1524)->setCurrentIndex(0);
        ClickOk(w);
    });
    QCOMPARE(GetGenDataLaw(nullptr, &viscosity, &loss, &minLength, &law), 1);
    QCOMPARE(law, 0);
    QCOMPARE(viscosity, 0.0131);
}

// With the box unchecked, OK must neither validate nor store the items. The values start at one
// billion and the first field is set to "abc", either of which would be refused if it were read.
// Each value also differs by its index, so an exchange between two items would show up in the
// comparison.
void ParamsTest::economicDataUncheckedIsNotRead() {
    RecordingAlerts alerts;
    EconomicData data;
    data.consider = 0;
    for (size_t i = 0; i < data.v.size(); ++i)
        data.v[i] = 1000000000.0 + static_cast<double>(i); // out of every range
    const EconomicData before = data;
    qx::test::OnModalDialog([](QWidget* w) {
        QVERIFY(!ControlOf<QCheckBox>(w, 1531)->isChecked());
        ControlOf<QLineEdit>(w, 1532)->setText(QStringLiteral("abc"));
        ClickOk(w);
    });
    QCOMPARE(data.Run(), 1);
    QCOMPARE(data.consider, 0);
    QVERIFY(data.v == before.v);
    QVERIFY(alerts.messages.empty());
}

// Item n is edited in control 1531 + n, so item 9 is control 1540. Text that is no number gives a
// message without an icon, and a number outside its range gives one with an exclamation mark; the
// flag column tells them apart. The value column counts only where the message is empty.
void ParamsTest::economicDataExchange_data() {
    QTest::addColumn<int>("item"); // 1 to 14
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::addColumn<bool>("exclamation");
    QTest::addColumn<double>("value");

    const auto S = [](const char* s) { return QString::fromLatin1(s); };
    QTest::newRow("trailing text accepted") << 1 << S("7x") << QString() << false << 7.0;
    QTest::newRow("negative suction level") << 5 << S("-250.5") << QString() << false << -250.5;
    QTest::newRow("not a number") << 5 << S("abc") << Utf("Πληκτρολογήστε έναν αριθμό.") << false
                                  << 0.0;
    QTest::newRow("empty") << 12 << S("") << Utf("Πληκτρολογήστε έναν αριθμό.") << false << 0.0;
    QTest::newRow("exponent out of range")
        << 9 << S("7") << Utf("Πληκτρολογήστε έναν αριθμό μεταξύ 0.5 και 5.") << true << 0.0;
    QTest::newRow("water use out of range")
        << 13 << S("9") << Utf("Πληκτρολογήστε έναν αριθμό μεταξύ 10 και 50000000.") << true << 0.0;
}

void ParamsTest::economicDataExchange() {
    QFETCH(int, item);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(bool, exclamation);
    QFETCH(double, value);

    RecordingAlerts alerts;
    COData dlg;
    // The box has to be checked, since the items are not read otherwise and no row would ever
    // produce a message.
    dlg.m_nConsider = 1;
    dlg.m_values = {20, 1.5, 1.5, 1.5, 100, 5, 10000, 500, 0.8, 0.75, 0.8, 0.1, 5000, 100};
    const auto start = dlg.m_values;
    dlg.InitDialog();
    QVERIFY(qx::test::ShowActive(&dlg));
    // Control 1538 is item 7, whose value 10000 must appear as plain digits and not in exponent
    // form.
    QCOMPARE(ControlOf<QLineEdit>(&dlg, 1538)->text(), QStringLiteral("10000"));
    QLineEdit* edit = ControlOf<QLineEdit>(&dlg, 1531 + item);
    edit->setText(text);

    dlg.OnOK();

    if (message.isEmpty()) {
        QVERIFY(alerts.messages.empty());
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        // Only the edited item may differ from the start. The others went out to their fields as
        // text and back, and must come back exactly equal, as the arrays are compared with no
        // tolerance.
        auto expected = start;
        expected[static_cast<size_t>(item - 1)] = value;
        QVERIFY(dlg.m_values == expected);
        return;
    }
    QCOMPARE(alerts.messages.size(), size_t(1));
    QCOMPARE(alerts.messages[0].text, message);
    QVERIFY(alerts.messages[0].icon ==
            (exclamation ? MessageIcon::Exclamation : MessageIcon::None));
    QVERIFY(dlg.isVisible());
    QVERIFY(edit->hasFocus());
    QCOMPARE(edit->selectedText(), edit->text());
}

// Each pass checks the state and then clicks, so the click prepares the next pass: disabled at
// first, enabled after one click, disabled again after two. The IDs 1532 to 1559 take in the 14
// item fields and the controls numbered after them.
void ParamsTest::economicDataCheckBoxEnablesTheItems() {
    COData dlg;
    dlg.m_nConsider = 0;
    dlg.InitDialog();
    QVERIFY(qx::test::ShowActive(&dlg));
    auto* consider = ControlOf<QCheckBox>(&dlg, 1531);
    for (bool enabled : {false, true, false}) {
        for (int id = 1532; id <= 1559; ++id)
            QCOMPARE(dlg.Control(id)->isEnabled(), enabled);
        QTest::mouseClick(consider, Qt::LeftButton, {}, QPoint(5, consider->height() / 2));
    }
    // The heading is looked up by its text among the dialog's labels. Three clicks from an
    // unchecked start leave the box checked at this point.
    const auto labels = dlg.findChildren<QLabel*>();
    const auto heading = std::find_if(labels.begin(), labels.end(), [](QLabel* l) {
        return l->text() == Utf("Δαπάνη ανα HP εγκατεστημένης ισχύος Δ=Α*Ν^β");
    });
    QVERIFY(heading != labels.end());
    QVERIFY((*heading)->isEnabled());
}

// Three decimals are used throughout: the minimum 12.3457 becomes 12.346 in the label, in the
// message and as the bound itself, and the height 20.12345 is shown as 20.123. So 12.3455 is
// refused as below the bound, while "12.346 m" is accepted, being exactly on it with its trailing
// text ignored.
void ParamsTest::tankHeightIsRoundedAndBounded() {
    RecordingAlerts alerts;
    double height = 20.12345;
    qx::test::OnModalDialog([&alerts](QWidget* w) {
        QCOMPARE(ControlOf<QLabel>(w, 1526)->text(), Utf("Ελάχιστο υψόμετρο δεξαμενής 12.346 m"));
        auto* edit = ControlOf<QLineEdit>(w, 1527);
        QCOMPARE(edit->text(), QStringLiteral("20.123"));
        edit->setText(QStringLiteral("12.3455"));
        ClickOk(w);
        QCOMPARE(alerts.messages.size(), size_t(1));
        QCOMPARE(alerts.messages[0].text,
                 Utf("Πληκτρολογήστε έναν αριθμό μεταξύ 12.346 και 100000."));
        QVERIFY(alerts.messages[0].icon == MessageIcon::Exclamation);
        QVERIFY(w->isVisible());
        edit->setText(QStringLiteral("12.346 m"));
        ClickOk(w);
    });
    QCOMPARE(GetTankHeight(nullptr, &height, 12.3457), 1);
    QCOMPARE(height, 12.346);
    // Still one message in total, so the second OK was accepted without a further complaint.
    QCOMPARE(alerts.messages.size(), size_t(1));
}

// A null array is valid when the count is 0, and OK still returns 1. The table is compared over
// its full 46500 bytes, 1500 rows of 31, with an explicit length because a plain C string would
// end at the first zero.
void ParamsTest::checkNodesWithNoNodes() {
    ResetBufferNodes();
    qx::test::OnModalDialog([](QWidget* w) {
        QCOMPARE(ControlOf<QListWidget>(w, 1529)->count(), 0);
        ClickOk(w);
    });
    QCOMPARE(UserCheckNodes(nullptr, 0, nullptr, 0), 1);
    QVERIFY(std::string(InqDataNodes(nullptr), 46500) == std::string(46500, '\0'));
}

void ParamsTest::checkNodesSetsTheConstraintOfTickedRows_data() {
    QTest::addColumn<int>("probabilistic");
    QTest::newRow("cumulative") << 0;
    QTest::newRow("probabilistic") << 1;
}

// The flag decides which table receives the mark: 0 writes to the one with 31-byte rows, 1 to the
// one with 21-byte rows, and the other has to stay all zero. Both are reset first because these
// tables are shared between calls and could hold marks from another test.
void ParamsTest::checkNodesSetsTheConstraintOfTickedRows() {
    QFETCH(int, probabilistic);
    ResetBufferNodes();
    ResetBufferNodes1();
    tagCheckNode nodes[3] = {
        {0, 1, 7, 101.254, 102, 80.5}, {0, 3, 12, 95.1, 96.349, 70}, {0, 6, 40, 90, 91, 60}};
    qx::test::OnModalDialog([](QWidget* w) {
        auto* list = ControlOf<QListWidget>(w, 1529);
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(0)->text(),
                 Utf("Κόμβος 7 Υπολογισμένο 101.25 Απαιτούμενο 102.00 Εδαφος 80.50"));
        QCOMPARE(list->item(1)->text(),
                 Utf("Κόμβος 12 Υπολογισμένο 95.10 Απαιτούμενο 96.35 Εδαφος 70.00"));
        // Ticks the second list row, which is node 12. Its second field is 3, and that number, not
        // the position in the list, selects the row of the table.
        list->item(1)->setCheckState(Qt::Checked);
        ClickOk(w);
    });
    QCOMPARE(UserCheckNodes(nullptr, probabilistic, nodes, 3), 1);
    QCOMPARE(nodes[0].ticked, 0);
    QCOMPARE(nodes[1].ticked, 1);
    QCOMPARE(nodes[2].ticked, 0);

    const int rowBytes = probabilistic ? 21 : 31;
    const int size = rowBytes * 1500;
    std::string expected(static_cast<size_t>(size), '\0');
    // The mark is the last byte of table row 3, counting rows from 1. With 31-byte rows that is
    // offset 3 * 31 - 1 = 92, with 21-byte rows 3 * 21 - 1 = 62.
    expected[static_cast<size_t>(3 * rowBytes - 1)] = '1';
    const char* table = probabilistic ? InqDataNodes1(nullptr) : InqDataNodes(nullptr);
    const char* other = probabilistic ? InqDataNodes(nullptr) : InqDataNodes1(nullptr);
    QVERIFY(std::string(table, static_cast<size_t>(size)) == expected);
    const int otherSize = (probabilistic ? 31 : 21) * 1500;
    QVERIFY(std::string(other, static_cast<size_t>(otherSize)) ==
            std::string(static_cast<size_t>(otherSize), '\0'));
}

// One node arrives already ticked and the other is ticked by the user. Cancel must leave both
// flags as the caller passed them and write no mark to the table, not even for the node that was
// ticked beforehand.
void ParamsTest::checkNodesCancelledChangesNothing() {
    ResetBufferNodes();
    tagCheckNode nodes[2] = {{1, 2, 5, 1, 2, 3}, {0, 4, 9, 1, 2, 3}};
    qx::test::OnModalDialog([](QWidget* w) {
        auto* list = ControlOf<QListWidget>(w, 1529);
        QCOMPARE(list->item(0)->checkState(), Qt::Checked); // shown as the caller ticked it
        QCOMPARE(list->item(1)->checkState(), Qt::Unchecked);
        list->item(1)->setCheckState(Qt::Checked);
        ClickCancel(w);
    });
    QCOMPARE(UserCheckNodes(nullptr, 0, nodes, 2), 0);
    QCOMPARE(nodes[0].ticked, 1);
    QCOMPARE(nodes[1].ticked, 0);
    QVERIFY(std::string(InqDataNodes(nullptr), 46500) == std::string(46500, '\0'));
}

// The lookup is called with the node number, and its text is shown in brackets after that number.
// An empty answer means the node has no ID of its own, and the row then looks the same as without
// a lookup, as node 12 shows.
void ParamsTest::checkNodesShowTheOwnIds() {
    ResetBufferNodes();
    tagCheckNode nodes[2] = {{0, 1, 7, 101.254, 102, 80.5}, {0, 3, 12, 95.1, 96.349, 70}};
    qx::test::OnModalDialog([](QWidget* w) {
        auto* list = ControlOf<QListWidget>(w, 1529);
        QCOMPARE(
            list->item(0)->text(),
            Utf("Κόμβος 7 (Υδροστόμιο Α) Υπολογισμένο 101.25 Απαιτούμενο 102.00 Εδαφος 80.50"));
        QCOMPARE(list->item(1)->text(),
                 Utf("Κόμβος 12 Υπολογισμένο 95.10 Απαιτούμενο 96.35 Εδαφος 70.00"));
        ClickCancel(w);
    });
    QCOMPARE(
        CCheckNodes::Ask(nullptr, 0, nodes, 2,
                         [](int32_t node) { return node == 7 ? Utf("Υδροστόμιο Α") : QString(); }),
        0);
}

// The key goes to the line edit inside the combo box, the place where it could be swallowed before
// reaching the dialog. Escape runs first, so the minimum length is still 0 when Return is expected
// to store 4.
void ParamsTest::enterIsOkAndEscapeIsCancel() {
    double viscosity = 0.0131, loss = 0, minLength = 0;
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        qx::test::OnModalDialog([key](QWidget* w) {
            auto* combo = ControlOf<QComboBox>(w, 1523);
            combo->setFocus();
            combo->setEditText(QStringLiteral("4"));
            QTest::keyClick(combo->lineEdit(), key);
        });
        QCOMPARE(GetGenData(nullptr, &viscosity, &loss, &minLength), key == Qt::Key_Return);
        QCOMPARE(minLength, key == Qt::Key_Return ? 4.0 : 0.0);
    }
}

void ParamsTest::helpAsksForTheDialogsTopic() {
    // Declared before the dialogs so that it outlives them: each one reports a close when it is
    // destroyed.
    qx::test::RecordingHelp help;
    std::vector<std::unique_ptr<CSupportDialog>> dialogs;
    dialogs.push_back(std::make_unique<CStartMeleti>());
    dialogs.push_back(std::make_unique<CGData>());
    dialogs.push_back(std::make_unique<CGetTankHeight>());
    dialogs.push_back(std::make_unique<CCheckNodes>());
    dialogs.push_back(std::make_unique<COData>());
    for (auto& dlg : dialogs) {
        dlg->InitDialog();
        QVERIFY(qx::test::ShowActive(dlg.get()));
        QTest::mouseClick(dlg->Control(CSupportDialog::IDHELP), Qt::LeftButton);
        dlg->OnCancel();
    }
    // The topics are listed in the order in which the dialogs were created above. Cancelling a
    // dialog does not close its help; the closes are counted only once clear destroys the five
    // objects.
    QCOMPARE(help.topics, (std::vector<uint32_t>{0x20087, 0x205EF, 0x205F5, 0x205F8, 0x205FA}));
    QCOMPARE(help.closes, 0);
    dialogs.clear();
    QCOMPARE(help.closes, 5);
}

// Checks for each export its caption, that its dialog belongs to the window passed in, and its
// result on OK, which is 0 for the five table dialogs and 1 for the others. The starting values
// must let OK pass at once: viscosity 0.0131 is in range, height 50 is above the minimum 40, and
// the unchecked economic data is not read.
void ParamsTest::everyExportOpensItsDialog() {
    char description[80] = "";
    int32_t mode = 0;
    double a = 0.0131, b = 0, c = 0, height = 50;
    EconomicData economic;
    tagCheckNode node{0, 1, 2, 10, 11, 5};
    QWidget owner; // the program's main window
    QWidget* const parent = &owner;
    // Captions are compared character by character, so the trailing space of the first entry and
    // the digit 0 inside the second are part of the expected text. The entries run in order and
    // share variables: GetDescription gets the description that GetBasicParams left.
    const struct {
        const char* caption;
        std::function<int32_t()> run;
        int32_t okResult;
    } exports[] = {
        {"ΕΙΣΑΓΩΓΗ ΔΙΑΜΕΤΡΩΝ ΕΜΠΟΡΙΟΥ ", [parent] { return GetTubes(parent); }, 0},
        {"ΕΙΣΑΓΩΓΗ ΑΓΩΓΩΝ ΑΘΡ0ΙΣΤΙΚΗ ΠΑΡΟΧΗ", [parent] { return GetElems(parent); }, 0},
        {"ΕΙΣΑΓΩΓΗ ΑΓΩΓΩΝ ΠΙΘΑΝΟΛΟΓΙΚΗ ΠΑΡΟΧΗ", [parent] { return GetElems1(parent); }, 0},
        {"ΕΙΣΑΓΩΓΗ ΚΟΜΒΩΝ ΑΘΡΟΙΣΤΙΚΗ ΠΑΡΟΧΗ", [parent] { return GetNodes(parent); }, 0},
        {"ΕΙΣΑΓΩΓΗ ΚΟΜΒΩΝ ΠΙΘΑΝΟΛΟΓΙΚΗ ΠΑΡΟΧΗ", [parent] { return GetNodes1(parent); }, 0},
        {"ΒΑΣΙΚΟΙ ΠΑΡΑΜΕΤΡΟΙ ΜΕΛΕΤΗΣ", [&] { return GetBasicParams(parent, description, &mode); },
         1},
        {"ΒΑΣΙΚΟΙ ΠΑΡΑΜΕΤΡΟΙ ΜΕΛΕΤΗΣ", [&] { return GetDescription(parent, description, 0); }, 1},
        {"ΓΕΝΙΚΑ ΔΕΔΟΜΕΝΑ", [&] { return GetGenData(parent, &a, &b, &c); }, 1},
        {"ΟΙΚΟΝΟΜΙΚΑ ΔΕΔΟΜΕΝΑ", [&] { return economic.Run(parent); }, 1},
        {"ΥΨΟΜΕΤΡΟ ΔΕΞΑΜΕΝΗΣ", [&] { return GetTankHeight(parent, &height, 40); }, 1},
        {"ΕΛΕΓΧΟΣ ΕΝΔΙΑΜΕΣΩΝ ΚΟΜΒΩΝ", [&] { return UserCheckNodes(parent, 0, &node, 1); }, 1},
    };
    for (const auto& e : exports) {
        qx::test::OnModalDialog([&](QWidget* w) {
            QCOMPARE(w->windowTitle(), Utf(e.caption));
            QCOMPARE(w->parentWidget(), parent);
            ClickOk(w);
        });
        QCOMPARE(e.run(), e.okResult);
    }
}

// Each dialog is paired with the ID of the control expected to have the focus after it is shown.
// For the economic data that is the check box, as its items are disabled while the box is
// unchecked.
void ParamsTest::focusStartsOnTheFirstControl() {
    std::vector<std::pair<std::unique_ptr<CSupportDialog>, int>> dialogs;
    dialogs.emplace_back(std::make_unique<CStartMeleti>(), 1509);
    dialogs.emplace_back(std::make_unique<CGData>(), 1520);
    dialogs.emplace_back(std::make_unique<CGetTankHeight>(), 1527);
    dialogs.emplace_back(std::make_unique<CCheckNodes>(), 1529);
    dialogs.emplace_back(std::make_unique<COData>(), 1531);
    for (auto& [dlg, first] : dialogs) {
        dlg->InitDialog();
        QVERIFY(qx::test::ShowActive(dlg.get()));
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        // The focus may also sit in a widget directly inside the control, so the parent is
        // accepted as well; the class name is printed on failure to show where the focus went
        // instead.
        QVERIFY2(focus == dlg->Control(first) || focus->parentWidget() == dlg->Control(first),
                 focus->metaObject()->className());
    }
}

QX_DIALOG_TEST_MAIN(ParamsTest)
#include "params_test.moc"
