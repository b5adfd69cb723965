// The report's formats. Most begin with a line break: a format begins its line rather than
// ending it. Runs of blanks are part of the fixed columns.
#include "report/texts.h"
#include "study/strings.h"

namespace qx {

namespace {

// The formats are used with variadic calls, so the number, order and types of the conversions must
// match the arguments in the section that writes each line. A format without a leading break
// continues the current line: a pipe row is followed by its segments on the same line. The # flag
// keeps the decimal point, so %#9.0f prints 200 as five blanks and "200.". The probabilistic node
// row has twelve blanks where the cumulative one has %12.1f, which keeps the later columns in
// place. ReadReportedSizing looks for "%.3f" in the sizing title and "%s" in the total cost, so
// those two conversions must keep that exact spelling.
constexpr StringEntry kEntries[] = {
    {IDS_REPORT_IMPRINT1, "\n     Qx: βέλτιστη διαστασιολόγηση αρδευτικών δικτύων"},
    {IDS_REPORT_IMPRINT2, "\n     Διακλαδωτά δίκτυα υπό πίεση από δεξαμενή"},
    {IDS_REPORT_IMPRINT3, "\n     Qx για Linux\n\n"},
    {IDS_REPORT_PRINTING, "Εκτύπωση αποτελεσμάτων ..."},
    {IDS_REPORT_PRINTING_OK, "Εκτύπωση αποτελεσμάτων OK"},
    {IDS_REPORT_DISK_FULL, "Λάθος κατά την εγγραφή στον δίσκο. Ο δίσκος μπορεί να είναι γεμάτος"},
    {IDS_REPORT_STUDY, "     ΜΕΛΕΤΗ:%-s"},
    {IDS_REPORT_FILE, "\n     FILE  :%-s\n"},
    {IDS_REPORT_CATALOGUE_TITLE, "\n     ΤΙΜΟΛΟΓΙΟ ΚΑΙ ΣΤΟΙΧΕΙΑ ΑΓΩΓΩΝ\n"},
    {IDS_REPORT_CATALOGUE_HEADINGS,
     "\n     Διάμετρος        Κόστος   Ελ.ταχύτητα  Μεγ.ταχύτητα     Τραχύτητα"},
    {IDS_REPORT_CATALOGUE_UNITS,
     "\n     (mm)           (Euro/m)   (m/s)        (m/s)            (mm)"},
    {IDS_REPORT_CATALOGUE_HEADINGS_HW,
     "\n     Διάμετρος        Κόστος   Ελ.ταχύτητα  Μεγ.ταχύτητα   Συντελεστής"},
    {IDS_REPORT_CATALOGUE_UNITS_HW,
     "\n     (mm)           (Euro/m)   (m/s)        (m/s)            C H-W"},
    {IDS_REPORT_CATALOGUE_ROW, "\n     %#9.0f%14.2f%14.2f%14.2f%14g"},
    {IDS_REPORT_ASSUMPTIONS_TITLE, "\n\n     ΠΑΡΑΔΟΧΕΣ ΥΠΟΛΟΓΙΣΜΟΥ\n"},
    {IDS_REPORT_FRICTION_LAW, "\n     Γραμμικές απωλειες κατα Colebrook"},
    {IDS_REPORT_FRICTION_LAW_HW, "\n     Γραμμικές απωλειες κατα Hazen-Williams"},
    {IDS_REPORT_VISCOSITY, "\n     Ιξωδες (cm^2/sec)                 %16.8g"},
    {IDS_REPORT_LOCAL_LOSSES, "\n     Επαύξηση λόγω τοπικων απωλειων (%%)%16.8g"},
    {IDS_REPORT_ECONOMIC_TITLE, "\n\n     ΟΙΚΟΝΟΜΙΚΑ ΔΕΔΟΜΕΝΑ\n"},
    {IDS_REPORT_ECONOMIC_ITEM1, "\n     Διάρκεια ζωής εργου (έτη)                    %16.8g"},
    {IDS_REPORT_ECONOMIC_ITEM2, "\n     Συντελεστής επικαιροποιήσεως δικτύου         %16.8g"},
    {IDS_REPORT_ECONOMIC_ITEM3, "\n     Συντελεστής επικαιροποιήσεως αντλιοστασίου   %16.8g"},
    {IDS_REPORT_ECONOMIC_ITEM4, "\n     Συντελεστής επικαιροποιήσεως ενεργείας       %16.8g"},
    {IDS_REPORT_ECONOMIC_ITEM5, "\n     Υψόμετρο αναρροφήσεως (m)                    %16.8g"},
    {IDS_REPORT_ECONOMIC_ITEM6, "\n     Απωλειες φορτίου στο αντλιοστάσιο (m)        %16.8g"},
    {IDS_REPORT_ECONOMIC_ITEM7, "\n     Δαπάνη δομικού μέρους αντλιοστασίου (Euro)   %16s"},
    {IDS_REPORT_ECONOMIC_POWER_COST, "\n     Δαπάνη ανα HP εγκατεστημένης ισχύος Δ = Α * Ν^β"},
    {IDS_REPORT_ECONOMIC_ITEM8, "\n     Συντελεστής Α                                %16.8g"},
    {IDS_REPORT_ECONOMIC_ITEM9, "\n     Συντελεστής β                                %16.8g"},
    {IDS_REPORT_ECONOMIC_ITEM10, "\n     Συντελεστής αποδόσεως αντλιων                %16.8g"},
    {IDS_REPORT_ECONOMIC_ITEM11, "\n     Συντελεστής αποδόσεως εγκαταστάσεως          %16.8g"},
    {IDS_REPORT_ECONOMIC_ITEM12, "\n     Τιμή ρεύματος (Euro/KWH)                     %16.8g"},
    {IDS_REPORT_ECONOMIC_ITEM13, "\n     Κατανάλωση ύδατος (m^3/στρ./έτος)            %16.8g"},
    {IDS_REPORT_ECONOMIC_ITEM14, "\n     Καθαρή αρδευομένη έκταση (στρ.)              %16.8g"},
    {IDS_REPORT_CHARACTERISTIC_TITLE, "\n\n     ΧΑΡΑΚΤΗΡΙΣΤΙΚΗ ΔΙΚΤΥΟΥ"},
    {IDS_REPORT_CHARACTERISTIC_HEADINGS_PW,
     "\n\n            Υψόμετρο              Κόστος        Επικ.δαπάνες"},
    {IDS_REPORT_CHARACTERISTIC_UNITS_PW,
     "\n            (m)                   (Euro)        (Euro)"},
    {IDS_REPORT_CHARACTERISTIC_POINT_PW, "\n     %15.3f%20s%20s"},
    {IDS_REPORT_CHARACTERISTIC_HEADINGS, "\n\n            Υψόμετρο              Κόστος"},
    {IDS_REPORT_CHARACTERISTIC_UNITS, "\n            (m)                   (Euro)"},
    {IDS_REPORT_CHARACTERISTIC_POINT, "\n     %15.3f%20s"},
    {IDS_REPORT_CHARACTERISTIC_NO_CLASS,
     "\n\n     Η χαρακτηριστική τελειώνει στα %.3f m: πιο ψηλά η στατική πίεση του σωλήνα %d"
     "\n     ξεπερνά την ανώτερη κλάση πίεσής του, %.2f m"},
    {IDS_REPORT_CHARACTERISTIC_ENDS_SHORT,
     "\n\n     Η χαρακτηριστική τελειώνει στα %.3f m: πιο ψηλά, με τις κλάσεις πίεσης που"
     "\n     απαιτούνται, κάποιο άκρο του δικτύου δεν έχει την ελάχιστη πίεσή του"},
    {IDS_REPORT_SIZING_TITLE,
     "\n\n     ΒΕΛΤΙΣΤΗ ΔΙΑΜΕΤΡΗΣΗ ΔΙΚΤΥΟΥ ΓΙΑ ΥΨΟΜΕΤΡΟ ΔΕΞΑΜΕΝΗΣ %.3f (m)"},
    {IDS_REPORT_PIPE_HEADINGS,
     "\n\n     Α/Α   Σωλήνας   Παροχή   Διαμ.    Μήκος Ταχύτητα   Διαμ.    Μήκος Ταχύτητα"},
    {IDS_REPORT_PIPE_UNITS,
     "\n                     (l/s)    (mm)     (m)   (m/s)      (mm)     (m)   (m/s)"},
    {IDS_REPORT_PIPE_ROW, "\n  %6d%5d%5d%9.1f"},
    {IDS_REPORT_PIPE_SEGMENT, "%#8.0f%#9.0f%9.2f"},
    {IDS_REPORT_TOTAL_COST, "\n\n     Συνολικό κόστος %s (Euro)"},
    {IDS_REPORT_NODE_HEADINGS,
     "\n\n Κόμβος      Παροχή Υψ.πιεζ.γρ.    Ελ.πίεση      Εδαφος   Δια.πίεση    Στ.πίεση"},
    {IDS_REPORT_NODE_UNITS,
     "\n             (l/s)  (m)            (m)           (m)      (m)          (m)"},
    {IDS_REPORT_NODE_ROW_CUMULATIVE, "\n %6d%12.1f%12.2f%12.2f%12.2f%12.2f%12.2f"},
    {IDS_REPORT_NODE_ROW_PROBABILISTIC, "\n %6d            %12.2f%12.2f%12.2f%12.2f%12.2f"},
    {IDS_REPORT_BILL_TITLE, "\n\n     ΠΡΟΜΕΤΡΗΣΗ ΔΙΚΤΥΟΥ\n"},
    {IDS_REPORT_BILL_HEADINGS,
     "\n       Διάμετρος(mm)       Μήκος(m)   Κόστος(Euro)     Ποσοστό(%%)"},
    {IDS_REPORT_BILL_ROW, "\n     %#15.0f%#15.0f%15s%15.2f"},
    {IDS_REPORT_BILL_TOTALS, "\n\n     Σύνολα         %#15.0f%15s%15.2f"},
    // A catalogue sold in pressure classes: the nominal size and the class ("PN10") of each
    // row after its other columns, of each segment and of each row of the bill in place of
    // the inner diameter.
    {IDS_REPORT_CATALOGUE_CLASS_HEADINGS, "  Ονομαστική  Κλάση"},
    {IDS_REPORT_CATALOGUE_CLASS_UNITS, "        (mm)"},
    {IDS_REPORT_CATALOGUE_CLASS_ROW, "%#12.0f%7s"},
    {IDS_REPORT_PIPE_HEADINGS_CLASSES,
     "\n\n     Α/Α   Σωλήνας   Παροχή   Ονομ.  Κλάση    Μήκος Ταχύτητα   Ονομ.  Κλάση    Μήκος "
     "Ταχύτητα"},
    {IDS_REPORT_PIPE_UNITS_CLASSES,
     "\n                      (l/s)    (mm)             (m)    (m/s)    (mm)             (m)    "
     "(m/s)"},
    {IDS_REPORT_PIPE_SEGMENT_CLASS, "%#8.0f%7s%#9.0f%9.2f"},
    {IDS_REPORT_BILL_HEADINGS_CLASSES,
     "\n      Ονομαστική(mm)  Κλάση       Μήκος(m)   Κόστος(Euro)     Ποσοστό(%%)"},
    {IDS_REPORT_BILL_ROW_CLASS, "\n     %#15.0f%7s%#15.0f%15s%15.2f"},
    {IDS_REPORT_BILL_TOTALS_CLASSES, "\n\n     Σύνολα                %#15.0f%15s%15.2f"},
};

} // namespace

// A const at namespace scope is local to its source file unless declared extern, so the keyword is
// what lets other files link to this table while kEntries itself stays private. The span owns
// nothing: it points at kEntries, which lives as long as the program, so the view never dangles.
// Its length is taken from the array, so a new entry needs no count changed here.
extern const std::span<const StringEntry> kReportTexts{kEntries};

} // namespace qx
