// A test's run of a host program that loads a library and answers its
// message boxes (platform/msgbox/tests/kvhost_main.h): the program started
// with the test's environment (its registry file and the host's variables
// in place of the test's own), and what it printed: the boxes it answered
// ("MSG type answer text") and the values it reported ("VAL name value").
#pragma once

#include "tests/kvfs_test_run.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kvfs::test {

// A file's bytes (empty when it cannot be read); a file written whole, its
// folders made.
inline std::string ReadAll(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline void WriteAll(const std::filesystem::path& p, const std::string& bytes)
{
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

// The login name of the user the tests run as (the per-user work folder's name).
inline std::string LoginName()
{
    const passwd* pw = ::getpwuid(::getuid());
    return pw ? pw->pw_name : "Tambrin";
}


struct HostBox
{
    unsigned type = 0;
    int answer = 0;
    std::string text;
};

struct HostRun
{
    int exitCode = -1;
    std::string output; // everything, messages included
    std::vector<HostBox> boxes;
    std::map<std::string, std::string> values;
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const HostBox& b : boxes)
            texts.push_back(b.text);
        return texts;
    }
};

// \n, \r and \\ of the host's lines back to the characters.
inline std::string HostUnescape(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            const char c = text[++i];
            out += c == 'n' ? '\n' : c == 'r' ? '\r' : c;
        } else {
            out += text[i];
        }
    }
    return out;
}

inline void ParseHostOutput(HostRun& run)
{
    std::istringstream in(run.output);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("MSG ", 0) == 0) {
            std::istringstream words(line.substr(4));
            HostBox box;
            words >> box.type >> box.answer;
            std::string rest;
            std::getline(words, rest);
            box.text = HostUnescape(rest.empty() ? rest : rest.substr(1));
            run.boxes.push_back(box);
        } else if (line.rfind("VAL ", 0) == 0) {
            const std::size_t space = line.find(' ', 4);
            if (space != std::string::npos)
                run.values[line.substr(4, space - 4)] = HostUnescape(line.substr(space + 1));
        }
    }
}

// Runs `args` with the test's environment, TAMBRIN_REGISTRY set to
// `registry` and the host variables `hostVars` ("KVHOST_...=value"); the
// output goes through `out`.
inline HostRun RunHost(const std::vector<std::string>& args, const std::string& registry,
                       const std::vector<std::string>& hostVars, const std::filesystem::path& out)
{
    std::vector<std::string> env = TestEnvironment({"TAMBRIN_REGISTRY=", "KVHOST_", "ASAN_OPTIONS="});
    // The sanitizer build's leak checker trips at the host's exit while it
    // walks the thread storage of the libraries the host loaded (a fault of
    // the checker, not of the host); the host runs without it.
    const char* asan = std::getenv("ASAN_OPTIONS");
    env.push_back(std::string("ASAN_OPTIONS=") + (asan && *asan ? std::string(asan) + ":" : "") + "detect_leaks=0");
    env.push_back("TAMBRIN_REGISTRY=" + registry);
    env.insert(env.end(), hostVars.begin(), hostVars.end());
    HostRun run;
    const ProgramRun program = RunProgram(args, env, out);
    run.exitCode = program.exitCode;
    run.output = program.output;
    ParseHostOutput(run);
    return run;
}

// The numbers as a comma list.
inline std::string HostList(const std::vector<int>& list)
{
    std::string text;
    for (int v : list)
        text += (text.empty() ? "" : ",") + std::to_string(v);
    return text;
}

} // namespace kvfs::test
