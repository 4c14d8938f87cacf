// The common part of the test hosts that stand in for the outside programs
// loading a library: the library opened with dlopen, its exports looked up,
// commands of the command line ("COMMAND ARGS... [+ COMMAND ARGS...]")
// handed to the host's own runner, message boxes answered from
// KVHOST_ANSWERS (a comma list of answers, then the default) and printed as
// "MSG type answer text" lines, results printed as "VAL name value" lines;
// line ends and backslashes in texts are written as \n, \r and \\.
#pragma once

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

namespace kvhost {

// The numbers of a comma list in an environment variable.
inline std::deque<int> EnvList(const char* variable)
{
    std::deque<int> list;
    const char* env = std::getenv(variable);
    for (const char* p = env ? env : ""; *p;) {
        char* end = nullptr;
        const long v = std::strtol(p, &end, 10);
        if (end == p)
            break;
        list.push_back(static_cast<int>(v));
        p = *end == ',' ? end + 1 : end;
    }
    return list;
}

inline std::string Escaped(const char* text)
{
    std::string out;
    for (const char* p = text ? text : ""; *p; ++p) {
        if (*p == '\n')
            out += "\\n";
        else if (*p == '\r')
            out += "\\r";
        else if (*p == '\\')
            out += "\\\\";
        else
            out += *p;
    }
    return out;
}

inline void Value(const char* name, const std::string& value)
{
    std::printf("VAL %s %s\n", name, Escaped(value.c_str()).c_str());
    std::fflush(stdout);
}

template <class F> F Export(void* lib, const char* name)
{
    void* f = dlsym(lib, name);
    if (f == nullptr) {
        std::printf("ERROR no export %s\n", name);
        std::exit(3);
    }
    return reinterpret_cast<F>(f);
}

inline int Int(const std::string& s)
{
    return static_cast<int>(std::strtol(s.c_str(), nullptr, 10));
}

// The answer of a box of `type` that the script does not answer.
inline int DefaultAnswer(unsigned type)
{
    switch (type & 0xF) {
    case 0x3:
    case 0x4: return (type & 0x100) ? 7 : 6;
    case 0x5: return 2;
    default: return 1;
    }
}

// A box: the next scripted answer or the default, printed.
inline int AnswerBox(const char* text, unsigned type)
{
    static std::deque<int> answers = EnvList("KVHOST_ANSWERS");
    int answer = DefaultAnswer(type);
    if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
    }
    std::printf("MSG %u %d %s\n", type, answer, Escaped(text).c_str());
    std::fflush(stdout);
    return answer;
}

// The library at `path`; a library that does not load ends the host with
// exit code 3.
inline void* Load(const char* path)
{
    void* lib = dlopen(path, RTLD_NOW | RTLD_GLOBAL);
    if (lib == nullptr) {
        std::printf("ERROR %s\n", dlerror());
        std::fflush(stdout);
        std::exit(3);
    }
    return lib;
}

// Runs one command on the library loaded from `path` (which it may load
// anew); false for a command it does not know.
using Runner = bool (*)(void*& lib, const char* path, const std::vector<std::string>& command);

// Loads argv[1] and runs the commands of argv[2..]; the exit code: 2 for a
// bad command line or command, 3 when the library does not load, else 0
// after "DONE".
inline int RunCommands(int argc, char** argv, Runner run)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s LIBRARY COMMAND ARGS... [+ COMMAND ARGS...]\n", argv[0]);
        return 2;
    }
    void* lib = Load(argv[1]);
    std::vector<std::string> command;
    for (int i = 2; i <= argc; ++i) {
        if (i == argc || std::strcmp(argv[i], "+") == 0) {
            if (!command.empty()) {
                if (command[0] == "none")
                    command.clear();
                else if (!run(lib, argv[1], command)) {
                    std::printf("ERROR bad command %s (%zu words)\n", command[0].c_str(), command.size());
                    return 2;
                }
            }
            command.clear();
        } else {
            command.push_back(argv[i]);
        }
    }
    std::printf("DONE\n");
    std::fflush(stdout);
    return 0;
}

} // namespace kvhost

// Every library's message boxes come to the host: this definition takes the
// place of the dialog layer's.  Include this header in one file of a host.
extern "C" __attribute__((visibility("default"))) int KvMessageBoxHook(const char* text, const char*, unsigned type)
{
    return kvhost::AnswerBox(text, type);
}
