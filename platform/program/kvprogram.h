// kvprogram: what every program of the suite does the same at its edges.
//
// Its command line (Options): --help (what it does, its options and files,
// on standard output, exit 0) and --version; an unknown option, a missing
// value or a value the option does not take is refused with one sentence
// naming it on standard error and exit 2, before the program touches
// anything.  A word that starts with "-" is an option ("--" ends them: the
// words after it are arguments); an option's value is the next word, unless
// that starts with "--".
//
// Its end (Guarded): any exception that reaches the main ends the program
// with one sentence and exit 1, no core.
//
// Its display (DisplayOpening, kvprogram_display.h): a window program
// without one says that it needs one and exits 1.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kvprogram {

// The exit code of a command line refused.
inline constexpr int kRefused = 2;
// Read() returns it when the program goes on.
inline constexpr int kGoOn = -1;

// The suite's version, as --version prints it.
const char* Version();

class Options
{
public:
    // `program`: the name as it is typed; `usage`: its forms, one a line
    // without "usage:" (each starts with the program's name); `about`:
    // what it does, its files and its settings, after the forms.
    Options(std::string program, std::string usage, std::string about);

    // A switch: --name, no value.
    Options& Flag(const std::string& name, const std::string& help, bool& set);
    // --name VALUE: the last one given counts.
    Options& Value(const std::string& name, const std::string& placeholder, const std::string& help,
                   std::string& value);
    // --name VALUE, taken by `take`, which returns false for a value it does
    // not take; `takes` says what it takes ("a whole number of 0 or more").
    Options& Value(const std::string& name, const std::string& placeholder, const std::string& help,
                   std::function<bool(const std::string&)> take, const std::string& takes);
    // --name VALUE given any number of times: each value in order.
    Options& Values(const std::string& name, const std::string& placeholder, const std::string& help,
                    std::vector<std::string>& values);
    // An option name that stands for another ("-h" for "--help").
    Options& Alias(const std::string& alias, const std::string& name);
    // The words that are no option, `min` to `max` of them; `what` names
    // one in a refusal ("map file").
    Options& Arguments(std::vector<std::string>& words, size_t min, size_t max, const std::string& what);

    // Reads the command line: kGoOn, or the exit code once it said why
    // (0 after --help or --version, kRefused after a refusal).
    int Read(int argc, char** argv);
    int Read(const std::vector<std::string>& words);

    // A refusal the program finds in a command line read: said, kRefused.
    int Refuse(const std::string& sentence) const;
    // The help text --help prints.
    std::string HelpText() const;
    const std::string& Program() const { return m_program; }

private:
    struct Option
    {
        std::string name;
        std::string placeholder; // "" for a switch
        std::string help;
        std::function<bool(const std::string&)> take;
        std::string takes;
    };
    const Option* Find(const std::string& name) const;
    static const std::vector<Option>& Common();

    std::string m_program, m_usage, m_about;
    std::vector<Option> m_options;
    std::vector<std::pair<std::string, std::string>> m_aliases;
    std::vector<std::string>* m_words = nullptr;
    size_t m_min = 0, m_max = 0;
    std::string m_what;
};

// The sentence for a folder that a command needs and is not there ("" when
// it is): `what` names it as the user gave it ("the folder of --file").
std::string FolderMissing(const std::string& folder, const std::string& what);
// The folder a file is in ("." for a bare name).
std::string FolderOf(const std::string& file);

// Runs a program's main body: its exit code, or 1 with one sentence on
// standard error when an exception ends it (and when the run time would
// end the process for one).  `describe` gives the text of an exception of
// the program's own kinds (it rethrows the current one and returns "" for
// a kind it does not know).
int Guarded(const std::string& program, const std::function<int()>& body,
            const std::function<std::string()>& describe = {});
// The sentence Guarded says for the exception being handled.
std::string EndedText(const std::string& program, const std::function<std::string()>& describe = {});

// The display a window program needs: "" when the environment names one
// (DISPLAY, WAYLAND_DISPLAY, or a Qt platform that needs none), else the
// sentence that says it needs one.
std::string NoDisplayText(const std::string& program);

} // namespace kvprogram
