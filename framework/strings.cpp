#include "framework/strings.h"

namespace qx::framework {

const StringTable& Strings() {
    static const StringTable table{
        {IDS_UNTITLED, "Χωρίς τίτλο"},
        {IDS_OPEN_FAILED, "Δεν ήταν δυνατό να ανοίξει το αρχείο %1."},
        {IDS_SAVE_FAILED, "Δεν ήταν δυνατό να αποθηκευθεί το αρχείο %1."},
        {IDS_END_OF_FILE, "Απρόσμενο τέλος του αρχείου %1."},
        {IDS_BAD_FORMAT, "Απρόσμενη μορφή του αρχείου %1."},
        {IDS_DISK_FULL, "Ο δίσκος είναι γεμάτος: το αρχείο %1 δεν αποθηκεύθηκε."},
        {IDS_ACCESS_DENIED, "Δεν επιτρέπεται η πρόσβαση στο αρχείο %1."},
    };
    return table;
}

} // namespace qx::framework
