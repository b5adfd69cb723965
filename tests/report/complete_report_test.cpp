// Whole reports, byte for byte, against text assembled here from the report's layout:
// headings copied from the layout, numbers worked out by hand and right-aligned in their
// columns, every line break CR LF, Greek in the single-byte code page.
#include <gtest/gtest.h>

#include "except/except.h"

#include "tests/report/report_fixture.h"

namespace qx::test {
namespace {

// Each section builder opens with its own line breaks and ends without one, except Header, which
// ends with two. The tests can therefore join sections with plain +: of the two leading breaks,
// the first closes the previous section's last row and the second leaves an empty line.
const std::string kNl = "\r\n";

// Takes and returns UTF-8. The tests pass the whole assembled report through Cp once, so an
// argument converted beforehand would be converted twice.
std::string Header(const std::string& description, const std::string& file) {
    return "     ΜΕΛΕΤΗ:" + description + kNl + "     FILE  :" + file + kNl + kNl +
           "     Qx: βέλτιστη διαστασιολόγηση αρδευτικών δικτύων" + kNl +
           "     Διακλαδωτά δίκτυα υπό πίεση από δεξαμενή" + kNl + "     Qx για Linux" + kNl + kNl;
}

// The four rows of FillSampleNetwork's catalogue, turned from metres into millimetres. Diameters
// lose their decimals, 0.0704 m giving "70.", while roughness keeps the digits it needs: 0.00007 m
// gives "0.07" and 0.0015 m gives "1.5".
std::string Catalogue() {
    std::string s = kNl + "     ΤΙΜΟΛΟΓΙΟ ΚΑΙ ΣΤΟΙΧΕΙΑ ΑΓΩΓΩΝ" + kNl + kNl +
                    "     Διάμετρος        Κόστος   Ελ.ταχύτητα  Μεγ.ταχύτητα     Τραχύτητα" + kNl +
                    "     (mm)           (Euro/m)   (m/s)        (m/s)            (mm)";
    const char* rows[][5] = {{"50.", "5.40", "0.50", "1.50", "0.07"},
                             {"70.", "9.75", "0.50", "1.70", "0.07"},
                             {"90.", "16.20", "0.50", "2.00", "1.5"},
                             {"113.", "24.80", "0.60", "2.00", "0.07"}};
    for (const auto& r : rows)
        s += kNl + "     " + R(9, r[0]) + R(14, r[1]) + R(14, r[2]) + R(14, r[3]) + R(14, r[4]);
    return s;
}

// The sample network leaves the viscosity at 0 and the report is then expected to show 0.0131; a
// viscosity that is set, such as 0.0101, is shown as it stands.
std::string Assumptions(const char* viscosity, const char* lossIncrease) {
    return kNl + kNl + "     ΠΑΡΑΔΟΧΕΣ ΥΠΟΛΟΓΙΣΜΟΥ" + kNl + kNl +
           "     Γραμμικές απωλειες κατα Colebrook" + kNl +
           "     Ιξωδες (cm^2/sec)                 " + R(16, viscosity) + kNl +
           "     Επαύξηση λόγω τοπικων απωλειων (%)" + R(16, lossIncrease);
}

// The values are those of UseEconomicData, in the same order, so a change there has to be repeated
// here. The building cost of 1234567.89 appears as 1,234,567: money is cut to whole euros, not
// rounded. The line with the power formula carries no value.
std::string EconomicData() {
    return kNl + kNl + "     ΟΙΚΟΝΟΜΙΚΑ ΔΕΔΟΜΕΝΑ" + kNl + kNl +
           "     Διάρκεια ζωής εργου (έτη)                    " + R(16, "50") + kNl +
           "     Συντελεστής επικαιροποιήσεως δικτύου         " + R(16, "1.1") + kNl +
           "     Συντελεστής επικαιροποιήσεως αντλιοστασίου   " + R(16, "2.1") + kNl +
           "     Συντελεστής επικαιροποιήσεως ενεργείας       " + R(16, "2.3") + kNl +
           "     Υψόμετρο αναρροφήσεως (m)                    " + R(16, "10") + kNl +
           "     Απωλειες φορτίου στο αντλιοστάσιο (m)        " + R(16, "12.75") + kNl +
           "     Δαπάνη δομικού μέρους αντλιοστασίου (Euro)   " + R(16, "1,234,567") + kNl +
           "     Δαπάνη ανα HP εγκατεστημένης ισχύος Δ = Α * Ν^β" + kNl +
           "     Συντελεστής Α                                " + R(16, "10") + kNl +
           "     Συντελεστής β                                " + R(16, "1") + kNl +
           "     Συντελεστής αποδόσεως αντλιων                " + R(16, "0.9") + kNl +
           "     Συντελεστής αποδόσεως εγκαταστάσεως          " + R(16, "0.8") + kNl +
           "     Τιμή ρεύματος (Euro/KWH)                     " + R(16, "0.07") + kNl +
           "     Κατανάλωση ύδατος (m^3/στρ./έτος)            " + R(16, "8000") + kNl +
           "     Καθαρή αρδευομένη έκταση (στρ.)              " + R(16, "800");
}

std::string PipeTable(const char* elevation) {
    return kNl + kNl + "     ΒΕΛΤΙΣΤΗ ΔΙΑΜΕΤΡΗΣΗ ΔΙΚΤΥΟΥ ΓΙΑ ΥΨΟΜΕΤΡΟ ΔΕΞΑΜΕΝΗΣ " + elevation +
           " (m)" + kNl + kNl +
           "     Α/Α   Σωλήνας   Παροχή   Διαμ.    Μήκος Ταχύτητα   Διαμ.    Μήκος Ταχύτητα" + kNl +
           "                     (l/s)    (mm)     (m)   (m/s)      (mm)     (m)   (m/s)" +
           // pipe 1, split: 150 m of 90.4 mm then 100 m of 70.4 mm, 12 l/s
           kNl + "  " + R(6, "1") + R(5, "1") + R(5, "2") + R(9, "12.0") + R(8, "90.") +
           R(9, "150.") + R(9, "1.87") + R(8, "70.") + R(9, "100.") + R(9, "3.08") +
           // pipe 2: 180 m of 50 mm, 5 l/s
           kNl + "  " + R(6, "2") + R(5, "2") + R(5, "3") + R(9, "5.0") + R(8, "50.") +
           R(9, "180.") + R(9, "2.55") +
           // pipe 3, listed from its downstream node: the flow and velocity are negative
           kNl + "  " + R(6, "3") + R(5, "4") + R(5, "2") + R(9, "-4.0") + R(8, "70.") +
           R(9, "120.") + R(9, "-1.03") + kNl + kNl + "     Συνολικό κόστος 5,550 (Euro)";
}

std::string NodeHeadings() {
    return kNl + kNl +
           " Κόμβος      Παροχή Υψ.πιεζ.γρ.    Ελ.πίεση      Εδαφος   Δια.πίεση    Στ.πίεση" + kNl +
           "             (l/s)  (m)            (m)           (m)      (m)          (m)";
}

// Tank at 150 m; the nodes by ascending number although the node list has 4 before 3.
std::string CumulativeNodes() {
    // The tank, node 1, has no row. The last two columns are differences from the ground level:
    // for node 2 the available pressure is 140.25 - 100 = 40.25 and the static one 150 - 100 = 50.
    return NodeHeadings() + kNl + " " + R(6, "2") + R(12, "3.0") + R(12, "140.25") +
           R(12, "130.00") + R(12, "100.00") + R(12, "40.25") + R(12, "50.00") + kNl + " " +
           R(6, "3") + R(12, "5.0") + R(12, "131.50") + R(12, "125.00") + R(12, "95.00") +
           R(12, "36.50") + R(12, "55.00") + kNl + " " + R(6, "4") + R(12, "4.0") +
           R(12, "129.87") + R(12, "128.00") + R(12, "98.00") + R(12, "31.87") + R(12, "52.00");
}

// Tank at 152.5 m; the demand column stays blank.
std::string ProbabilisticNodes() {
    // The blank field keeps the 12 columns of the missing demand, so the later columns stay under
    // their headings. Static pressure follows the elevation passed to the report, 152.5 - 100 =
    // 52.50 for node 2, although the design holds 50 for it; the computed heads do not move.
    const std::string blank(12, ' ');
    return NodeHeadings() + kNl + " " + R(6, "2") + blank + R(12, "140.25") + R(12, "130.00") +
           R(12, "100.00") + R(12, "40.25") + R(12, "52.50") + kNl + " " + R(6, "3") + blank +
           R(12, "131.50") + R(12, "125.00") + R(12, "95.00") + R(12, "36.50") + R(12, "57.50") +
           kNl + " " + R(6, "4") + blank + R(12, "129.87") + R(12, "128.00") + R(12, "98.00") +
           R(12, "31.87") + R(12, "54.50");
}

// 180 m of 50 mm, 100 + 120.4 m of 70.4 mm, 150 m of 90.4 mm, none of 113 mm; 550.4 m in all.
std::string BillOfQuantities() {
    // The percentage is a share of the length, not of the cost: 180 / 550.4 gives 32.70, whereas
    // 972 / 5550.9 would give 17.51. Costs are cut to whole euros, so 220.4 m at 9.75, which is
    // 2148.9, shows as 2,148.
    return kNl + kNl + "     ΠΡΟΜΕΤΡΗΣΗ ΔΙΚΤΥΟΥ" + kNl + kNl +
           "       Διάμετρος(mm)       Μήκος(m)   Κόστος(Euro)     Ποσοστό(%)" + kNl + "     " +
           R(15, "50.") + R(15, "180.") + R(15, "972") + R(15, "32.70") + kNl + "     " +
           R(15, "70.") + R(15, "220.") + R(15, "2,148") + R(15, "40.04") + kNl + "     " +
           R(15, "90.") + R(15, "150.") + R(15, "2,430") + R(15, "27.25") + kNl + kNl +
           "     Σύνολα         " + R(15, "550.") + R(15, "5,550") + R(15, "100.00");
}

class CompleteReport : public ::testing::Test {
protected:
    void SetUp() override {
        FillSampleNetwork(doc);
        // Progress messages of the document land in run.lines, where the tests compare them.
        doc.m_pProcessDlg = &run;
    }

    void UseEconomicData() {
        doc.m_bEconomic = 1;
        // Filled by position, so the order of the values matters.
        doc.m_economic = {50, 1.1, 2.1, 2.3, 10,   12.75, 1234567.89,
                          10, 1,   0.9, 0.8, 0.07, 8000,  800};
    }

    // Returns the bytes of the full report for tank elevation z. The result starts at -1 so that
    // only a writer that really returns 1 passes.
    std::string SizingReport(double z) {
        int result = -1;
        const std::string bytes =
            WriteToFile([&](std::FILE* f) { return doc.WriteSizingReport(f, z); }, &result);
        EXPECT_EQ(result, 1);
        return bytes;
    }

    CQxDoc doc;
    RecordingRun run;
};

TEST_F(CompleteReport, CumulativeWithoutEconomicData) {
    doc.m_strDescription = Cp("Αρδευτικό δίκτυο Βόρειας ζώνης");
    // The description is stored in the code page but the path in UTF-8, so this test also checks
    // that the report converts the path.
    doc.m_strPathName = "/home/user/μελέτες/ζώνη Β.qx"; // file-system text: UTF-8

    const std::string expected =
        Header("Αρδευτικό δίκτυο Βόρειας ζώνης", "/home/user/μελέτες/ζώνη Β.qx") + Catalogue() +
        Assumptions("0.0131", "10") + PipeTable("150.000") + CumulativeNodes() + BillOfQuantities();
    EXPECT_EQ(SizingReport(150.0), Cp(expected.c_str()));
    EXPECT_EQ(run.lines, std::vector<std::string>{"Εκτύπωση αποτελεσμάτων OK"});
}

// The run writes its report with floating-point faults trapped: nothing in the report may
// trap on a sound study.
TEST_F(CompleteReport, WrittenUnderTheFaultGuard) {
    UseEconomicData();
    // One point is enough to bring the characteristic section into the report, so its numbers are
    // formatted under the guard too.
    doc.m_characteristic = {{140.0, 6000.0, 7000.0}};
    const std::string plain = SizingReport(150.0);
    std::string guarded;
    try {
        // The guard lives until the end of the try block, so both the writing and the check for a
        // pending fault happen while it is in force. The plain report above is written before it
        // exists.
        C87 guard(SetFaultTranslator(QxFaultTranslator));
        guarded = SizingReport(150.0);
        ThrowPendingFault();
    } catch (CExcept* e) {
        e->Delete();
        FAIL() << "the report trapped a floating-point fault";
    }
    EXPECT_EQ(guarded, plain);
}

TEST_F(CompleteReport, ProbabilisticWithEconomicDataAndCharacteristic) {
    doc.m_nFlowMode = 1;
    for (auto& [n, node] : doc.m_nodes)
        node.demand = 0;
    doc.m_dViscosity = 0.0101;
    doc.m_dLossIncrease = 12.5;
    UseEconomicData();
    // The points show both ways of shortening a number: elevations are rounded to three decimals,
    // 152.4996 giving 152.500, while money is cut, 149999.99 giving 149,999.
    doc.m_characteristic = {
        {140.123, 6200.75, 152345.9}, {141.5, 5800.2, 1500000.0}, {152.4996, 5550.9, 149999.99}};
    doc.m_strDescription = Cp("Ζώνη Α");
    doc.m_strPathName = "/data/a.qx";

    const std::string characteristic =
        kNl + kNl + "     ΧΑΡΑΚΤΗΡΙΣΤΙΚΗ ΔΙΚΤΥΟΥ" + kNl + kNl +
        "            Υψόμετρο              Κόστος        Επικ.δαπάνες" + kNl +
        "            (m)                   (Euro)        (Euro)" + kNl + "     " +
        R(15, "140.123") + R(20, "6,200") + R(20, "152,345") + kNl + "     " + R(15, "141.500") +
        R(20, "5,800") + R(20, "1,500,000") + kNl + "     " + R(15, "152.500") + R(20, "5,550") +
        R(20, "149,999");
    const std::string expected = Header("Ζώνη Α", "/data/a.qx") + Catalogue() +
                                 Assumptions("0.0101", "12.5") + EconomicData() + characteristic +
                                 PipeTable("152.500") + ProbabilisticNodes() + BillOfQuantities();
    EXPECT_EQ(SizingReport(152.5), Cp(expected.c_str()));
}

// No path is set here, so the FILE line falls back to the document's title. The report ends with
// the characteristic, without pipe, node or quantity tables.
TEST_F(CompleteReport, CharacteristicOfAStudyNeverSaved) {
    doc.m_strDescription = Cp("Νέα μελέτη");
    doc.SetTitle(Cp("Χωρίς τίτλο"));
    doc.m_characteristic = {{98.2, 12000.5, 0}, {99.0, 9999.99, 0}};

    int result = -1;
    const std::string bytes =
        WriteToFile([&](std::FILE* f) { return doc.WriteCharacteristicReport(f); }, &result);
    EXPECT_EQ(result, 1);

    // Without economic data: no economic block, two columns.
    const std::string expected =
        Header("Νέα μελέτη", "Χωρίς τίτλο") + Catalogue() + Assumptions("0.0131", "10") + kNl +
        kNl + "     ΧΑΡΑΚΤΗΡΙΣΤΙΚΗ ΔΙΚΤΥΟΥ" + kNl + kNl +
        "            Υψόμετρο              Κόστος" + kNl +
        "            (m)                   (Euro)" + kNl + "     " + R(15, "98.200") +
        R(20, "12,000") + kNl + "     " + R(15, "99.000") + R(20, "9,999");
    EXPECT_EQ(bytes, Cp(expected.c_str()));
    EXPECT_EQ(run.lines, std::vector<std::string>{"Εκτύπωση αποτελεσμάτων OK"});
}

// An empty characteristic counts as success: the writer returns 1 and leaves out even the
// section's heading.
TEST_F(CompleteReport, NoCharacteristicSectionWithoutPoints) {
    UseEconomicData();
    int result = -1;
    const std::string bytes =
        WriteToFile([&](std::FILE* f) { return doc.WriteCharacteristicTables(f); }, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(bytes, "");
}

// The line writer makes every line break CR LF, those inside an argument too, and keeps a
// line far longer than any fixed line whole.
TEST_F(CompleteReport, LongPathAndBreaksInsideArguments) {
    const std::string path = "/" + std::string(3000, 'p') + ".qx";
    doc.m_strPathName = path;
    doc.m_strDescription = "two\nlines";
    int result = -1;
    const std::string bytes =
        WriteToFile([&](std::FILE* f) { return doc.WriteReportHeader(f); }, &result);
    EXPECT_EQ(result, 1);
    // The expected text has CR LF where the description held a bare line feed, and the path of
    // 3004 characters comes back uncut.
    EXPECT_EQ(bytes, Cp(Header("two\r\nlines", path).c_str()));
}

} // namespace
} // namespace qx::test
