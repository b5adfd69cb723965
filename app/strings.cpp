#include "app/strings.h"

#include <QStringList>

#include "text/codepage.h"
#include "text/string_table.h"

namespace qx {

namespace {

const StringTable& Table() {
    static const StringTable table{
        {IDS_DOC_TEMPLATE, "Qx\n\nQx\nQx Files (*.qx)\n.qx\nQx.Document\nQx Document"},
        {IDS_BUSY_SESSION_END, "Το πρόγραμμα είναι απασχολημένο\nμε υπολογισμούς\nΤερμάτισε τους "
                               "υπολογισμούς\nπριν βγείς από τα Windows"},
        {IDS_DATA_OK, "ΔΕΔΟΜΕΝΑ OK"},
        {IDS_APP_TITLE, "Qx"},
        {IDS_NO_TEMPORARY_FILES, "Δεν είναι δυνατή η δημιουργία προσωρινών αρχείων στον φάκελο "
                                 "%1.\nΤο Qx δεν μπορεί να ξεκινήσει."},
        {IDS_ABOUT_TITLE, "Σχετικά με το Qx"},
        {IDS_ABOUT_TEXT, "Qx έκδοση %1\nΒέλτιστη διαστασιολόγηση ακτινωτών δικτύων άρδευσης"},
        {IDS_ASK_TO_SAVE, "Να αποθηκευθούν οι αλλαγές του %1?"},
        {IDS_OPEN_TITLE, "Άνοιγμα"},
        {IDS_SAVE_AS_TITLE, "Αποθήκευση ως"},
        {IDS_RECENT_FILE, "Recent File"},
        {IDS_NOT_A_STUDY, "Το αρχείο %1 δεν είναι μελέτη Qx."},
        {IDS_READY, "Έτοιμο"},
        {IDS_PRINT_NOTHING, "Η μελέτη %1 δεν έχει αποτελέσματα για εκτύπωση."},
        {IDS_PRINT_FAILED, "Η εκτύπωση των αποτελεσμάτων της μελέτης %1 απέτυχε."},
        {IDS_USAGE, "usage: qx [STUDY.qx]\n       qx --print STUDY.qx [--pdf FILE.pdf]\n"},

        {2034, "Εισαγωγή διαμέτρων εμπορίου\nΔιάμετροι"},
        {2035, "Αλλαγή περιγραφής μελέτης\nΑλλαγή περιγραφής"},
        {2036, "Εισαγωγή σωλήνων δικτύου\nΣωλήνες"},
        {2037, "Εισαγωγή κόμβων δικτύου\nΚόμβοι"},
        {2038, "Ελεγχος δικτύου\nΕλεγχος"},
        {2039, "Εισαγωγή γενικών δεομένων\nΓενικά"},
        {2041, "Υπολογισμός χαρακτηριστικής δικτύου\nΧαρακτηριστική"},
        {2042, "Βέλτιστη διαμέτρηση δικτύου\nΔιαμέτρηση"},
        {2113, "Εισαγωγή οικονομικών δεδομένων\nΟικονομικά"},
        {2152, "Περιεχόμενα στην βοήθεια\nΠεριεχόμενα"},
        {57600, "Δημιουργία νέας μελέτης\nΔημιουργία"},
        {57601, "Άνοιγμα υπάρχουσας μελέτης\nΆνοιγμα"},
        {57603, "Αποθήκευση της ενεργής μελέτης\nΑποθήκευση"},
        {57604, "Αποθήκευση της ενεργής μελέτης με νέο όνομα\nΑποθήκευση ως"},
        {57606, "Αλλαγή των επιλογών εκτύπωσης\nΔιαμόρφωση σελίδας"},
        {57607, "Εκτύπωση του ενεργής μελέτης\nΕκτύπωση"},
        {57609, "Εμφάνιση ολόκληρων σελίδων\nΠροεπισκόπηση εκτύπωσης"},
        {57616, "Άνοιγμα αυτής της μελέτης"},
        {57634, "Αντιγραφή του επιλεγμένου στοιχείου και τοποθέτησή του στο Πρόχειρο\nΑντιγραφή"},
        {57635, "Αποκοπή της επιλογής και τοποθέτησή της στο Πρόχειρο\nΑποκοπή"},
        {57637, "Εισαγωγή των περιεχομένων του Προχείρου\nΕπικόλληση"},
        {57642, "Επιλογή ολόκληρου του εγγράφου\nΕπιλογή όλων"},
        {57643, "Αναίρεση της τελευταίας ενέργειας\nΑναίρεση"},
        {57665, "Έξοδος από το πρόγραμμα με ερώτηση για αποθήκευση της μελέτης\nΈξοδος"},
        {59392, "Εμφάνιση ή απόκρυψη της γραμμής εργαλείων\nΕναλλαγή της γραμμής εργαλείων"},
        {59393, "Εμφάνιση ή απόκρυψη της γραμμής κατάστασης\nΕναλλαγή της γραμμής κατάστασης"},
    };
    return table;
}

QString Half(int command, int part) {
    // The recent-file entries share one prompt.
    if (command > 57616 && command <= 57631)
        command = 57616;
    const QString text = ShellText(command);
    if (text.isEmpty())
        return {};
    const QStringList parts = text.split(QLatin1Char('\n'));
    return part < parts.size() ? parts[part] : QString();
}

} // namespace

QString ShellText(int id) {
    return QString::fromStdString(Cp1253ToUtf8(Table().Get(id)));
}

QString CommandPrompt(int command) {
    return Half(command, 0);
}

QString CommandTip(int command) {
    return Half(command, 1);
}

} // namespace qx
