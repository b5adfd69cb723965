// qxbatch's manual page and bash completion, written from the command table, so that they say
// what --help says: every command with its arguments, options and exit statuses, in the
// table's own words.
#pragma once

#include <ostream>
#include <span>
#include <string_view>

#include "batch/commands.h"

namespace qx::batch {

// The manual page qxbatch(1), in roff; version is the project's ("0.1").
void WriteManualPage(std::ostream& out, std::span<const Command> commands,
                     std::string_view version);

// The bash completion of qxbatch: commands, each command's options, and file names of the
// kind a value takes (a study, for example, completes to *.qx).
void WriteBashCompletion(std::ostream& out, std::span<const Command> commands);

} // namespace qx::batch
