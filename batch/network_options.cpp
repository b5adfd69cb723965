/*
 * Turns the command-line options that shape a network into the fields of exchange::ImportOptions,
 * and prints what an import reported back. Small readers map an option's word to an enum value and
 * answer false for a word they don't know, leaving the target as it was. ReadNetworkOptions copies
 * the plain values first, then checks the worded options in turn and stops at the first bad one
 * with a message on standard error.
 */
#include "batch/network_options.h"

#include <string>

#include "batch/console_output.h"
#include "batch/texts.h"

namespace qx::batch {

namespace {

// Case is ignored for ASCII letters only, whatever the locale: "UTF-8" and "Utf8" both give Utf8,
// "CP1253" gives Windows1253.
bool ReadEncoding(const std::string& name, exchange::InpEncoding& encoding) {
    std::string lower;
    for (char c : name)
        lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (lower == "utf-8" || lower == "utf8")
        encoding = exchange::InpEncoding::Utf8;
    else if (lower == "windows-1253" || lower == "cp1253")
        encoding = exchange::InpEncoding::Windows1253;
    else
        return false;
    return true;
}

// Unlike an encoding, the word must match exactly: "Outlets" is refused.
bool ReadConstrain(const std::string& name, exchange::ConstrainedJunctions& which) {
    if (name == "outlets")
        which = exchange::ConstrainedJunctions::Outlets;
    else if (name == "all")
        which = exchange::ConstrainedJunctions::All;
    else if (name == "ends")
        which = exchange::ConstrainedJunctions::Ends;
    else
        return false;
    return true;
}

bool ReadDefaultDemandAt(const std::string& name, exchange::DefaultDemandAt& where) {
    if (name == "ends")
        where = exchange::DefaultDemandAt::Ends;
    else if (name == "all")
        where = exchange::DefaultDemandAt::All;
    else
        return false;
    return true;
}

} // namespace

// On false, options is already partly filled, so a caller must not go on with it.
bool ReadNetworkOptions(const Arguments& args, exchange::ImportOptions& options) {
    options.cataloguePath = args.Text("catalogue");
    options.minPressure = args.Number("min-pressure");
    options.probabilistic = args.Has("probabilistic");
    options.description = args.Text("description");
    options.demandsPath = args.Text("demands");
    options.defaultDemand = args.Number("default-demand");
    options.operatingProbability = args.Number("operating-probability");
    options.quality = args.Number("quality");
    options.lossIncrease = args.Number("local-losses");
    options.minPipeLength = args.Number("min-length");
    // A place for the default demand has no meaning without the demand itself, so this is refused
    // before the word is looked at.
    if (args.Has("default-demand-at") && !args.Has("default-demand")) {
        std::fputs(Say(IDS_QB_DEFAULT_DEMAND_AT_ALONE).c_str(), stderr);
        return false;
    }
    // The Has test comes first so that an option not given keeps the value options came in with.
    if (args.Has("default-demand-at") &&
        !ReadDefaultDemandAt(args.Text("default-demand-at"), options.defaultDemandAt)) {
        std::fputs(
            SayFormat(IDS_QB_NOT_ENDS_OR_ALL, args.Text("default-demand-at").c_str()).c_str(),
            stderr);
        return false;
    }
    if (args.Has("constrain") && !ReadConstrain(args.Text("constrain"), options.constrain)) {
        std::fputs(SayFormat(IDS_QB_NOT_OUTLETS_ALL_ENDS, args.Text("constrain").c_str()).c_str(),
                   stderr);
        return false;
    }
    if (args.Has("encoding") && !ReadEncoding(args.Text("encoding"), options.encoding)) {
        std::fputs(SayFormat(IDS_QB_NOT_AN_ENCODING, args.Text("encoding").c_str()).c_str(),
                   stderr);
        return false;
    }
    return true;
}

void PrintImportNotes(const exchange::ImportReport& report) {
    for (const std::string& note : report.notes)
        Note("%s", SayFormat(IDS_QB_NOTE, note.c_str()).c_str());
}

void PrintImportReport(const exchange::ImportReport& report) {
    PrintImportNotes(report);
    if (report.renumbered.empty())
        return;
    Note("%s", Say(IDS_QB_NUMBERS_GIVEN).c_str());
    // IDs are padded to 31 columns to line the numbers up; a longer ID is not cut but pushes its
    // number to the right.
    for (const exchange::Renumbering& r : report.renumbered)
        Note("  %-31s %d\n", r.id.c_str(), r.node);
}

} // namespace qx::batch
