// "Design without a study" of the import dialog: an EPANET network of any size read straight
// into a model of its own (the open study stays as it is), checked and sized in the
// processing dialogs at the elevation the user confirms, the report and the design written
// as files.
#pragma once

#include <QString>

#include "exchange/epanet.h"

namespace qx {

class CQxApp;

// How a run started from the import dialog ended.
enum class ImportRun {
    Done,  // made, or given up by the user
    Again, // failed or not started: the dialog comes back with its fields as the user left them
};

ImportRun DesignWithoutStudy(CQxApp& app, const QString& network,
                             const exchange::ImportOptions& options);

} // namespace qx
