/*
 * Holds the shell's texts in one table and hands them out as Qt strings. Each lookup goes through
 * ShellStrings, and the text found passes through Cp1253ToUtf8 before it becomes a QString.
 * ShellText returns a text whole by its identifier, while CommandPrompt and CommandTip take a
 * command number and return one half of its text through the helper Half. The helper tests for a
 * number without a text and yields an empty string; ShellText makes no such test.
 */
#include "app/strings.h"

#include <QStringList>

#include "text/codepage.h"

namespace qx {

// The table is a function-local static: it is built on the first call, once even if threads race,
// and the same object is returned from then on. Each identifier of QX_SHELL_TEXT_IDS has its entry
// here, so a new identifier needs one too. In an IDS_PROMPT entry a newline parts the prompt from
// the tip; elsewhere it belongs to the text, and %1 or %2 marks a place still to be filled.
const StringTable& ShellStrings() {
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
        {IDS_USAGE, "usage: qx [STUDY.qx]\n       qx --print STUDY.qx [--pdf FILE.pdf]\n"
                    "       qx --help | --version\n"},
        {IDS_CHARACTERISTIC_TAB, "Χαρακτηριστική"},
        {IDS_PLAN_TAB, "Κάτοψη"},
        {IDS_PROFILE_TAB, "Μηκοτομή"},
        {IDS_EXAMPLE_COPIED, "Το παράδειγμα ανοίχθηκε ως αντίγραφο: %1"},
        {IDS_OPERATION_TAB, "Λειτουργία"},
        {IDS_OPERATION_DIALOG, "Λειτουργία κατά τη ζήτηση"},
        {IDS_OPERATION_PROBABILITY, "Κάθε υδροστόμιο ανοικτό με πιθανότητα"},
        {IDS_OPERATION_COUNT, "Ανοικτά υδροστόμια σε κάθε συνδυασμό"},
        {IDS_OPERATION_FILE, "Συνδυασμοί από αρχείο"},
        {IDS_OPERATION_CONFIGURATIONS, "Πλήθος συνδυασμών"},
        {IDS_OPERATION_SEED, "Σπόρος τυχαίων αριθμών"},
        {IDS_OPERATION_DISCHARGES, "Παροχές υδροστομίων (node,discharge_l_s)"},
        {IDS_OPERATION_BROWSE, "Αναζήτηση..."},
        {IDS_OPERATION_STUDY_DEMANDS, "οι παροχές των κόμβων της μελέτης"},
        {IDS_EXAMPLE_NOT_COPIED,
         "Το παράδειγμα %1 ανοίγει ως αντίγραφο στα έγγραφά σας, αλλά το αντίγραφο δεν ήταν "
         "δυνατό να δημιουργηθεί:\n%2"},

        {IDS_PROMPT_DIAMETERS, "Εισαγωγή διαμέτρων εμπορίου\nΔιάμετροι"},
        {IDS_PROMPT_DESCRIPTION, "Αλλαγή περιγραφής μελέτης\nΑλλαγή περιγραφής"},
        {IDS_PROMPT_PIPES, "Εισαγωγή σωλήνων δικτύου\nΣωλήνες"},
        {IDS_PROMPT_NODES, "Εισαγωγή κόμβων δικτύου\nΚόμβοι"},
        {IDS_PROMPT_CHECK_NETWORK, "Ελεγχος δικτύου\nΕλεγχος"},
        {IDS_PROMPT_GENERAL_DATA, "Εισαγωγή γενικών δεομένων\nΓενικά"},
        {IDS_PROMPT_CHARACTERISTIC, "Υπολογισμός χαρακτηριστικής δικτύου\nΧαρακτηριστική"},
        {IDS_PROMPT_SIZING, "Βέλτιστη διαμέτρηση δικτύου\nΔιαμέτρηση"},
        {IDS_PROMPT_OPERATION,
         "Λειτουργία της διαμέτρησης με υδροστόμια ανοικτά τυχαία\nΛειτουργία κατά τη ζήτηση"},
        {IDS_PROMPT_ECONOMIC_DATA, "Εισαγωγή οικονομικών δεδομένων\nΟικονομικά"},
        {IDS_PROMPT_HELP_CONTENTS, "Περιεχόμενα στην βοήθεια\nΠεριεχόμενα"},
        {IDS_PROMPT_PICTURE_CHARACTERISTIC,
         "Παρουσίαση του γραφήματος της χαρακτηριστικής\nΓράφημα χαρακτηριστικής"},
        {IDS_PROMPT_PICTURE_PLAN, "Παρουσίαση της κάτοψης του δικτύου\nΚάτοψη δικτύου"},
        {IDS_PROMPT_PICTURE_PROFILE, "Παρουσίαση της μηκοτομής\nΜηκοτομή"},
        {IDS_PROMPT_PICTURE_OPERATION,
         "Παρουσίαση της λειτουργίας κατά τη ζήτηση\nΛειτουργία κατά τη ζήτηση"},
        {IDS_PROMPT_PICTURES_MAXIMIZE,
         "Οι εικόνες σε όλο το παράθυρο ή δίπλα στα αποτελέσματα\nΜεγιστοποίηση εικόνων"},
        {IDS_PROMPT_FILE_NEW, "Δημιουργία νέας μελέτης\nΔημιουργία"},
        {IDS_PROMPT_FILE_OPEN, "Άνοιγμα υπάρχουσας μελέτης\nΆνοιγμα"},
        {IDS_PROMPT_FILE_SAVE, "Αποθήκευση της ενεργής μελέτης\nΑποθήκευση"},
        {IDS_PROMPT_FILE_SAVE_AS, "Αποθήκευση της ενεργής μελέτης με νέο όνομα\nΑποθήκευση ως"},
        {IDS_PROMPT_FILE_PRINT_SETUP, "Αλλαγή των επιλογών εκτύπωσης\nΔιαμόρφωση σελίδας"},
        {IDS_PROMPT_FILE_PRINT, "Εκτύπωση του ενεργής μελέτης\nΕκτύπωση"},
        {IDS_PROMPT_FILE_PRINT_PREVIEW, "Εμφάνιση ολόκληρων σελίδων\nΠροεπισκόπηση εκτύπωσης"},
        {IDS_PROMPT_FILE_MRU, "Άνοιγμα αυτής της μελέτης"},
        {IDS_PROMPT_EDIT_COPY,
         "Αντιγραφή του επιλεγμένου στοιχείου και τοποθέτησή του στο Πρόχειρο\nΑντιγραφή"},
        {IDS_PROMPT_EDIT_CUT, "Αποκοπή της επιλογής και τοποθέτησή της στο Πρόχειρο\nΑποκοπή"},
        {IDS_PROMPT_EDIT_PASTE, "Εισαγωγή των περιεχομένων του Προχείρου\nΕπικόλληση"},
        {IDS_PROMPT_EDIT_SELECT_ALL, "Επιλογή ολόκληρου του εγγράφου\nΕπιλογή όλων"},
        {IDS_PROMPT_EDIT_UNDO, "Αναίρεση της τελευταίας ενέργειας\nΑναίρεση"},
        {IDS_PROMPT_APP_EXIT,
         "Έξοδος από το πρόγραμμα με ερώτηση για αποθήκευση της μελέτης\nΈξοδος"},
        {IDS_PROMPT_VIEW_TOOLBAR,
         "Εμφάνιση ή απόκρυψη της γραμμής εργαλείων\nΕναλλαγή της γραμμής εργαλείων"},
        {IDS_PROMPT_VIEW_STATUS_BAR,
         "Εμφάνιση ή απόκρυψη της γραμμής κατάστασης\nΕναλλαγή της γραμμής κατάστασης"},
        {IDS_PROMPT_CLASSES, "Εισαγωγή κλάσεων πίεσης των διαμέτρων εμπορίου\nΚλάσεις πίεσης",
         "Enter the pressure classes of the commercial sizes\nPressure classes"},
    };
    return table;
}

namespace {

// Part 0 is the prompt and part 1 the tip. The IDS_PROMPT identifiers are numbered as their
// commands, so the command itself is the key: ID_FILE_OPEN finds "Άνοιγμα υπάρχουσας
// μελέτης\nΆνοιγμα", whose part 1 is "Άνοιγμα".
QString Half(int command, int part) {
    // The recent-file entries share one prompt.
    if (command > cmd::ID_FILE_MRU_FIRST && command <= cmd::ID_FILE_MRU_LAST)
        command = cmd::ID_FILE_MRU_FIRST;
    // Not every command has a prompt: the table is asked whether it has one.
    const char* text = ShellStrings().Find(command);
    // A null pointer must not reach the conversion below; a command without a text simply has an
    // empty prompt and tip.
    if (!text)
        return {};
    const QStringList parts = QString::fromStdString(Cp1253ToUtf8(text)).split(QLatin1Char('\n'));
    // A text need not have both halves. IDS_PROMPT_FILE_MRU has no newline, so its list holds one
    // item: part 0 is the prompt, and part 1 fails the test 1 < 1 and gives an empty tip.
    return part < parts.size() ? parts[part] : QString();
}

} // namespace

// Newlines are kept and placeholders are not filled: IDS_ASK_TO_SAVE still has its %1 for the
// caller to replace.
QString ShellText(ShellStringId id) {
    return QString::fromStdString(Cp1253ToUtf8(ShellStrings().Get(id)));
}

// The text up to its first newline, or all of it when it has none.
QString CommandPrompt(int command) {
    return Half(command, 0);
}

// Empty also for a command that has a prompt but no second half, as the recent-file entries.
QString CommandTip(int command) {
    return Half(command, 1);
}

} // namespace qx
