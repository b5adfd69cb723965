// What the commands that read an EPANET network (import, design) share: the options that
// shape the network, and what they say about it.
#pragma once

#include <cstdio>

#include "batch/commands.h"
#include "exchange/epanet.h"

namespace qx::batch {

// The network options of args into options; false with the message on standard error.
bool ReadNetworkOptions(const Arguments& args, exchange::ImportOptions& options);

// The notes of a reading on standard error (none with --quiet).
void PrintImportNotes(const exchange::ImportReport& report);
// Those notes, and the node numbers given to IDs, as notes too.
void PrintImportReport(const exchange::ImportReport& report);

} // namespace qx::batch
