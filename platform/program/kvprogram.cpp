#include "kvprogram.h"

#include "kvfs.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <unistd.h>

namespace kvprogram {

namespace {

bool IsOptionWord(const std::string& word)
{
    return word.size() > 1 && word[0] == '-';
}

// The program Guarded runs, for the run time's own end of the process.
std::string g_guarded;

[[noreturn]] void OnTerminate()
{
    const std::string text = std::current_exception() ? EndedText(g_guarded.empty() ? "the program" : g_guarded)
                                                      : g_guarded + ": the program ended on an error.";
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

const char* Version()
{
    return TAMBRIN_VERSION;
}

Options::Options(std::string program, std::string usage, std::string about)
    : m_program(std::move(program)), m_usage(std::move(usage)), m_about(std::move(about))
{
    Alias("-h", "--help");
}

Options& Options::Flag(const std::string& name, const std::string& help, bool& set)
{
    m_options.push_back({name, "", help, [&set](const std::string&) { return set = true; }, ""});
    return *this;
}

Options& Options::Value(const std::string& name, const std::string& placeholder, const std::string& help,
                        std::string& value)
{
    return Value(
        name, placeholder, help,
        [&value](const std::string& given) {
            value = given;
            return true;
        },
        "");
}

Options& Options::Value(const std::string& name, const std::string& placeholder, const std::string& help,
                        std::function<bool(const std::string&)> take, const std::string& takes)
{
    m_options.push_back({name, placeholder, help, std::move(take), takes});
    return *this;
}

Options& Options::Values(const std::string& name, const std::string& placeholder, const std::string& help,
                         std::vector<std::string>& values)
{
    return Value(
        name, placeholder, help,
        [&values](const std::string& given) {
            values.push_back(given);
            return true;
        },
        "");
}

Options& Options::Alias(const std::string& alias, const std::string& name)
{
    m_aliases.emplace_back(alias, name);
    return *this;
}

Options& Options::Arguments(std::vector<std::string>& words, size_t min, size_t max, const std::string& what)
{
    m_words = &words;
    m_min = min;
    m_max = max;
    m_what = what;
    return *this;
}

// Every program's own, after its options.
const std::vector<Options::Option>& Options::Common()
{
    static const std::vector<Option> common = {{"--help", "", "print this help and end", {}, ""},
                                               {"--version", "", "print the version and end", {}, ""}};
    return common;
}

const Options::Option* Options::Find(const std::string& name) const
{
    std::string wanted = name;
    for (const auto& [alias, full] : m_aliases)
        if (alias == name)
            wanted = full;
    for (const auto* list : {&m_options, &Common()})
        for (const Option& option : *list)
            if (option.name == wanted)
                return &option;
    return nullptr;
}

int Options::Read(int argc, char** argv)
{
    return Read(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
}

int Options::Read(const std::vector<std::string>& words)
{
    // First the whole line is checked, then the options are taken: a
    // refusal leaves every value as it was.
    std::vector<std::pair<const Option*, std::string>> taken;
    std::vector<std::string> arguments;
    bool optionsEnd = false;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (optionsEnd || !IsOptionWord(word)) {
            arguments.push_back(word);
            continue;
        }
        if (word == "--") {
            optionsEnd = true;
            continue;
        }
        const Option* option = Find(word);
        if (!option)
            return Refuse("unknown option " + word);
        if (option->name == "--help") {
            std::fputs(HelpText().c_str(), stdout);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
        if (option->name == "--version") {
            std::printf("%s (Tambrin) %s\n", m_program.c_str(), Version());
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
        if (option->placeholder.empty()) {
            taken.emplace_back(option, "");
            continue;
        }
        if (i + 1 >= words.size() || words[i + 1].rfind("--", 0) == 0)
            return Refuse("the option " + word + " needs its value, " + option->placeholder);
        taken.emplace_back(option, words[++i]);
    }
    if (!m_words && !arguments.empty())
        return Refuse("unexpected argument " + arguments.front() + ": it takes options only");
    if (m_words && arguments.size() > m_max)
        return Refuse("unexpected argument " + arguments[m_max] + ": it takes " +
                      (m_max == 1 ? "one " + m_what : "at most " + std::to_string(m_max) + " " + m_what + "s"));
    if (m_words && arguments.size() < m_min)
        return Refuse("the " + m_what + " is missing");
    for (const auto& [option, value] : taken)
        if (!option->take(value))
            return Refuse("the option " + option->name + " takes " + option->takes + ", not \"" + value + "\"");
    if (m_words)
        *m_words = std::move(arguments);
    return kGoOn;
}

int Options::Refuse(const std::string& sentence) const
{
    std::fprintf(stderr, "%s: %s (see %s --help).\n", m_program.c_str(), sentence.c_str(), m_program.c_str());
    return kRefused;
}

std::string Options::HelpText() const
{
    std::string text;
    size_t start = 0;
    for (bool first = true; start < m_usage.size(); first = false) {
        size_t end = m_usage.find('\n', start);
        if (end == std::string::npos)
            end = m_usage.size();
        text += (first ? "usage: " : "       ") + m_usage.substr(start, end - start) + "\n";
        start = end + 1;
    }
    if (!m_about.empty())
        text += "\n" + m_about + (m_about.back() == '\n' ? "" : "\n");
    std::vector<Option> all = m_options;
    all.insert(all.end(), Common().begin(), Common().end());
    size_t width = 0;
    for (const Option& option : all)
        width = std::max(width, option.name.size() + (option.placeholder.empty() ? 0 : option.placeholder.size() + 1));
    text += "\nOptions:\n";
    for (const Option& option : all) {
        std::string head = option.name + (option.placeholder.empty() ? "" : " " + option.placeholder);
        std::string help = option.help;
        // a help text of several lines goes on under its first
        for (size_t at = help.find('\n'); at != std::string::npos; at = help.find('\n', at + 1))
            help.insert(at + 1, std::string(width + 4, ' '));
        text += "  " + head + std::string(width - head.size() + 2, ' ') + help + "\n";
    }
    for (const auto& [alias, full] : m_aliases)
        text += "  " + alias + std::string(width - std::min(width, alias.size()) + 2, ' ') + "the same as " + full +
                "\n";
    if (m_words)
        text += "  --" + std::string(width, ' ') + "ends the options: the words after it are " + m_what + "s\n";
    return text;
}

std::string FolderOf(const std::string& file)
{
    const size_t slash = file.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : file.substr(0, slash);
}

std::string FolderMissing(const std::string& folder, const std::string& what)
{
    if (kvfs::IsFolder(folder))
        return "";
    return what + " " + folder + (kvfs::Exists(folder) ? " is no folder" : " is not there");
}

std::string EndedText(const std::string& program, const std::function<std::string()>& describe)
{
    std::string what;
    if (describe)
        try {
            what = describe();
        } catch (...) {
        }
    if (what.empty())
        try {
            throw;
        } catch (const std::bad_alloc&) {
            what = "the memory ran out";
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
            what = "an error of no known kind";
        }
    while (!what.empty() && (what.back() == '\n' || what.back() == '.' || what.back() == ' '))
        what.pop_back();
    return program + ": the program ended on an error: " + what + ".";
}

int Guarded(const std::string& program, const std::function<int()>& body, const std::function<std::string()>& describe)
{
    g_guarded = program;
    std::set_terminate(OnTerminate);
    try {
        return body();
    } catch (...) {
        std::fflush(stdout);
        std::fprintf(stderr, "%s\n", EndedText(program, describe).c_str());
        return 1;
    }
}

std::string NoDisplayText(const std::string& program)
{
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    // a Qt platform of its own (offscreen, minimal, vnc...) needs no display
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform != nullptr && *platform != '\0' && std::string(platform).rfind("xcb", 0) != 0 &&
        std::string(platform).rfind("wayland", 0) != 0)
        return "";
    if (set("DISPLAY") || set("WAYLAND_DISPLAY"))
        return "";
    return program + ": the program needs a display, and neither DISPLAY nor WAYLAND_DISPLAY is set "
                     "(start it on a desktop, or under xvfb-run).";
}

} // namespace kvprogram
