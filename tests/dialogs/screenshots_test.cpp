// Every dialog drawn offscreen into the build tree (QX_SCREENSHOT_DIR) for a look at its
// layout and its Greek text.
#include <QDir>
#include <QFontDatabase>
#include <QRawFont>
#include <cstring>
#include <memory>

#include "support/basic_params_dialog.h"
#include "support/check_nodes_dialog.h"
#include "support/economic_data_dialog.h"
#include "support/general_data_dialog.h"
#include "support/table_dialogs.h"
#include "support/tank_height_dialog.h"
#include "tests/dialogs/dialog_test.h"
#include "text/codepage.h"

// Draws the dialogs filled with sample data and saves each as a PNG. The shared table buffers and
// the dialog members are filled first, then every dialog goes into one list with its file name,
// and a single loop initialises, shows, grabs and cancels them in turn. The test fails only if a
// dialog cannot be shown or its picture is empty or cannot be saved; the layout itself is judged
// by eye. A separate check makes sure the application font can draw the Greek text.
class ScreenshotsTest : public QObject {
    Q_OBJECT
private slots:
    void theDesktopFontHasGreekLetters();
    void everyDialog();
};

void ScreenshotsTest::theDesktopFontHasGreekLetters() {
    // The dialog font itself (not a fallback) must carry the Greek letters.
    const QRawFont raw = QRawFont::fromFont(QApplication::font(), QFontDatabase::Greek);
    QVERIFY(raw.isValid());
    for (char32_t ch : {U'Δ', U'Ω', U'έ', U'ς', U'€'})
        QVERIFY2(raw.supportsCharacter(ch), qPrintable(raw.familyName()));
}

void ScreenshotsTest::everyDialog() {
    QVERIFY(QDir().mkpath(QStringLiteral(QX_SCREENSHOT_DIR)));
    ResetBufferElems();
    // Copies the 13 characters without a terminator. The columns start at offsets 0, 4 and 8,
    // giving nodes 1 and 2 and a length of 120.5; the ID lookup for pipes further down answers for
    // just this pair.
    std::memcpy(InqDataElems(nullptr), "1   2   120.5", 13);
    int32_t* index = InqIndexNodes();
    // Rows 0 to 7 get the nodes 2 to 9, among them 3 and 5, for which the node ID lookup below has
    // a text.
    for (int r = 0; r < 8; ++r)
        index[r] = r + 2;
    // The check dialogs keep a pointer to this array, not a copy, and two of them share it, so it
    // must live as long as they do.
    static tagCheckNode nodes[] = {{0, 1, 7, 101.254, 102, 80.5}, {1, 3, 12, 95.1, 96.349, 70}};

    auto params = std::make_unique<CStartMeleti>();
    params->m_strDescription = QString::fromUtf8(
        qx::Cp1253ToUtf8(qx::Utf8ToCp1253("ΔΩΣΕ ΕΔΩ ΣΥΝΤΟΜΗ ΠΕΡΙΓΡΑΦΗ (79 χαρακτήρες maximum)")));
    params->m_nFlowMode = 0;
    auto gdata = std::make_unique<CGData>();
    gdata->m_dViscosity = 0.0131;
    auto odata = std::make_unique<COData>();
    odata->m_nConsider = 1;
    odata->m_values = {20, 1.5, 1.5, 1.5, 100, 5, 10000, 500, 0.8, 0.75, 0.8, 0.1, 5000, 100};
    auto tank = std::make_unique<CGetTankHeight>();
    tank->m_dHeight = 130.5;
    tank->m_dMinimum = 122.25;
    auto check = std::make_unique<CCheckNodes>();
    check->m_pNodes = nodes;
    check->m_nCount = 2;

    std::vector<std::pair<const char*, std::unique_ptr<CSupportDialog>>> dialogs;
    dialogs.emplace_back("tubes", std::make_unique<CTubesDlg>());
    dialogs.emplace_back("elems", std::make_unique<CElemsDlg>());
    dialogs.emplace_back("elems1", std::make_unique<CElems1Dlg>());
    dialogs.emplace_back("nodes", std::make_unique<CNodesDlg>());
    dialogs.emplace_back("nodes1", std::make_unique<CNodes1Dlg>());
    ResetBufferClasses();
    const char* classes[][4] = {{"110", "60", "103.6", "10.5"},
                                {"110", "100", "99.4", "13.25"},
                                {"110", "160", "93.8", "16.8"},
                                {"160", "100", "144.6", "24.4"}};
    // A row takes 36 bytes, four columns of 9, and the text goes in without a terminator. The 16.8
    // in row 2, column 3 starts at 2 * 36 + 3 * 9 = 99.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            std::memcpy(InqDataClasses(nullptr) + r * 36 + c * 9, classes[r][c],
                        std::strlen(classes[r][c]));
    dialogs.emplace_back("classes", std::make_unique<CClassesDlg>());
    dialogs.emplace_back("basic_params", std::move(params));
    dialogs.emplace_back("general_data", std::move(gdata));
    dialogs.emplace_back("economic_data", std::move(odata));
    dialogs.emplace_back("tank_height", std::move(tank));
    dialogs.emplace_back("check_nodes", std::move(check));
    // With the network's own IDs.
    auto elemsIds = std::make_unique<CElemsDlg>();
    elemsIds->SetRowIds([](int32_t, int32_t first, int32_t second) {
        return first == 1 && second == 2 ? QString::fromUtf8("Κεντρικός αγωγός") : QString();
    });
    auto nodesIds = std::make_unique<CNodesDlg>();
    // Node 5 has a 31-character ID to show how the table copes with a long one; the empty string
    // stands for a node with no ID.
    nodesIds->SetRowIds([](int32_t node, int32_t, int32_t) {
        return node == 3   ? QString::fromUtf8("Hydrant A")
               : node == 5 ? QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ12345")
                           : QString();
    });
    auto checkIds = std::make_unique<CCheckNodes>();
    checkIds->m_pNodes = nodes;
    checkIds->m_nCount = 2;
    checkIds->m_nodeIds = [](int32_t node) {
        return node == 12 ? QString::fromUtf8("Υδροστόμιο 12") : QString();
    };
    dialogs.emplace_back("elems_ids", std::move(elemsIds));
    dialogs.emplace_back("nodes_ids", std::move(nodesIds));
    dialogs.emplace_back("check_nodes_ids", std::move(checkIds));
    for (auto& [name, dlg] : dialogs) {
        dlg->InitDialog();
        QVERIFY(qx::test::ShowActive(dlg.get()));
        const QPixmap shot = dlg->grab();
        QVERIFY(!shot.isNull());
        const QString path = QStringLiteral(QX_SCREENSHOT_DIR "/") + QString::fromLatin1(name) +
                             QStringLiteral(".png");
        QVERIFY2(shot.save(path), qPrintable(path));
        // Closes the dialog before the next one is shown, so only one is open at a time.
        dlg->OnCancel();
    }
    // These buffers outlive the dialogs, so the node index, all 1500 entries of it, and the
    // classes are cleared again for whatever runs afterwards.
    std::memset(index, 0, sizeof(int32_t) * 1500);
    ResetBufferClasses();
}

QX_DIALOG_TEST_MAIN(ScreenshotsTest)
#include "screenshots_test.moc"
