// "Design without a study" of the import dialog: an EPANET network of any size read straight
// into a model of its own (the open study stays as it is), checked and sized in the
// processing dialogs at the elevation the user confirms, the report and the design written
// as files.
#pragma once

#include <QString>

#include "exchange/epanet.h"

namespace qx {

class CQxApp;

void DesignWithoutStudy(CQxApp& app, const QString& network,
                        const exchange::ImportOptions& options);

} // namespace qx
