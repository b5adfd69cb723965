// The typing, key, focus and mouse rules of the grid cells.
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <memory>

#include "support/cell_edits.h"
#include "tests/dialogs/dialog_test.h"

using namespace qx::support; // the cell messages
using qx::test::RecordingAlerts;

namespace {

// Selects the cell class under test. The data table carries it as an int, and typingRules casts it
// back.
enum class Kind { Any, IntPos, One, RealPos, Real };

// Every cell gets the id 1000, which the message handler in typingRules checks. The result has
// both a Qt parent and a unique_ptr, so it must be destroyed before the parent; its destructor
// then takes it off the parent's list of children and it is not deleted twice.
std::unique_ptr<CEditAny> MakeCell(Kind kind, QWidget* parent) {
    switch (kind) {
    case Kind::Any:
        return std::make_unique<CEditAny>(1000, parent);
    case Kind::IntPos:
        return std::make_unique<CEditIntPos>(1000, parent);
    case Kind::One:
        return std::make_unique<CEditOne>(1000, parent);
    case Kind::RealPos:
        return std::make_unique<CEditRealPos>(1000, parent);
    case Kind::Real:
        return std::make_unique<CEditReal>(1000, parent);
    }
    return nullptr;
}

// Types keys: plain characters, with {Name} for the keys that type nothing printable.
void Type(QWidget* w, const QString& keys) {
    static const std::pair<const char*, Qt::Key> named[] = {
        {"Home", Qt::Key_Home},     {"End", Qt::Key_End},         {"PgUp", Qt::Key_PageUp},
        {"PgDn", Qt::Key_PageDown}, {"Up", Qt::Key_Up},           {"Down", Qt::Key_Down},
        {"Left", Qt::Key_Left},     {"Right", Qt::Key_Right},     {"Ins", Qt::Key_Insert},
        {"Del", Qt::Key_Delete},    {"Esc", Qt::Key_Escape},      {"Enter", Qt::Key_Return},
        {"Tab", Qt::Key_Tab},       {"BackTab", Qt::Key_Backtab}, {"Bs", Qt::Key_Backspace},
    };
    // In "12{Enter}" the brace is at 2 and its partner at 8, so the name is the 5 characters from
    // 3. Setting i to 8 lets the loop's increment step past the closing brace.
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (keys[i] == u'{') {
            const qsizetype end = keys.indexOf(u'}', i);
            const QString name = keys.mid(i + 1, end - i - 1);
            bool found = false;
            for (const auto& [text, key] : named) {
                if (name == QLatin1String(text)) {
                    QTest::keyClick(w, key);
                    found = true;
                }
            }
            // A failure here returns from Type only: it is recorded, but the calling test carries
            // on with its next statement.
            QVERIFY2(found, qPrintable(name));
            i = end;
            continue;
        }
        QTest::keyClick(w, keys[i].toLatin1());
    }
}

} // namespace

// Qt Test pairs typingRules with typingRules_data by name and runs it once per row of that table.
class CellsTest : public QObject {
    Q_OBJECT
private slots:
    void typingRules_data();
    void typingRules();
    void leavingWithTheMouseCompletesTheEntry();
    void anotherWindowLeavesTheEntryGoing();
    void onlyALeftClickGivesTheFocusAndTheWholeTextStaysSelected();
    void pastingIsRefused();
};

// The values of each row must follow the order of the columns added here. Shown and committed text
// are separate columns because they differ while an entry is unfinished: typing 5 over 77 shows 5
// while 77 is still the committed text.
void CellsTest::typingRules_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("maxLength"); // 0: as constructed
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");     // the cell's text afterwards
    QTest::addColumn<QString>("committed"); // its committed text afterwards
    QTest::addColumn<QList<int>>("messages");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<bool>("focusStays");

    // Must equal the text typingRules puts in the cell before typing.
    const QString old = QStringLiteral("77");
    // Commit is what Enter or a full cell sends; store is what a cell sends when a navigation key,
    // Tab or a loss of focus completes its entry.
    const int commit = static_cast<int>(WM_CELL_COMMIT);
    const int store = static_cast<int>(WM_CELL_STORE);
    auto& (*row)(const char*) = QTest::newRow;
    const auto S = [](const char* s) { return QString::fromLatin1(s); };

    row("node number commits on its fourth digit")
        << int(Kind::IntPos) << 4 << S("1234") << S("1234") << S("1234") << QList<int>{commit} << 0
        << true;
    row("node number commits with Enter") << int(Kind::IntPos) << 4 << S("12{Enter}") << S("12")
                                          << S("12") << QList<int>{commit} << 0 << true;
    // Length 0 keeps the cell's own limit of seven. Six characters therefore leave the entry open
    // with 77 still committed, and the next row's seventh completes it without Enter.
    row("seven characters complete an entry by default")
        << int(Kind::Any) << 0 << S("123456") << S("123456") << old << QList<int>{} << 0 << true;
    row("the seventh character commits by default")
        << int(Kind::Any) << 0 << S("1234567") << S("1234567") << S("1234567") << QList<int>{commit}
        << 0 << true;
    row("the first character replaces the old text")
        << int(Kind::RealPos) << 10 << S("5") << S("5") << old << QList<int>{} << 0 << true;
    row("constraint cell commits 1 at once")
        << int(Kind::One) << 1 << S("1") << S("1") << S("1") << QList<int>{commit} << 0 << true;
    row("constraint cell beeps on 0")
        << int(Kind::One) << 1 << S("0") << old << old << QList<int>{} << 1 << true;
    row("minus first, then digits and a point")
        << int(Kind::Real) << 10 << S("-2.5{Enter}") << S("-2.5") << S("-2.5") << QList<int>{commit}
        << 0 << true;
    // The refused minus costs one beep and is dropped, but the entry goes on, so Enter commits 2.
    row("minus after a digit beeps") << int(Kind::Real) << 10 << S("2-{Enter}") << S("2") << S("2")
                                     << QList<int>{commit} << 1 << true;
    row("a second minus beeps") << int(Kind::Real) << 10 << S("--") << S("-") << old << QList<int>{}
                                << 1 << true;
    // Erasing the minus must allow another one. The lone minus is then committed as it stands: the
    // cell checks each key as it is typed, not whether the whole text is a number.
    row("minus again after backspace") << int(Kind::Real) << 10 << S("-{Bs}-{Enter}") << S("-")
                                       << S("-") << QList<int>{commit} << 0 << true;
    row("minus refused in a positive cell")
        << int(Kind::RealPos) << 10 << S("-") << old << old << QList<int>{} << 1 << true;
    row("a second point beeps") << int(Kind::RealPos) << 10 << S("1..5{Enter}") << S("1.5")
                                << S("1.5") << QList<int>{commit} << 1 << true;
    row("a point again after backspace removed it")
        << int(Kind::RealPos) << 10 << S("1.{Bs}.5{Enter}") << S("1.5") << S("1.5")
        << QList<int>{commit} << 0 << true;
    row("no point in a node number")
        << int(Kind::IntPos) << 4 << S("1.") << S("1") << old << QList<int>{} << 1 << true;
    // The three beeps are for a, for Escape with nothing typed to abandon, and for x. Escape after
    // typing, in a later row, is silent.
    row("letters and Escape beep")
        << int(Kind::Real) << 10 << S("a{Esc}x") << old << old << QList<int>{} << 3 << true;
    // Enter counts as an entry even with nothing typed, so the old 77 is cleared. Tab in the same
    // state leaves the text and sends nothing.
    row("Enter without typing empties the cell")
        << int(Kind::RealPos) << 10 << S("{Enter}") << S("") << S("") << QList<int>{commit} << 0
        << true;
    row("backspace with nothing typed does nothing")
        << int(Kind::RealPos) << 10 << S("{Bs}") << old << old << QList<int>{} << 0 << true;
    row("Delete does nothing") << int(Kind::RealPos) << 10 << S("12{Del}{Enter}") << S("12")
                               << S("12") << QList<int>{commit} << 0 << true;
    // Nothing has been typed, so no store comes before any of the eight messages, which follow the
    // order of the keys.
    row("navigation keys send their messages")
        << int(Kind::RealPos) << 10 << S("{Home}{End}{PgUp}{PgDn}{Up}{Down}{Left}{Right}") << old
        << old << QList<int>{0x465, 0x466, 0x467, 0x468, 0x469, 0x46A, 0x46B, 0x46C} << 0 << true;
    // Home stores 12 and then sends its own message. The 3 starts a new entry in place of 12, and
    // Down stores that. PgUp finds nothing typed, so it sends only its own message.
    row("a navigation key first completes the entry")
        << int(Kind::RealPos) << 10 << S("12{Home}3{Down}{PgUp}") << S("3") << S("3")
        << QList<int>{store, 0x465, store, 0x46A, 0x467} << 0 << true;
    // Unlike the navigation keys, Insert does not complete the entry: its message comes with no
    // store, and the 3 is added to the 12.
    row("Insert toggles the direction and keeps the typing")
        << int(Kind::RealPos) << 10 << S("12{Ins}3{Enter}") << S("123") << S("123")
        << QList<int>{0x46D, commit} << 0 << true;
    row("Tab completes the entry and leaves") << int(Kind::RealPos) << 10 << S("12{Tab}") << S("12")
                                              << S("12") << QList<int>{store} << 0 << false;
    row("Shift+Tab also moves forward") << int(Kind::RealPos) << 10 << S("12{BackTab}") << S("12")
                                        << S("12") << QList<int>{store} << 0 << false;
    row("Tab without typing leaves the text")
        << int(Kind::RealPos) << 10 << S("{Tab}") << old << old << QList<int>{} << 0 << false;
    // An entry typed and then fully erased still counts as one, so Tab stores the empty text; an
    // untouched cell would have kept 77.
    row("typed and erased, Tab empties the cell")
        << int(Kind::RealPos) << 10 << S("1{Bs}{Tab}") << S("") << S("") << QList<int>{store} << 0
        << false;
    row("Escape abandons the typing")
        << int(Kind::Real) << 10 << S("-4.5{Esc}") << old << old << QList<int>{} << 0 << true;
    // Escape puts the cell back to untouched, so leaving it stores nothing.
    row("after Escape, Tab leaves the old text")
        << int(Kind::Real) << 10 << S("12{Esc}{Tab}") << old << old << QList<int>{} << 0 << false;
    // The point of the abandoned "1." must be forgotten with the rest, or the point in "-.5" would
    // be refused as a second one.
    row("after Escape a new entry starts afresh")
        << int(Kind::Real) << 10 << S("1.{Esc}-.5{Enter}") << S("-.5") << S("-.5")
        << QList<int>{commit} << 0 << true;
}

void CellsTest::typingRules() {
    QFETCH(int, kind);
    QFETCH(int, maxLength);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(QString, committed);
    QFETCH(QList<int>, messages);
    QFETCH(int, beeps);
    QFETCH(bool, focusStays);

    RecordingAlerts alerts;
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    // Declared after host, so it is destroyed first, as a cell with a Qt parent and a unique_ptr
    // requires.
    auto cell = MakeCell(static_cast<Kind>(kind), &host);
    auto* next = new QLineEdit(&host);
    layout->addWidget(cell.get());
    layout->addWidget(next);
    if (maxLength > 0)
        cell->SetMaxLength(maxLength);
    cell->SetWindowText(QStringLiteral("77"));
    QList<int> received;
    // Messages are kept in order of arrival, since the rows also test that a store comes before
    // the key's own message.
    QObject::connect(cell.get(), &CEditAny::cellMessage, [&](CellMessage m, int id) {
        QCOMPARE(id, 1000);
        received << static_cast<int>(m);
    });
    // A widget has the focus only in an active window, so the window is shown before the focus is
    // set.
    QVERIFY(qx::test::ShowActive(&host));
    cell->setFocus();
    QVERIFY(cell->hasFocus());
    // Taking the focus selects the whole text, which is why the first character typed replaces it.
    QCOMPARE(cell->selectedText(), QStringLiteral("77"));

    Type(cell.get(), keys);

    QCOMPARE(cell->text(), shown);
    QCOMPARE(cell->CommittedText(), committed);
    QCOMPARE(received, messages);
    QCOMPARE(alerts.beeps, beeps);
    QCOMPARE(cell->hasFocus(), focusStays);
    // When the focus has left, it must have gone to the next field. When it stays with no entry
    // under way, the text must be selected again; a row that ends in the middle of an entry skips
    // that check.
    if (!focusStays)
        QVERIFY(next->hasFocus());
    else if (cell->TypedText().isEmpty())
        QCOMPARE(cell->selectedText(), cell->text()); // restored: ready for a new entry
}

void CellsTest::leavingWithTheMouseCompletesTheEntry() {
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    auto* cell = new CEditReal(1000, &host);
    auto* other = new CEditReal(1001, &host);
    layout->addWidget(cell);
    layout->addWidget(other);
    cell->SetWindowText(QStringLiteral("4.5"));
    other->SetWindowText(QStringLiteral("8"));
    QList<int> received;
    QObject::connect(cell, &CEditAny::cellMessage,
                     [&](CellMessage m, int) { received << static_cast<int>(m); });
    QVERIFY(qx::test::ShowActive(&host));
    cell->setFocus();
    Type(cell, QStringLiteral("12"));
    QCOMPARE(cell->text(), QStringLiteral("12"));
    // The click moves the focus to the other cell, and that loss of focus completes the entry as
    // Tab would, with a store and not a commit.
    QTest::mouseClick(other, Qt::LeftButton);
    QVERIFY(other->hasFocus());
    QCOMPARE(cell->text(), QStringLiteral("12"));
    QCOMPARE(cell->CommittedText(), QStringLiteral("12"));
    QCOMPARE(received, QList<int>{static_cast<int>(WM_CELL_STORE)});
    // Clicking through without typing changes nothing.
    QTest::mouseClick(cell, Qt::LeftButton);
    QTest::mouseClick(other, Qt::LeftButton);
    QCOMPARE(cell->text(), QStringLiteral("12"));
    // Still the one message from before: passing through a cell without typing stores nothing.
    QCOMPARE(received.size(), 1);
}

void CellsTest::anotherWindowLeavesTheEntryGoing() {
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    auto* cell = new CEditRealPos(1000, &host);
    layout->addWidget(cell);
    cell->SetWindowText(QStringLiteral("4.5"));
    QList<int> received;
    QObject::connect(cell, &CEditAny::cellMessage,
                     [&](CellMessage m, int) { received << static_cast<int>(m); });
    QVERIFY(qx::test::ShowActive(&host));
    cell->setFocus();
    Type(cell, QStringLiteral("12"));
    QWidget other;
    // The cell loses the focus here because its window is no longer active, not because another
    // field was chosen, so the entry must stay open and no message may be sent.
    QVERIFY(qx::test::ShowActive(&other)); // the help, say
    QVERIFY(!cell->hasFocus());
    QCOMPARE(cell->text(), QStringLiteral("12"));
    QVERIFY(received.isEmpty());
    other.hide();
    QVERIFY(qx::test::ShowActive(&host));
    QVERIFY(cell->hasFocus());
    // The 3 joins the 12 typed before the switch, giving 123. Had coming back selected the text or
    // begun a new entry, only 3 would be committed.
    Type(cell, QStringLiteral("3{Enter}"));
    QCOMPARE(cell->CommittedText(), QStringLiteral("123"));
    QCOMPARE(received, QList<int>{static_cast<int>(WM_CELL_COMMIT)});
}

void CellsTest::onlyALeftClickGivesTheFocusAndTheWholeTextStaysSelected() {
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    auto* first = new CEditRealPos(1000, &host);
    auto* cell = new CEditRealPos(1001, &host);
    layout->addWidget(first);
    layout->addWidget(cell);
    cell->SetWindowText(QStringLiteral("123.25"));
    QVERIFY(qx::test::ShowActive(&host));
    first->setFocus();
    // The first cell holds the focus beforehand, so a right or middle click that took it would
    // show at once.
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mouseClick(cell, button, {}, QPoint(4, 4));
        QVERIFY(first->hasFocus());
    }
    QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(4, 4));
    QVERIFY(cell->hasFocus());
    QCOMPARE(cell->selectedText(), QStringLiteral("123.25"));
    // A plain line edit would select the word under a double click and change the selection with
    // the mouse; here the whole text must remain selected through both.
    QTest::mouseDClick(cell, Qt::LeftButton, {}, QPoint(4, 4)); // selects no word
    QTest::mouseMove(cell, QPoint(20, 4));
    QCOMPARE(cell->selectedText(), QStringLiteral("123.25"));
    QCOMPARE(cell->text(), QStringLiteral("123.25"));
}

void CellsTest::pastingIsRefused() {
    RecordingAlerts alerts;
    QWidget host;
    auto* cell = new CEditRealPos(1000, &host);
    cell->SetWindowText(QStringLiteral("8"));
    QVERIFY(qx::test::ShowActive(&host));
    cell->setFocus();
    // The clipboard holds digits this cell accepts when typed, so the refusal is of pasting itself
    // and not of the characters.
    QApplication::clipboard()->setText(QStringLiteral("123"));
    QTest::keyClick(cell, Qt::Key_V, Qt::ControlModifier);
    // Shift+Insert is a usual paste shortcut too, but the cell takes it as plain Insert. It makes
    // no beep, so the single one counted below belongs to Ctrl+V.
    QTest::keyClick(cell, Qt::Key_Insert, Qt::ShiftModifier); // toggles, pastes nothing
    QCOMPARE(cell->text(), QStringLiteral("8"));
    QCOMPARE(alerts.beeps, 1);
}

QX_DIALOG_TEST_MAIN(CellsTest)
#include "cells_test.moc"
