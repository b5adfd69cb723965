// The commands of the console front end, declared as one table (command_table.cpp) that the
// command line parser reads: each command's name, its arguments and options with the kind of
// value each takes, its exit statuses and the function that runs it. The parser checks every
// value against its kind before the command runs, so a run function reads checked values
// only: among them, no file written is one that is read (through whatever path or link), and
// every file written can be written where it goes.
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/texts.h"

namespace qx::batch {

// The process's exit status, one per kind of outcome, the same in every command.
enum ExitStatus : int {
    kExitSuccess = 0,
    kExitFailed = 1,   // the study has errors, or the run failed or was aborted
    kExitUnusable = 2, // wrong arguments, or a file that cannot be used or written
};

// What a value on the command line must be.
enum class ValueKind {
    Flag,       // an option without a value
    Text,       // any text
    Number,     // decimal text (no "nan", "inf" or hexadecimal), finite, within the bounds
    Integer,    // a Number that is whole
    InputFile,  // a file that is read
    Study,      // a study that is read; the coordinates and names files beside it count as read too
    OutputFile, // a file written whole, replacing one there; "-" is standard output
    NewFile,    // a file made new: none may be there yet
};

// The texts of the table are numbers in qxbatch's string table (batch/texts.h), so that help
// and messages come in the language of the run; names and value names are never translated.
struct ArgumentSpec {
    std::string_view name; // as the usage shows it: STUDY, NETWORK.inp
    ValueKind kind;
    HelpTextId help;
    bool required = true;
    // Number and Integer: what the value is, for messages, and its bounds.
    HelpTextId expected = {};
    double low = -HUGE_VAL;
    double high = HUGE_VAL;
};

struct OptionSpec {
    std::string_view name;      // without the dashes
    std::string_view valueName; // as the usage shows it: Z, FILE; empty for a Flag
    ValueKind kind;
    HelpTextId help;
    // Number and Integer: what the value is, for messages ("an elevation in metres"), and
    // its bounds.
    HelpTextId expected = {};
    double low = -HUGE_VAL;
    double high = HUGE_VAL;
    bool required = false; // the command cannot do without it
    // An output that goes to standard output when the option is not given: what it is ("the
    // report"), for the refusal of a second output there; none (0) for any other option.
    HelpTextId standardOutputByDefault = {};
};

struct ExitSpec {
    ExitStatus status;
    HelpTextId meaning;
};

// What each status means in every command.
inline constexpr ExitSpec kExitMeanings[] = {
    {kExitSuccess, IDH_SUCCESS},
    {kExitFailed, IDH_FAILED_ANY},
    {kExitUnusable, IDH_UNUSABLE_ANY},
};

class Arguments;

struct Command {
    std::string_view name;
    HelpTextId summary; // one line
    std::vector<ArgumentSpec> arguments;
    std::vector<OptionSpec> options;
    std::vector<ExitSpec> exits; // what each status means for this command
    int (*run)(const Arguments& args);
};

// The checked arguments of one command, by the names its table entry gives them. Texts are
// the bytes as given on the command line.
class Arguments {
public:
    // A positional argument by its name ("STUDY"); empty when an optional one was not given.
    const std::string& operator[](std::string_view argument) const;
    bool Has(std::string_view option) const;
    // An option's value as given; empty when the option was not given.
    const std::string& Text(std::string_view option) const;
    // A Number or Integer option's or argument's value; none when it was not given.
    std::optional<double> Number(std::string_view name) const;

private:
    friend class CommandLine;
    struct Value {
        std::string_view name;
        std::string text;
        double number = 0;
        ValueKind kind = ValueKind::Text;
        std::string label; // as messages name it: STUDY, --output
    };
    const Value* Find(const std::vector<Value>& values, std::string_view name) const;
    std::vector<Value> m_positional;
    std::vector<Value> m_options;
};

// The commands, in the order --help lists them.
const std::vector<Command>& CommandTable();

int RunTables(const Arguments& args);
int RunInfo(const Arguments& args);
int RunCheck(const Arguments& args);
int RunSize(const Arguments& args);
int RunCharacteristic(const Arguments& args);
int RunImport(const Arguments& args);
int RunExport(const Arguments& args);
int RunDesign(const Arguments& args);
int RunPlan(const Arguments& args);
int RunProfile(const Arguments& args);
int RunAnalyse(const Arguments& args);

} // namespace qx::batch
