/*
 * Turns argv into a checked Arguments object and runs the command it names. RunCommandLine settles
 * the language and takes a leading --language out of the words, RunCommand finds the command by
 * name, and CommandLine sorts the words, then checks values, then checks files against each other.
 * A mistake in the arguments travels as an ArgumentError to RunCommand, which prints it to
 * standard error and returns kExitUnusable, so a run function starts with values that have passed
 * their kind's checks. A failure of standard output is caught one level further out, in
 * RunCommandLine.
 */
#include "batch/command_line.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "batch/console_output.h"
#include "batch/texts.h"
#include "exchange/epanet.h"
#include "framework/file_output.h"
#include "text/c_locale.h"

namespace qx::batch {

namespace {

// An argument or option in error: the message without the command's name, and whether the
// usage helps.
struct ArgumentError {
    std::string message;
    // CheckFiles sets this to false: its complaints are about files that clash or cannot be
    // written, and there the words themselves were well formed.
    bool showUsage = true;
};

// The parts joined into one text. (Built by appending: GCC 12 at -O3 warns, -Wrestrict,
// on "literal" + std::string&&.)
template <typename... Parts> std::string Cat(const Parts&... parts) {
    std::string text;
    (text.append(std::string_view(parts)), ...);
    return text;
}

// An empty valueName marks a flag, so it gives "--candidates" without a trailing space, where an
// option with a value gives "--output FILE".
std::string OptionUsage(const OptionSpec& o) {
    return Cat("--", o.name, o.valueName.empty() ? "" : " ", o.valueName);
}

// qxbatch COMMAND with its arguments and options.
std::string Synopsis(const Command& c) {
    // What may be left out stands in brackets: the characteristic command gives "qxbatch
    // characteristic STUDY [--output FILE] [--csv FILE]".
    std::string synopsis = Cat("qxbatch ", c.name);
    for (const ArgumentSpec& a : c.arguments)
        synopsis += a.required ? Cat(" ", a.name) : Cat(" [", a.name, "]");
    for (const OptionSpec& o : c.options)
        synopsis += o.required ? Cat(" ", OptionUsage(o)) : Cat(" [", OptionUsage(o), "]");
    return synopsis;
}

std::string Usage(const Command& c) {
    return SayFormat(IDS_QB_USAGE, Synopsis(c).c_str());
}

// The columns UTF-8 text takes: one for each character.
size_t Columns(std::string_view text) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a Greek letter of two
    // bytes counts once. Counting bytes instead would wrap the Greek help at about half its width.
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The bytes of the first columns characters of UTF-8 text (all of it when shorter).
size_t BytesOfColumns(std::string_view text, size_t columns) {
    size_t bytes = 0;
    // The loop stops at the first byte of character number columns + 1, so a character is not cut
    // in two. For three Greek letters and columns = 2 it stops at byte 4, the start of the third
    // letter.
    for (size_t seen = 0; bytes < text.size(); ++bytes)
        if ((static_cast<unsigned char>(text[bytes]) & 0xC0) != 0x80 && seen++ == columns)
            break;
    return bytes;
}

// A help line: the term in a column of its own, the text beside it (below a long term),
// wrapped at word ends to stay within 79 columns. A word longer than the room (a CSV header)
// stays whole on a line of its own, to be read and copied as it is.
void HelpLine(std::FILE* out, const std::string& term, std::string_view text, size_t indent = 26) {
    constexpr size_t kWidth = 79;
    std::string line = "  " + term;
    // A term that reaches the text column goes on a line of its own. With the indent of 26,
    // "--output FILE" takes 15 bytes with its two leading spaces and shares its line;
    // "--operating-probability P" takes 27 and does not.
    if (line.size() >= indent) {
        PrintTo(out, "%s\n", line.c_str());
        line.clear();
    }
    while (!text.empty()) {
        line.resize(indent, ' ');
        size_t take = text.size();
        // With the indent of 26 there is room for 53 columns. The search for a space covers 54, so
        // that a word ending exactly at the last column still fits. When no space is found, the
        // line runs to the first space after the long word, or to the end of the text.
        if (indent + Columns(text) > kWidth) {
            const size_t space =
                text.substr(0, BytesOfColumns(text, kWidth - indent + 1)).rfind(' ');
            take = space != std::string_view::npos && space != 0 ? space
                                                                 : std::min(text.find(' '), take);
        }
        line.append(text.substr(0, take));
        PrintTo(out, "%s\n", line.c_str());
        line.clear();
        text.remove_prefix(take);
        // The spaces at the break are dropped, so the next line starts with a word at the indent.
        while (!text.empty() && text.front() == ' ')
            text.remove_prefix(1);
    }
}

void PrintCommandHelp(std::FILE* out, const Command& c) {
    PrintTo(out, "%s\n%s.\n", Usage(c).c_str(), Say(c.summary).c_str());
    if (!c.arguments.empty()) {
        PrintTo(out, "%s", Say(IDS_QB_ARGUMENTS).c_str());
        for (const ArgumentSpec& a : c.arguments)
            HelpLine(out, std::string(a.name), Say(a.help));
    }
    PrintTo(out, "%s", Say(IDS_QB_OPTIONS).c_str());
    for (const OptionSpec& o : c.options)
        HelpLine(out, OptionUsage(o), Say(o.help));
    // These two are added by hand because Split reads them for every command and the table does
    // not list them.
    HelpLine(out, "-q, --quiet", Say(IDS_QB_QUIET_HELP));
    HelpLine(out, "-h, --help", Say(IDS_QB_THIS_TEXT));
    PrintTo(out, "%s", Say(IDS_QB_EXIT_STATUS).c_str());
    for (const ExitSpec& e : c.exits)
        HelpLine(out, std::to_string(static_cast<int>(e.status)), Say(e.meaning), 5);
}

void PrintHelp(std::FILE* out, std::span<const Command> commands) {
    PrintTo(out, "%s", Say(IDS_QB_HELP_HEAD).c_str());
    // Each command with its arguments, then what it does on the line below.
    for (const Command& c : commands)
        PrintTo(out, "  %s\n      %s\n", Synopsis(c).c_str(), Say(c.summary).c_str());
    PrintTo(out, "%s%s%s", Say(IDS_QB_HELP_TAIL).c_str(), Say(IDS_QB_HELP_LANGUAGE).c_str(),
            Say(IDS_QB_HELP_EXITS).c_str());
    for (const ExitSpec& e : kExitMeanings)
        PrintTo(out, "  %d  %s\n", static_cast<int>(e.status), Say(e.meaning).c_str());
}

// The number text of a Number or Integer value, checked.
double ReadNumber(const std::string& where, const std::string& text, const OptionSpec& o) {
    // The decimal number must cover the whole text, so "12abc" is refused rather than read as 12.
    // The value 0 used for a refused text goes no further, as the next test throws.
    const bool decimal = !text.empty() && DecimalPrefixLength(text.c_str()) == text.size();
    const double value = decimal ? StrtodC(text.c_str(), nullptr) : 0;
    // A text can be a proper decimal and still be too large for a double, hence the test for a
    // finite value. An Integer must equal its own floor: 2.5 is refused.
    if (!decimal || !std::isfinite(value) ||
        (o.kind == ValueKind::Integer && value != std::floor(value)))
        throw ArgumentError{
            SayFormat(IDS_QB_NOT_A, where.c_str(), text.c_str(), Say(o.expected).c_str())};
    // Both limits belong to the range: with 0 and 1, the values 0 and 1 pass and 1.5 is refused,
    // with the range in the message.
    if (value < o.low || value > o.high)
        throw ArgumentError{SayFormat(IDS_QB_NOT_A_FROM_TO, where.c_str(), text.c_str(),
                                      Say(o.expected).c_str(), FormatC("%.10g", o.low).c_str(),
                                      FormatC("%.10g", o.high).c_str())};
    return value;
}

bool IsInput(ValueKind kind) {
    return kind == ValueKind::InputFile || kind == ValueKind::Study;
}
bool IsOutput(ValueKind kind) {
    return kind == ValueKind::OutputFile || kind == ValueKind::NewFile;
}
bool IsFile(ValueKind kind) {
    return IsInput(kind) || IsOutput(kind);
}

// A file name: not empty, and not taken for an option by mistake.
// After "--" on the command line a name starting with "-" is meant as one.
void CheckFileName(const std::string& where, const std::string& text, ValueKind kind,
                   std::string_view valueName, bool optionsEnded = false) {
    const std::string name(valueName);
    // This is reached by an option written with nothing after the equals sign, as in --output=, or
    // by an empty quoted word.
    if (text.empty())
        throw ArgumentError{SayFormat(IDS_QB_NAME_EXPECTED, where.c_str(), name.c_str())};
    if (text == "-" && kind == ValueKind::NewFile)
        throw ArgumentError{SayFormat(IDS_QB_NEW_NOT_OUTPUT, where.c_str(), name.c_str())};
    if (text == "-" && IsInput(kind))
        throw ArgumentError{SayFormat(IDS_QB_NO_STANDARD_INPUT, where.c_str(), name.c_str())};
    // Split takes the word after an option as its value whatever it looks like, so this is what
    // stops "--output --csv" from writing a file called --csv. A single "-" passes here for an
    // output, where it means standard output.
    if (!optionsEnded && text.size() > 1 && text[0] == '-')
        throw ArgumentError{SayFormat(IDS_QB_LOOKS_LIKE_OPTION, where.c_str(), text.c_str(),
                                      name.c_str(), text.c_str())};
}

} // namespace

// Reads one command's arguments.
class CommandLine {
public:
    // The command is held by reference and must outlive this object.
    explicit CommandLine(const Command& command) : m_command(command) {}

    // The arguments, checked; throws ArgumentError. help is set when --help was asked for,
    // quiet with --quiet.
    Arguments Read(std::span<char*> argv, bool& help, bool& quiet) {
        const Words words = Split(argv);
        help = words.help; // asked for, it goes first
        quiet = words.quiet;
        // Help wins over a mistake elsewhere on the line, so a user who adds --help to a wrong
        // command line gets the help and not the error. The arguments then go back empty and the
        // caller must not run the command.
        if (!words.error.empty() && !help)
            throw ArgumentError{words.error};
        Arguments args;
        if (help)
            return args;
        ReadPositional(words.positional, words.optionsEnded, args);
        for (size_t i = 0; i < m_command.options.size(); ++i)
            ReadOption(m_command.options[i], words.values[i], args);
        // This comes last because it compares files with each other and needs both the arguments
        // and the options complete.
        CheckFiles(args);
        return args;
    }

private:
    // The words of a command line sorted out: the positional arguments, every value of each
    // option of the command (an empty one for each time a flag is given), and the first thing
    // wrong.
    struct Words {
        std::vector<std::string> positional;
        std::vector<std::vector<std::string>> values; // by the command's options, in order
        bool help = false, quiet = false;
        bool optionsEnded = false; // "--" was given: what follows is positional
        std::string error;

        // The first error is kept and Split goes on to the end, so that a --help further along is
        // still seen.
        void Fail(std::string what) {
            if (error.empty())
                error = std::move(what);
        }
    };

    // --option VALUE, --option=VALUE and flags (-h and -q also short, alone or together),
    // anywhere; "--" ends the options; "-" is an argument. An option's value is the next
    // word, whatever it looks like (--elevation -5).
    Words Split(std::span<char*> argv) const {
        Words words;
        // One list for each option of the command, in the same order, so Read can pair them by
        // index. A list left empty means that the option was not given.
        words.values.resize(m_command.options.size());
        for (size_t i = 0; i < argv.size(); ++i) {
            const std::string_view word = argv[i];
            // The order of these tests matters: "-" and the words after "--" must be taken as
            // arguments before anything looks at dashes, and "--" must be caught before LongOption
            // would see it as an option without a name.
            if (words.optionsEnded || word == "-" || !word.starts_with('-')) {
                words.positional.emplace_back(word);
            } else if (word == "--") {
                words.optionsEnded = true;
            } else if (word.starts_with("--")) {
                LongOption(argv, i, words);
            } else if (word.find_first_not_of("hq", 1) == std::string_view::npos) {
                words.help |= word.find('h') != std::string_view::npos;
                words.quiet |= word.find('q') != std::string_view::npos;
            } else {
                words.Fail(SayFormat(IDS_QB_UNKNOWN_OPTION, std::string(word).c_str()));
            }
        }
        return words;
    }

    // The --option (or --option=value) at argv[i], with the next word when that is its value.
    void LongOption(std::span<char*> argv, size_t& i, Words& words) const {
        const std::string_view word = argv[i];
        const size_t equals = word.find('=');
        // Without an equals sign equals is npos, the length stays huge and the name runs to the
        // end of the word. For --output=a.txt equals is 8, which leaves 6 characters: "output".
        const std::string_view name = word.substr(2, equals - std::min(equals, size_t{2}));
        const bool valueJoined = equals != std::string_view::npos;
        const auto option = std::find_if(m_command.options.begin(), m_command.options.end(),
                                         [name](const OptionSpec& o) { return o.name == name; });
        std::vector<std::string>* values =
            option == m_command.options.end()
                ? nullptr
                : &words.values[static_cast<size_t>(option - m_command.options.begin())];
        // These two come before the table's options, so a command cannot give them another
        // meaning.
        if (name == "help" || name == "quiet") {
            (name == "help" ? words.help : words.quiet) = true;
        } else if (!values) {
            return words.Fail(
                SayFormat(IDS_QB_UNKNOWN_OPTION, std::string(word.substr(0, equals)).c_str()));
        } else if (!option->valueName.empty()) {
            if (!valueJoined && i + 1 == argv.size())
                return words.Fail(SayFormat(IDS_QB_VALUE_EXPECTED, std::string(name).c_str(),
                                            std::string(option->valueName).c_str()));
            // Raising i here moves the loop in Split past the value; otherwise the value would be
            // read again as an argument. A joined value may be empty.
            values->emplace_back(valueJoined ? word.substr(equals + 1)
                                             : std::string_view(argv[++i]));
            return;
        } else {
            // The empty entry makes the list non-empty, which is how ReadOption knows that the
            // flag was given.
            values->emplace_back(); // a flag
        }
        // Options with a value have returned by now, so this concerns --help, --quiet and flags,
        // for instance --candidates=yes.
        if (valueJoined)
            words.Fail(SayFormat(IDS_QB_TAKES_NO_VALUE, std::string(name).c_str()));
    }

    void ReadPositional(const std::vector<std::string>& given, bool optionsEnded,
                        Arguments& args) const {
        const std::vector<ArgumentSpec>& specs = m_command.arguments;
        if (given.size() > specs.size())
            throw ArgumentError{SayFormat(IDS_QB_UNEXPECTED_ARGUMENT, given[specs.size()].c_str())};
        for (size_t i = 0; i < specs.size(); ++i) {
            const ArgumentSpec& a = specs[i];
            // Words are matched to specifications by position, so an optional argument has to come
            // after the required ones. When left out it gets no entry in args, and a lookup then
            // gives an empty text.
            if (i >= given.size()) {
                if (a.required)
                    throw ArgumentError{SayFormat(IDS_QB_MISSING, std::string(a.name).c_str(),
                                                  Say(a.help).c_str())};
                continue;
            }
            const std::string& text = given[i];
            double number = 0;
            if (IsFile(a.kind))
                CheckFileName(std::string(a.name), text, a.kind, a.name, optionsEnded);
            else if (a.kind == ValueKind::Number || a.kind == ValueKind::Integer)
                number = ReadNumber(std::string(a.name), text,
                                    {a.name, a.name, a.kind, a.help, a.expected, a.low, a.high});
            args.m_positional.push_back({a.name, text, number, a.kind, std::string(a.name)});
        }
    }

    static void ReadOption(const OptionSpec& o, const std::vector<std::string>& values,
                           Arguments& args) {
        if (values.empty() && o.required)
            throw ArgumentError{
                SayFormat(IDS_QB_MISSING, OptionUsage(o).c_str(), Say(o.help).c_str())};
        if (values.empty())
            return;
        const std::string where = Cat("--", o.name);
        // A flag returns before the test for repeats, so giving it twice is the same as giving it
        // once.
        if (o.kind == ValueKind::Flag) {
            args.m_options.push_back({o.name, "", 0, o.kind, where});
            return;
        }
        if (values.size() > 1)
            throw ArgumentError{SayFormat(IDS_QB_GIVEN_TWICE, where.c_str(), values.size())};
        const std::string& text = values.front();
        double number = 0;
        switch (o.kind) {
        case ValueKind::Number:
        case ValueKind::Integer:
            number = ReadNumber(where, text, o);
            break;
        case ValueKind::InputFile:
        case ValueKind::Study:
        case ValueKind::OutputFile:
        case ValueKind::NewFile:
            CheckFileName(where, text, o.kind, o.valueName);
            break;
        // Text goes through as typed, so a set of allowed words is for the run function to check.
        case ValueKind::Flag:
        case ValueKind::Text:
            break;
        }
        args.m_options.push_back({o.name, text, number, o.kind, where});
    }

    // Every file written, against every file read and every other file written, and where
    // it goes: refused before the command does anything. An output that goes to standard
    // output when not given counts as "-" then.
    void CheckFiles(const Arguments& args) const {
        // This list must be complete before pointers into it are taken below, since adding to it
        // could move its elements. StandardOutputTwice also relies on those addresses.
        std::vector<Arguments::Value> byDefault;
        for (const OptionSpec& o : m_command.options)
            if (o.standardOutputByDefault != HelpTextId{} && !args.Has(o.name))
                byDefault.push_back({o.name, files::kStandardOutput, 0, o.kind, OptionUsage(o)});
        std::vector<const Arguments::Value*> inputs, outputs;
        for (const Arguments::Value& v : byDefault)
            outputs.push_back(&v);
        // Whatever is not an input lands in outputs at first, numbers, texts and flags included;
        // the erase below leaves the real outputs.
        for (const auto* values : {&args.m_positional, &args.m_options})
            for (const Arguments::Value& v : *values)
                (IsInput(v.kind) ? inputs : outputs).push_back(&v);
        std::erase_if(outputs, [](const Arguments::Value* v) { return !IsOutput(v->kind); });
        for (size_t i = 0; i < outputs.size(); ++i) {
            const Arguments::Value& out = *outputs[i];
            // The output's file is one named already: id says which.
            const auto taken = [&out](int id, const Arguments::Value& other) {
                return ArgumentError{
                    SayFormat(id, out.label.c_str(), out.text.c_str(), other.label.c_str()), false};
            };
            for (size_t j = 0; j < i; ++j) {
                // Outputs that go to standard output by default were put in first, so they come up
                // here as the earlier of the pair.
                if (out.text == files::kStandardOutput && outputs[j]->text == out.text)
                    throw ArgumentError{StandardOutputTwice(*outputs[j], out, byDefault), false};
                if (out.text == outputs[j]->text || files::SameFile(out.text, outputs[j]->text))
                    throw taken(IDS_QB_OUTPUT_IS_OUTPUT, *outputs[j]);
            }
            if (out.text == files::kStandardOutput)
                continue;
            for (const Arguments::Value* in : inputs) {
                if (files::SameFile(out.text, in->text))
                    throw taken(IDS_QB_OUTPUT_IS_INPUT, *in);
                // A study has companion files whose paths derive from its own, and an output may
                // not replace those either, though the user did not name them.
                if (in->kind == ValueKind::Study &&
                    files::SameFile(out.text, exchange::CoordinatesPath(in->text)))
                    throw taken(IDS_QB_OUTPUT_IS_COORDINATES, *in);
                if (in->kind == ValueKind::Study && files::SameFile(out.text, NamesPath(in->text)))
                    throw taken(IDS_QB_OUTPUT_IS_NAMES, *in);
            }
            std::string error;
            // The same test serves both kinds of output: a NewFile must be created, while another
            // output may replace a file that is there.
            const files::WriteMode mode = out.kind == ValueKind::NewFile
                                              ? files::WriteMode::CreateNew
                                              : files::WriteMode::Replace;
            if (!files::CheckWritable(out.text, mode, error))
                throw ArgumentError{Cat(out.label, ": ", error), false};
        }
    }

    // The message for two outputs to standard output, first and second.
    std::string StandardOutputTwice(const Arguments::Value& first, const Arguments::Value& second,
                                    const std::vector<Arguments::Value>& byDefault) const {
        for (const Arguments::Value& v : byDefault) {
            // The addresses are compared, not the names: first is the element of byDefault itself
            // when its option was not given. With characteristic STUDY --csv - the unnamed
            // --output is first, and the message explains that the report already goes to standard
            // output.
            if (&v != &first)
                continue;
            for (const OptionSpec& o : m_command.options)
                if (o.name == v.name)
                    return SayFormat(IDS_QB_STANDARD_OUTPUT_TAKES, second.label.c_str(),
                                     Say(o.standardOutputByDefault).c_str(), v.label.c_str());
        }
        return SayFormat(IDS_QB_STANDARD_OUTPUT_TWICE, first.label.c_str(), second.label.c_str());
    }

    const Command& m_command;
};

const Arguments::Value* Arguments::Find(const std::vector<Value>& values,
                                        std::string_view name) const {
    for (const Value& v : values)
        if (v.name == name)
            return &v;
    return nullptr;
}

// An absent argument gives a reference to a static empty string, so the result stays valid for the
// caller.
const std::string& Arguments::operator[](std::string_view argument) const {
    static const std::string none;
    const Value* v = Find(m_positional, argument);
    return v ? v->text : none;
}

bool Arguments::Has(std::string_view option) const {
    return Find(m_options, option) != nullptr;
}

// A flag has an empty text, the same as an option that is absent; Has tells the two apart.
const std::string& Arguments::Text(std::string_view option) const {
    static const std::string none;
    const Value* v = Find(m_options, option);
    return v ? v->text : none;
}

// Options are searched before arguments. A value of another kind, such as a file name, carries the
// number 0, so the result is empty only when the name was not given at all.
std::optional<double> Arguments::Number(std::string_view name) const {
    const Value* v = Find(m_options, name);
    if (!v)
        v = Find(m_positional, name);
    return v ? std::optional<double>(v->number) : std::nullopt;
}

namespace {

int RunCommand(std::span<const Command> commands, std::string_view version, int argc, char** argv) {
    // Without a command the help goes to standard error with a failing status, where help that was
    // asked for goes to standard output with success.
    if (argc < 2) {
        PrintHelp(stderr, commands);
        return kExitUnusable;
    }
    const std::string_view first = argv[1];
    if (first == "--version") {
        if (argc > 2) {
            std::fputs(SayFormat(IDS_QB_AFTER_VERSION, argv[2]).c_str(), stderr);
            return kExitUnusable;
        }
        PrintTo(stdout, "%.*s\n", static_cast<int>(version.size()), version.data());
        return kExitSuccess;
    }
    const bool helpAsked = first == "--help" || first == "-h" || first == "help";
    if (helpAsked && argc == 2) {
        PrintHelp(stdout, commands);
        return kExitSuccess;
    }
    const char* name = helpAsked ? argv[2] : argv[1];
    const Command* command = nullptr;
    for (const Command& c : commands)
        if (c.name == name)
            command = &c;
    if (!command) {
        std::fputs(SayFormat(IDS_QB_UNKNOWN_COMMAND, name).c_str(), stderr);
        return kExitUnusable;
    }
    // "help size" and "--help size" skip the parsing, so the arguments of the command are not
    // needed to read its help.
    bool help = helpAsked, quiet = false;
    Arguments args;
    if (!help) {
        try {
            args = CommandLine(*command).Read(
                std::span<char*>(argv + 2, static_cast<size_t>(argc - 2)), help, quiet);
        } catch (const ArgumentError& e) {
            const std::string commandName(command->name);
            std::fprintf(stderr, "qxbatch %s: %s\n", commandName.c_str(), e.message.c_str());
            if (e.showUsage)
                std::fprintf(stderr, "%s%s", Usage(*command).c_str(),
                             SayFormat(IDS_QB_MORE_HELP, commandName.c_str()).c_str());
            return kExitUnusable;
        }
    }
    if (help) {
        PrintCommandHelp(stdout, *command);
        return kExitSuccess;
    }
    SetQuiet(quiet);
    return command->run(args);
}

const char* Environment(const char* name) {
    return std::getenv(name);
}

// --language el|en (or --language=el) before the command: taken out of words, with the
// language it names; else the exit status, the value refused.
int ReadLanguage(std::vector<char*>& words, std::optional<Language>& language) {
    if (words.size() < 2)
        return kExitSuccess;
    // Only the first word is looked at. After the command's name --language is left for the
    // command's own parser, which refuses it as unknown unless the command has such an option.
    const std::string_view word = words[1];
    std::string_view name;
    size_t taken = 0;
    if (word == "--language") {
        if (words.size() < 3) {
            std::fputs(Say(IDS_QB_LANGUAGE_EXPECTED).c_str(), stderr);
            return kExitUnusable;
        }
        name = words[2];
        taken = 2;
    } else if (word.starts_with("--language=")) {
        name = word.substr(std::strlen("--language="));
        taken = 1;
    } else {
        return kExitSuccess;
    }
    language = LanguageNamed(name);
    if (!language) {
        std::fputs(SayFormat(IDS_QB_BAD_LANGUAGE, std::string(name).c_str()).c_str(), stderr);
        return kExitUnusable;
    }
    // The command moves up to index 1, where RunCommand expects it: qxbatch --language en check
    // becomes qxbatch check.
    words.erase(words.begin() + 1, words.begin() + 1 + static_cast<std::ptrdiff_t>(taken));
    return kExitSuccess;
}

} // namespace

int RunCommandLine(std::span<const Command> commands, std::string_view version, int argc,
                   char** argv) {
    // The locale's language until the command line says otherwise, for what is said about
    // --language itself.
    TellLanguage(ChooseLanguage(std::nullopt, std::nullopt, Environment));
    // A copy of the pointers, so that words can be removed without touching the caller's argv. It
    // has no null pointer at the end, so readers must go by the count.
    std::vector<char*> words(argv, argv + argc);
    std::optional<Language> chosen;
    if (const int status = ReadLanguage(words, chosen))
        return status;
    if (chosen)
        TellLanguage(*chosen);
    // Both the command and the finishing of its output stand inside the try, since output can fail
    // in either. The failure then replaces whatever status the command had returned.
    try {
        return FinishStandardOutput(
            RunCommand(commands, version, static_cast<int>(words.size()), words.data()));
    } catch (const StandardOutputFailed& failed) {
        ReportStandardOutputFailure(failed.error);
        return kExitUnusable;
    }
}

} // namespace qx::batch
