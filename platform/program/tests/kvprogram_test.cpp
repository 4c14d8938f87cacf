// The programs' command line reader, their main's guard and their display
// check.
#include "kvprogram.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>

namespace {

// A program of the options the suite's programs take: a value, a checked
// value, a value given many times, a switch and one argument at most.
struct Line
{
    std::string folder = "unset";
    int wells = -1;
    std::vector<std::string> opens, words;
    bool quiet = false;
    int code = 0;
    std::string out, err;
};

Line ReadLine(const std::vector<std::string>& words)
{
    Line line;
    kvprogram::Options options("prog", "prog [--folder DIR] [MAP]", "Does what prog does.");
    options.Value("--folder", "DIR", "a folder", line.folder)
        .Value(
            "--wells", "N", "a number",
            [&line](const std::string& text) {
                const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), line.wells);
                return ec == std::errc() && end == text.data() + text.size() && line.wells >= 0;
            },
            "a whole number of 0 or more")
        .Values("--open", "TYPE", "a window", line.opens)
        .Flag("--quiet", "nothing said", line.quiet)
        .Arguments(line.words, 0, 1, "map file");
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    line.code = options.Read(words);
    line.out = testing::internal::GetCapturedStdout();
    line.err = testing::internal::GetCapturedStderr();
    return line;
}

TEST(KvProgramOptions, TakesWhatItKnowsAndRefusesTheRestWithOneSentence)
{
    struct Case
    {
        std::vector<std::string> words;
        int code;
        std::string said; // in the one line on standard error ("" for none)
    };
    const Case cases[] = {
        {{}, kvprogram::kGoOn, ""},
        {{"--folder", "a b", "--wells", "20", "--open", "X", "--open", "Y", "--quiet", "m.map"}, kvprogram::kGoOn, ""},
        {{"--bogus"}, 2, "prog: unknown option --bogus (see prog --help)."},
        {{"-x.map"}, 2, "unknown option -x.map"},
        {{"--folder"}, 2, "the option --folder needs its value, DIR"},
        {{"--folder", "--quiet"}, 2, "the option --folder needs its value, DIR"},
        {{"--wells", "x"}, 2, "the option --wells takes a whole number of 0 or more, not \"x\""},
        {{"--wells", "-1"}, 2, "the option --wells takes a whole number of 0 or more, not \"-1\""},
        {{"a.map", "b.map"}, 2, "unexpected argument b.map: it takes one map file"},
        {{"--", "-x.map"}, kvprogram::kGoOn, ""},
    };
    for (const Case& c : cases) {
        const Line line = ReadLine(c.words);
        SCOPED_TRACE(testing::PrintToString(c.words));
        EXPECT_EQ(line.code, c.code);
        EXPECT_EQ(line.out, "");
        if (c.said.empty()) {
            EXPECT_EQ(line.err, "");
        } else {
            EXPECT_NE(line.err.find(c.said), std::string::npos) << line.err;
            EXPECT_EQ(line.err.find('\n'), line.err.size() - 1) << line.err;
        }
    }
    const Line all = ReadLine(cases[1].words);
    EXPECT_EQ(all.folder, "a b");
    EXPECT_EQ(all.wells, 20);
    EXPECT_EQ(all.opens, (std::vector<std::string>{"X", "Y"}));
    EXPECT_TRUE(all.quiet);
    EXPECT_EQ(all.words, std::vector<std::string>{"m.map"});
    EXPECT_EQ(ReadLine({"--", "-x.map"}).words, std::vector<std::string>{"-x.map"});
}

TEST(KvProgramOptions, ARefusedLineTakesNothing)
{
    // the options before the refused one are not taken either
    const Line line = ReadLine({"--folder", "f", "--quiet", "--open", "X", "--bogus"});
    EXPECT_EQ(line.code, 2);
    EXPECT_EQ(line.folder, "unset");
    EXPECT_FALSE(line.quiet);
    EXPECT_TRUE(line.opens.empty());
}

TEST(KvProgramOptions, HelpAndVersionOnStandardOutput)
{
    for (const char* help : {"--help", "-h"}) {
        const Line line = ReadLine({"--folder", "f", help});
        EXPECT_EQ(line.code, 0);
        EXPECT_EQ(line.err, "");
        EXPECT_EQ(line.out.rfind("usage: prog [--folder DIR] [MAP]\n\nDoes what prog does.\n", 0), 0u) << line.out;
        for (const char* option : {"--folder DIR", "--wells N", "--open TYPE", "--quiet", "--help", "--version"})
            EXPECT_NE(line.out.find("\n  " + std::string(option) + " "), std::string::npos) << option;
        EXPECT_EQ(line.folder, "unset");
    }
    const Line version = ReadLine({"--version"});
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out, std::string("prog (Tambrin) ") + kvprogram::Version() + "\n");
    // a refusal before --help is said, and the help is not printed
    const Line refused = ReadLine({"--bogus", "--help"});
    EXPECT_EQ(refused.code, 2);
    EXPECT_EQ(refused.out, "");
}

TEST(KvProgramGuard, AnExceptionEndsTheProgramWithOneSentence)
{
    struct Own
    {
    };
    const auto describe = [] {
        try {
            throw;
        } catch (const Own&) {
            return std::string("the program's own error.");
        } catch (...) {
            return std::string();
        }
    };
    struct Case
    {
        std::function<int()> body;
        int code;
        std::string said;
    };
    const Case cases[] = {
        {[] { return 3; }, 3, ""},
        {[]() -> int { throw std::runtime_error("a file vanished"); }, 1,
         "prog: the program ended on an error: a file vanished.\n"},
        {[]() -> int { throw std::bad_alloc(); }, 1, "prog: the program ended on an error: the memory ran out.\n"},
        {[]() -> int { throw 42; }, 1, "prog: the program ended on an error: an error of no known kind.\n"},
        {[]() -> int { throw Own(); }, 1, "prog: the program ended on an error: the program's own error.\n"},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(kvprogram::Guarded("prog", c.body, describe), c.code);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said);
    }
}

TEST(KvProgramGuard, TheRunTimesEndIsSaidAndNoCore)
{
    // an exception out of a destructor while another unwinds: the run
    // time's terminate, said in one sentence, exit 1 and no abort
    EXPECT_EXIT(
        {
            kvprogram::Guarded("prog", []() -> int {
                struct Throws
                {
                    ~Throws() noexcept(false) { throw std::runtime_error("second"); }
                };
                Throws t;
                throw std::runtime_error("first");
            });
        },
        testing::ExitedWithCode(1), "prog: the program ended on an error");
}

TEST(KvProgramFolders, AMissingFolderIsNamed)
{
    const std::filesystem::path here = std::filesystem::temp_directory_path();
    EXPECT_EQ(kvprogram::FolderMissing(here.string(), "the folder"), "");
    EXPECT_EQ(kvprogram::FolderMissing("/nonexistent-kvprogram/x", "the home folder"),
              "the home folder /nonexistent-kvprogram/x is not there");
    EXPECT_EQ(kvprogram::FolderMissing("/proc/self/status", "the folder"), "the folder /proc/self/status is no folder");
    EXPECT_EQ(kvprogram::FolderOf("/nonexist/x.ini"), "/nonexist");
    EXPECT_EQ(kvprogram::FolderOf("/x.ini"), "/");
    EXPECT_EQ(kvprogram::FolderOf("x.ini"), ".");
    EXPECT_EQ(kvprogram::FolderOf("a/b/x.ini"), "a/b");
}

TEST(KvProgramDisplay, AWindowProgramWithoutADisplaySaysSo)
{
    // the environment of each case, put back after
    const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    std::vector<std::optional<std::string>> saved;
    for (const char* name : names)
        saved.push_back(std::getenv(name) ? std::optional<std::string>(std::getenv(name)) : std::nullopt);
    struct Case
    {
        const char *display, *wayland, *platform;
        bool needs;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, true},   {"", "", nullptr, true},         {":0", nullptr, nullptr, false},
        {nullptr, "wayland-0", nullptr, false}, {nullptr, nullptr, "offscreen", false},
        {nullptr, nullptr, "xcb", true},     {nullptr, nullptr, "wayland", true},
    };
    for (const Case& c : cases) {
        const char* values[] = {c.display, c.wayland, c.platform};
        for (size_t i = 0; i < 3; ++i)
            values[i] ? ::setenv(names[i], values[i], 1) : ::unsetenv(names[i]);
        const std::string text = kvprogram::NoDisplayText("prog");
        EXPECT_EQ(!text.empty(), c.needs) << (c.display ? c.display : "-") << " " << (c.platform ? c.platform : "-");
        if (c.needs) {
            EXPECT_EQ(text, "prog: the program needs a display, and neither DISPLAY nor WAYLAND_DISPLAY is set "
                            "(start it on a desktop, or under xvfb-run).");
        }
    }
    for (size_t i = 0; i < 3; ++i)
        saved[i] ? ::setenv(names[i], saved[i]->c_str(), 1) : ::unsetenv(names[i]);
}

} // namespace
