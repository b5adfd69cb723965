/*
 * Writes two texts from the same command table: the manual page in roff and the bash completion
 * script. The page is a fixed head and tail around one section per command, in which names and
 * help pass through Roff before they are output, while font changes and requests are added around
 * them. The script is a fixed frame around one case branch per command, which sets the variables
 * options and files for the frame's last lines to use. The page needs English texts, so the
 * language, which is shared by the whole run, is switched while it is written.
 */
#include "batch/manual.h"

#include <cctype>
#include <set>
#include <string>

#include "batch/texts.h"

namespace qx::batch {

namespace {

// Text as roff prints it: a backslash as itself, a dash that begins a word (an option's, or
// "-" for standard output) as a minus sign rather than a hyphen, a line break allowed after
// a comma inside a word (a CSV header), and no control character at the start of a line.
std::string Roff(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Both dashes of --pdf become minus signs: the first begins the text and the second
        // follows a dash, not a letter or digit. The dash in least-cost stays a hyphen. The cast
        // is needed because isalnum is undefined for negative values, which the bytes of non-ASCII
        // text can be.
        if (c == '\\')
            out += "\\e";
        else if (c == '-' && (i == 0 || !std::isalnum(static_cast<unsigned char>(text[i - 1]))))
            out += "\\-";
        else
            out += c;
        // A header such as id,length becomes id,\:length, which may break after the comma without
        // a hyphen; a comma before a space needs no help.
        if (c == ',' && i + 1 < text.size() && text[i + 1] != ' ')
            out += "\\:";
    }
    // roff would take a line that starts with a dot or an apostrophe as a request. The \& prints
    // nothing but keeps the character from coming first.
    if (!out.empty() && (out.front() == '.' || out.front() == '\''))
        out.insert(0, "\\&");
    return out;
}

// Text in a font: B bold, I italic. (Built by appending: GCC 12 at -O3 warns, -Wrestrict, on
// "literal" + std::string&&.)
std::string InFont(char font, std::string_view text) {
    // Bold --pdf becomes \fB\-\-pdf\fR. The end goes back to roman, not to the font before, so
    // these pieces can stand side by side but not inside one another.
    std::string out = "\\f";
    out += font;
    out += Roff(text);
    out += "\\fR";
    return out;
}
std::string Bold(std::string_view text) {
    return InFont('B', text);
}
std::string Italic(std::string_view text) {
    return InFont('I', text);
}

// --name VALUE, the value kept on the option's line.
std::string OptionTerm(const OptionSpec& o) {
    std::string term = Bold(std::string("--").append(o.name));
    // The backslash and space make a space that roff does not break at. A flag has no value name
    // and ends after its own.
    if (!o.valueName.empty())
        term.append("\\ ").append(Italic(o.valueName));
    return term;
}

// The command's usage, as --help gives it.
std::string Synopsis(const Command& c) {
    std::string line = Bold(std::string("qxbatch ").append(c.name));
    // A required term is added as it is, an optional one in square brackets. The brackets come out
    // roman, since the term closes its own font.
    const auto add = [&line](const std::string& term, bool required) {
        line.append(required ? " " : " [").append(term).append(required ? "" : "]");
    };
    for (const ArgumentSpec& a : c.arguments)
        add(Italic(a.name), a.required);
    for (const OptionSpec& o : c.options)
        add(OptionTerm(o), o.required);
    return line;
}

// .TP takes the next line as the tag and what follows as the indented text. term must be roff
// already, as only text is escaped here.
void Tagged(std::ostream& out, const std::string& term, std::string_view text) {
    out << ".TP\n" << term << "\n" << Roff(text) << "\n";
}

void WriteCommand(std::ostream& out, const Command& c) {
    // The full stop after the summary is added here, so the table's summaries go without one.
    out << ".SS " << Roff(c.name) << "\n"
        << Synopsis(c) << "\n.PP\n"
        << Roff(Say(c.summary)) << ".\n";
    for (const ArgumentSpec& a : c.arguments)
        Tagged(out, Italic(a.name), Say(a.help));
    for (const OptionSpec& o : c.options)
        Tagged(out, OptionTerm(o), Say(o.help));
    // .RS indents the statuses below the command; the .RE at the end must match it, or the next
    // command would be indented too.
    out << ".PP\nExit status:\n.RS\n";
    for (const ExitSpec& e : c.exits)
        Tagged(out, Bold(std::to_string(static_cast<int>(e.status))), Say(e.meaning));
    out << ".RE\n";
}

// Written as it stands, without Roff, so dashes and backslashes in it have to be escaped by hand.
// It must end with a line break, because the request written after it has to start a line.
constexpr char kManualHead[] = R"(.SH NAME
qxbatch \- design branched irrigation networks at least cost, without a display
.SH SYNOPSIS
.B qxbatch
.I COMMAND
.RI [ ARGUMENTS ]
.RI [ OPTIONS ]
.br
.B qxbatch
.I COMMAND
.B \-\-help
.br
.B qxbatch
.BR \-\-help " | " \-\-version
.SH DESCRIPTION
.B qxbatch
runs the study code of
.BR qx (1)
without a display: it lists what a study (a
.I .qx
file) holds, checks its network, sizes it at least cost and writes the report, traces the
least cost as the tank rises, draws the network plan and the longitudinal profile, and
exchanges networks with EPANET.
It loads no graphical library, so it runs on a server without a desktop.
.PP
Each command below is given with its arguments, its options and its exit statuses, as
.B qxbatch
.I COMMAND
.B \-\-help
tells them.
An option takes its value as
.BI \-\-option " VALUE"
or
.BR \-\-option= \fIVALUE\fR,
anywhere after the command.
A
.I FILE
written may be
.BR \- ,
standard output, which then receives UTF\-8 text.
)";

// Raw roff like the head. It opens with a request, so what is written before it has to end its
// line.
constexpr char kManualTail[] = R"(.SH OPTIONS
.TP
.BR \-h ", " \-\-help
Without a command, the commands; after a command, or as
.B qxbatch help
.IR COMMAND ,
that command's arguments, options and exit statuses.
.TP
.BR \-q ", " \-\-quiet
After a command: no progress lines or notes; the outputs asked for, warnings and errors
still appear.
.TP
.B \-\-version
The version of Qx and the commit it was built from.
.TP
.BI \-\-language " el" \fR|\fPen
Before the command: the messages, notes and help in Greek (el) or in English (en).
Without it the locale chooses (the first of
.BR LC_ALL ,
.B LC_MESSAGES
and
.B LANG
that is set): Greek for a Greek locale, English for any other; with none, or
.B C
or
.BR POSIX ,
the messages are in English and the program's own texts (the report, the check's lines) in
Greek, as they have always been.
.SH FILES
.TP
.I /usr/share/qx/examples
Example studies, an EPANET network and a diameter catalogue (under the prefix Qx was
installed to, in place of
.IR /usr ).
.SH EXAMPLES
Size an example study at its proposed tank elevation and read the report:
.PP
.RS
.EX
qxbatch size /usr/share/qx/examples/small\-cumulative.qx
.EE
.RE
.PP
Design an EPANET network with a catalogue of diameters, and write the design back as a
network:
.PP
.RS
.EX
qxbatch design network.inp \-\-catalogue catalogue.csv \-\-inp design.inp
.EE
.RE
.SH SEE ALSO
.BR qx (1)
)";

// A file value's completion: the files whose name ends as the value's name does (a STUDY
// is a .qx file, NETWORK.inp an .inp one), any file otherwise.
std::string FileCompletion(ValueKind kind, std::string_view valueName) {
    // A study completes to .qx files whatever its value is called.
    if (kind == ValueKind::Study)
        return "_filedir qx";
    // NETWORK.inp gives _filedir inp, and FILE, which has no dot, gives plain _filedir.
    const size_t dot = valueName.rfind('.');
    return dot == std::string_view::npos
               ? "_filedir"
               : std::string("_filedir ").append(valueName.substr(dot + 1));
}

bool TakesFile(ValueKind kind) {
    return kind == ValueKind::InputFile || kind == ValueKind::Study ||
           kind == ValueKind::OutputFile || kind == ValueKind::NewFile;
}

// Writes one branch of the script's case on the command. An inner case on the previous word
// completes an option's value and returns; otherwise the branch leaves the option names in options
// and a command to run in files.
void WriteCompletionCase(std::ostream& out, const Command& c) {
    out << "    " << c.name << ")\n        case $prev in\n";
    for (const OptionSpec& o : c.options) {
        // No value follows a flag, so the word after it is completed like any other.
        if (o.kind == ValueKind::Flag)
            continue;
        out << "        --" << o.name << ")\n";
        if (TakesFile(o.kind))
            out << "            " << FileCompletion(o.kind, o.valueName) << "\n";
        // Returns for values that are not files as well, so that no option names are offered where
        // a value is due.
        out << "            return ;;\n";
    }
    out << "        esac\n        options='";
    for (const OptionSpec& o : c.options)
        out << "--" << o.name << " ";
    out << "--help --quiet'\n";
    // The arguments' files, whichever of them is being typed.
    std::set<std::string> endings;
    // One argument that takes any file lifts the limit for all of them, since the script does not
    // tell which argument is being typed.
    bool anyFile = false;
    for (const ArgumentSpec& a : c.arguments) {
        if (!TakesFile(a.kind))
            continue;
        const std::string files = FileCompletion(a.kind, a.name);
        anyFile = anyFile || files == "_filedir";
        // Keeps the part after the space: _filedir inp leaves inp. The set drops repeats and
        // sorts, so the script does not depend on the arguments' order.
        if (files != "_filedir")
            endings.insert(files.substr(files.find(' ') + 1));
    }
    out << "        files=";
    if (anyFile) {
        out << "'_filedir'";
    } else if (!endings.empty()) {
        std::string pattern;
        // Endings qx and inp are joined as inp|qx and written as _filedir "@(inp|qx)". The script
        // runs this through eval, where the inner quotes keep the bar and brackets from being read
        // as shell syntax. A single ending needs neither.
        for (const std::string& e : endings)
            pattern += (pattern.empty() ? "" : "|") + e;
        if (endings.size() == 1)
            out << "'_filedir " << pattern << "'";
        else
            out << "'_filedir \"@(" << pattern << ")\"'";
    } else {
        // An empty files makes the script offer nothing for an argument.
        out << "''";
    }
    out << "\n        ;;\n";
}

// English while it lives, whatever language the run has.
class EnglishScope {
public:
    // The member is initialised before the body runs, so it holds the language from before the
    // switch.
    EnglishScope() : m_previous(CurrentLanguage()) { SetLanguage(Language::English); }
    // Being a destructor, it also restores the language when writing throws.
    ~EnglishScope() { SetLanguage(m_previous); }
    // A copy would set the language back a second time, at the end of its own life.
    EnglishScope(const EnglishScope&) = delete;
    EnglishScope& operator=(const EnglishScope&) = delete;

private:
    Language m_previous;
};

} // namespace

void WriteManualPage(std::ostream& out, std::span<const Command> commands,
                     std::string_view version) {
    // The manual page is English, as the command table's texts are in English.
    const EnglishScope english;
    // Lines that start with .\" are roff comments. The alignment and hyphenation requests come
    // before the first text, so they hold for the whole page.
    out << ".\\\" Written from qxbatch's command table (batch/manual.cpp).\n"
        << ".TH QXBATCH 1 \"\" \"Qx " << Roff(version) << "\" \"User Commands\"\n"
        << ".\\\" Left-aligned, unhyphenated: the options' names stay whole.\n.ad l\n.nh\n"
        << kManualHead << ".SH COMMANDS\n";
    for (const Command& c : commands)
        WriteCommand(out, c);
    // The meanings common to all commands; those of a single command stand in its own section.
    out << ".SH \"EXIT STATUS\"\nIn every command:\n";
    for (const ExitSpec& e : kExitMeanings)
        Tagged(out, Bold(std::to_string(static_cast<int>(e.status))), Say(e.meaning));
    out << kManualTail;
}

void WriteBashCompletion(std::ostream& out, std::span<const Command> commands) {
    // Each name is followed by a space, so help can be added straight after the last.
    std::string names;
    for (const Command& c : commands)
        names += std::string(c.name) + " ";
    // The order of the script's tests matters: the command's own position, the value of --language
    // and the word after help each return before the case on the command is reached.
    out << "# bash completion for qxbatch, written from its command table (batch/manual.cpp).\n"
           "_qxbatch() {\n"
           "    local cur prev words cword split\n"
           "    _init_completion -s || return\n"
           "    local commands='"
        << names
        << "help'\n"
           "    if [[ $cword -eq 1 ]]; then\n"
           "        COMPREPLY=($(compgen -W \"$commands --help --version --language\" -- "
           "\"$cur\"))\n"
           "        return\n"
           "    fi\n"
           "    if [[ $prev == --language ]]; then\n"
           "        COMPREPLY=($(compgen -W 'el en' -- \"$cur\"))\n"
           "        return\n"
           "    fi\n"
           "    if [[ ${words[1]} == help ]]; then\n"
           "        [[ $cword -eq 2 ]] && COMPREPLY=($(compgen -W \"$commands\" -- \"$cur\"))\n"
           "        return\n"
           "    fi\n"
           "    local options files\n"
           "    case ${words[1]} in\n";
    for (const Command& c : commands)
        WriteCompletionCase(out, c);
    // The catch-all branch has to come last, since the shell takes the first that matches. After
    // the case, a word split at an equals sign belongs to an option that no branch completed, so
    // the script returns; otherwise a leading dash selects option names and anything else the
    // files.
    out << "    *)\n        return ;;\n    esac\n"
           "    $split && return\n"
           "    if [[ $cur == -* ]]; then\n"
           "        COMPREPLY=($(compgen -W \"$options\" -- \"$cur\"))\n"
           "    elif [[ -n $files ]]; then\n"
           "        eval \"$files\"\n"
           "    fi\n"
           "} &&\n"
           "    complete -F _qxbatch qxbatch\n";
}

} // namespace qx::batch
