/*
 * Holds the framework's messages in Greek and English under their ids and hands out one shared,
 * constant table.
 */
#include "framework/strings.h"

namespace qx::framework {

const StringTable& Strings() {
    // Built on the first call, so initialisers of other statics can already ask for a text. Keep
    // %1 in the file messages: WithFile puts the path there.
    static const StringTable table{
        {IDS_UNTITLED, "Χωρίς τίτλο", "Untitled"},
        {IDS_OPEN_FAILED, "Δεν ήταν δυνατό να ανοίξει το αρχείο %1.",
         "The file %1 could not be opened."},
        {IDS_SAVE_FAILED, "Δεν ήταν δυνατό να αποθηκευθεί το αρχείο %1.",
         "The file %1 could not be saved."},
        {IDS_END_OF_FILE, "Απρόσμενο τέλος του αρχείου %1.", "Unexpected end of the file %1."},
        {IDS_BAD_FORMAT, "Απρόσμενη μορφή του αρχείου %1.", "Unexpected format of the file %1."},
        {IDS_DISK_FULL, "Ο δίσκος είναι γεμάτος: το αρχείο %1 δεν αποθηκεύθηκε.",
         "The disk is full: the file %1 was not saved."},
        {IDS_ACCESS_DENIED, "Δεν επιτρέπεται η πρόσβαση στο αρχείο %1.",
         "Access to the file %1 is denied."},
    };
    return table;
}

} // namespace qx::framework
