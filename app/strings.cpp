#include "app/strings.h"

#include <QStringList>

#include "text/codepage.h"

namespace qx {

const StringTable& ShellStrings() {
    static const StringTable table{
        {IDS_DOC_TEMPLATE, "Qx\n\nQx\nQx Files (*.qx)\n.qx\nQx.Document\nQx Document",
         "Qx\n\nQx\nQx Files (*.qx)\n.qx\nQx.Document\nQx Document"},
        {IDS_BUSY_SESSION_END,
         "Το πρόγραμμα είναι απασχολημένο\nμε υπολογισμούς\nΤερμάτισε τους "
         "υπολογισμούς\nπριν βγείς από τα Windows",
         "The program is busy\nwith calculations\nEnd the calculations\nbefore you log out"},
        {IDS_DATA_OK, "ΔΕΔΟΜΕΝΑ OK", "DATA OK"},
        {IDS_APP_TITLE, "Qx", "Qx"},
        {IDS_NO_TEMPORARY_FILES,
         "Δεν είναι δυνατή η δημιουργία προσωρινών αρχείων στον φάκελο "
         "%1.\nΤο Qx δεν μπορεί να ξεκινήσει.",
         "Temporary files cannot be created in the folder %1.\nQx cannot start."},
        {IDS_ABOUT_TITLE, "Σχετικά με το Qx", "About Qx"},
        {IDS_ABOUT_TEXT, "Qx έκδοση %1\nΒέλτιστη διαστασιολόγηση ακτινωτών δικτύων άρδευσης",
         "Qx version %1\nLeast-cost design of branched irrigation networks"},
        {IDS_ASK_TO_SAVE, "Να αποθηκευθούν οι αλλαγές του %1?", "Save the changes to %1?"},
        {IDS_OPEN_TITLE, "Άνοιγμα", "Open"},
        {IDS_SAVE_AS_TITLE, "Αποθήκευση ως", "Save As"},
        {IDS_RECENT_FILE, "Recent File", "Recent File"},
        {IDS_NOT_A_STUDY, "Το αρχείο %1 δεν είναι μελέτη Qx.", "The file %1 is not a Qx study."},
        {IDS_READY, "Έτοιμο", "Ready"},
        {IDS_PRINT_NOTHING, "Η μελέτη %1 δεν έχει αποτελέσματα για εκτύπωση.",
         "The study %1 has no results to print."},
        {IDS_PRINT_FAILED, "Η εκτύπωση των αποτελεσμάτων της μελέτης %1 απέτυχε.",
         "Printing the results of the study %1 failed."},
        {IDS_USAGE,
         "usage: qx [--language el|en] [STUDY.qx]\n"
         "       qx [--language el|en] --print STUDY.qx [--pdf FILE.pdf]\n"
         "       qx --help | --version\n",
         "usage: qx [--language el|en] [STUDY.qx]\n"
         "       qx [--language el|en] --print STUDY.qx [--pdf FILE.pdf]\n"
         "       qx --help | --version\n"},
        {IDS_UNKNOWN_LANGUAGE, "qx: άγνωστη γλώσσα \"%1\" (el ή en)\n",
         "qx: unknown language \"%1\" (el or en)\n"},
        {IDS_LANGUAGE_NEXT_START, "Η γλώσσα θα αλλάξει στην επόμενη εκκίνηση του Qx.",
         "The language will change the next time Qx starts."},
        {IDS_CHARACTERISTIC_TAB, "Χαρακτηριστική", "Characteristic"},
        {IDS_PLAN_TAB, "Κάτοψη", "Plan"},
        {IDS_PROFILE_TAB, "Μηκοτομή", "Profile"},
        {IDS_EXAMPLE_COPIED, "Το παράδειγμα ανοίχθηκε ως αντίγραφο: %1",
         "The example was opened as a copy: %1"},
        {IDS_OPERATION_TAB, "Λειτουργία", "Operation"},
        {IDS_OPERATION_DIALOG, "Λειτουργία κατά τη ζήτηση", "Operation on demand"},
        {IDS_OPERATION_PROBABILITY, "Κάθε υδροστόμιο ανοικτό με πιθανότητα",
         "Each hydrant open with probability"},
        {IDS_OPERATION_COUNT, "Ανοικτά υδροστόμια σε κάθε συνδυασμό",
         "Open hydrants in each configuration"},
        {IDS_OPERATION_FILE, "Συνδυασμοί από αρχείο", "Configurations from a file"},
        {IDS_OPERATION_CONFIGURATIONS, "Πλήθος συνδυασμών", "Number of configurations"},
        {IDS_OPERATION_SEED, "Σπόρος τυχαίων αριθμών", "Random number seed"},
        {IDS_OPERATION_DISCHARGES, "Παροχές υδροστομίων (node,discharge_l_s)",
         "Hydrant discharges (node,discharge_l_s)"},
        {IDS_OPERATION_BROWSE, "Αναζήτηση...", "Browse..."},
        {IDS_OPERATION_STUDY_DEMANDS, "οι παροχές των κόμβων της μελέτης",
         "the study's node demands"},
        {IDS_EXAMPLE_NOT_COPIED,
         "Το παράδειγμα %1 ανοίγει ως αντίγραφο στα έγγραφά σας, αλλά το αντίγραφο δεν ήταν "
         "δυνατό να δημιουργηθεί:\n%2",
         "The example %1 opens as a copy in your documents, but the copy could not be made:\n%2"},

        {IDS_PROMPT_DIAMETERS, "Εισαγωγή διαμέτρων εμπορίου\nΔιάμετροι",
         "Enter the commercial diameters\nDiameters"},
        {IDS_PROMPT_DESCRIPTION, "Αλλαγή περιγραφής μελέτης\nΑλλαγή περιγραφής",
         "Change the study's description\nChange description"},
        {IDS_PROMPT_PIPES, "Εισαγωγή σωλήνων δικτύου\nΣωλήνες", "Enter the network's pipes\nPipes"},
        {IDS_PROMPT_NODES, "Εισαγωγή κόμβων δικτύου\nΚόμβοι", "Enter the network's nodes\nNodes"},
        {IDS_PROMPT_CHECK_NETWORK, "Ελεγχος δικτύου\nΕλεγχος", "Check the network\nCheck"},
        {IDS_PROMPT_GENERAL_DATA, "Εισαγωγή γενικών δεομένων\nΓενικά",
         "Enter the general data\nGeneral"},
        {IDS_PROMPT_CHARACTERISTIC, "Υπολογισμός χαρακτηριστικής δικτύου\nΧαρακτηριστική",
         "Compute the network's characteristic\nCharacteristic"},
        {IDS_PROMPT_SIZING, "Βέλτιστη διαμέτρηση δικτύου\nΔιαμέτρηση",
         "Least-cost sizing of the network\nSizing"},
        {IDS_PROMPT_OPERATION,
         "Λειτουργία της διαμέτρησης με υδροστόμια ανοικτά τυχαία\nΛειτουργία κατά τη ζήτηση",
         "Operation of the design with hydrants open at random\nOperation on demand"},
        {IDS_PROMPT_ECONOMIC_DATA, "Εισαγωγή οικονομικών δεδομένων\nΟικονομικά",
         "Enter the economic data\nEconomics"},
        {IDS_PROMPT_HELP_CONTENTS, "Περιεχόμενα στην βοήθεια\nΠεριεχόμενα",
         "Contents of the help\nContents"},
        {IDS_PROMPT_PICTURE_CHARACTERISTIC,
         "Παρουσίαση του γραφήματος της χαρακτηριστικής\nΓράφημα χαρακτηριστικής",
         "Show the characteristic's graph\nCharacteristic graph"},
        {IDS_PROMPT_PICTURE_PLAN, "Παρουσίαση της κάτοψης του δικτύου\nΚάτοψη δικτύου",
         "Show the network plan\nNetwork plan"},
        {IDS_PROMPT_PICTURE_PROFILE, "Παρουσίαση της μηκοτομής\nΜηκοτομή",
         "Show the longitudinal profile\nProfile"},
        {IDS_PROMPT_PICTURE_OPERATION,
         "Παρουσίαση της λειτουργίας κατά τη ζήτηση\nΛειτουργία κατά τη ζήτηση",
         "Show the operation on demand\nOperation on demand"},
        {IDS_PROMPT_PICTURES_MAXIMIZE,
         "Οι εικόνες σε όλο το παράθυρο ή δίπλα στα αποτελέσματα\nΜεγιστοποίηση εικόνων",
         "The pictures in the whole window or beside the results\nMaximize pictures"},
        {IDS_PROMPT_FILE_NEW, "Δημιουργία νέας μελέτης\nΔημιουργία", "Create a new study\nNew"},
        {IDS_PROMPT_FILE_OPEN, "Άνοιγμα υπάρχουσας μελέτης\nΆνοιγμα",
         "Open an existing study\nOpen"},
        {IDS_PROMPT_FILE_SAVE, "Αποθήκευση της ενεργής μελέτης\nΑποθήκευση",
         "Save the active study\nSave"},
        {IDS_PROMPT_FILE_SAVE_AS, "Αποθήκευση της ενεργής μελέτης με νέο όνομα\nΑποθήκευση ως",
         "Save the active study with a new name\nSave As"},
        {IDS_PROMPT_FILE_PRINT_SETUP, "Αλλαγή των επιλογών εκτύπωσης\nΔιαμόρφωση σελίδας",
         "Change the printing options\nPage Setup"},
        {IDS_PROMPT_FILE_PRINT, "Εκτύπωση του ενεργής μελέτης\nΕκτύπωση",
         "Print the active study\nPrint"},
        {IDS_PROMPT_FILE_PRINT_PREVIEW, "Εμφάνιση ολόκληρων σελίδων\nΠροεπισκόπηση εκτύπωσης",
         "Display full pages\nPrint Preview"},
        {IDS_PROMPT_FILE_MRU, "Άνοιγμα αυτής της μελέτης", "Open this study"},
        {IDS_PROMPT_EDIT_COPY,
         "Αντιγραφή του επιλεγμένου στοιχείου και τοποθέτησή του στο Πρόχειρο\nΑντιγραφή",
         "Copy the selection and put it on the Clipboard\nCopy"},
        {IDS_PROMPT_EDIT_CUT, "Αποκοπή της επιλογής και τοποθέτησή της στο Πρόχειρο\nΑποκοπή",
         "Cut the selection and put it on the Clipboard\nCut"},
        {IDS_PROMPT_EDIT_PASTE, "Εισαγωγή των περιεχομένων του Προχείρου\nΕπικόλληση",
         "Insert the Clipboard's contents\nPaste"},
        {IDS_PROMPT_EDIT_SELECT_ALL, "Επιλογή ολόκληρου του εγγράφου\nΕπιλογή όλων",
         "Select the entire document\nSelect All"},
        {IDS_PROMPT_EDIT_UNDO, "Αναίρεση της τελευταίας ενέργειας\nΑναίρεση",
         "Undo the last action\nUndo"},
        {IDS_PROMPT_APP_EXIT,
         "Έξοδος από το πρόγραμμα με ερώτηση για αποθήκευση της μελέτης\nΈξοδος",
         "Quit the program, asking to save the study\nExit"},
        {IDS_PROMPT_VIEW_TOOLBAR,
         "Εμφάνιση ή απόκρυψη της γραμμής εργαλείων\nΕναλλαγή της γραμμής εργαλείων",
         "Show or hide the toolbar\nToggle Toolbar"},
        {IDS_PROMPT_VIEW_STATUS_BAR,
         "Εμφάνιση ή απόκρυψη της γραμμής κατάστασης\nΕναλλαγή της γραμμής κατάστασης",
         "Show or hide the status bar\nToggle Status Bar"},
        {IDS_PROMPT_LANGUAGE_SYSTEM,
         "Τα κείμενα στη γλώσσα του συστήματος από την επόμενη εκκίνηση\nΓλώσσα του συστήματος",
         "Texts in the system's language from the next start\nSystem language"},
        {IDS_PROMPT_LANGUAGE_GREEK, "Τα κείμενα στα Ελληνικά από την επόμενη εκκίνηση\nΕλληνικά",
         "Texts in Greek from the next start\nGreek"},
        {IDS_PROMPT_LANGUAGE_ENGLISH, "Τα κείμενα στα Αγγλικά από την επόμενη εκκίνηση\nΑγγλικά",
         "Texts in English from the next start\nEnglish"},
        {IDS_PROMPT_CLASSES, "Εισαγωγή κλάσεων πίεσης των διαμέτρων εμπορίου\nΚλάσεις πίεσης",
         "Enter the pressure classes of the commercial sizes\nPressure classes"},
    };
    return table;
}

namespace {

QString Half(int command, int part) {
    // The recent-file entries share one prompt.
    if (command > cmd::ID_FILE_MRU_FIRST && command <= cmd::ID_FILE_MRU_LAST)
        command = cmd::ID_FILE_MRU_FIRST;
    // Not every command has a prompt: the table is asked whether it has one.
    const char* text = ShellStrings().Find(command);
    if (!text)
        return {};
    const QStringList parts = QString::fromStdString(Cp1253ToUtf8(text)).split(QLatin1Char('\n'));
    return part < parts.size() ? parts[part] : QString();
}

} // namespace

QString ShellText(ShellStringId id) {
    return QString::fromStdString(Cp1253ToUtf8(ShellStrings().Get(id)));
}

QString CommandPrompt(int command) {
    return Half(command, 0);
}

QString CommandTip(int command) {
    return Half(command, 1);
}

} // namespace qx
