// A small host of the directional loading library, standing in for the
// outside loader program: it loads the library with dlopen, as LoadDesk
// does, and calls its exports with the arguments of the command line.
//
//   kvdbmgr_host LIBRARY COMMAND ARGS... [+ COMMAND ARGS...]
//
// Commands: "none" (load only), "connect USESAVED", "login-info [SIZE]",
// "load_dir_n" with its fourteen arguments, "load_userdir_n" and
// "load_mmsdir_n" with their thirteen.  Message boxes of every library are
// answered here (KVHOST_ANSWERS: a comma list of KV_ID answers, then the
// default answer) and printed as "MSG type answer text" lines; results as
// "VAL name value" lines.  Line ends in texts are written as \n and \r.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

namespace {

std::deque<int>& Answers()
{
    static std::deque<int> answers = [] {
        std::deque<int> list;
        const char* env = std::getenv("KVHOST_ANSWERS");
        for (const char* p = env ? env : ""; *p;) {
            char* end = nullptr;
            const long v = std::strtol(p, &end, 10);
            if (end == p)
                break;
            list.push_back(static_cast<int>(v));
            p = *end == ',' ? end + 1 : end;
        }
        return list;
    }();
    return answers;
}

std::string Escaped(const char* text)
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

int DefaultAnswer(unsigned type)
{
    switch (type & 0xF) {
    case 0x3:
    case 0x4: return (type & 0x100) ? 7 : 6;
    case 0x5: return 2;
    default: return 1;
    }
}

void Value(const char* name, const std::string& value)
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

int Int(const std::string& s)
{
    return static_cast<int>(std::strtol(s.c_str(), nullptr, 10));
}

using LoaderFn = void (*)(int, int, const char*, const char*, const char*, const char*, char*, int, int, int,
                          const char*, const char*, const char*);
using LoadDirFn = void (*)(int, const char*, int, const char*, int, const char*, int, const char*, const char*, int,
                           int, const char*, const char*, const char*);

bool Run(void* lib, const std::vector<std::string>& a)
{
    const std::string& cmd = a[0];
    if (cmd == "none")
        return true;
    if (cmd == "connect" && a.size() == 2) {
        auto connect = Export<bool (*)(bool)>(lib, "KVLib_ConnectDB");
        Value("CONNECT", connect(Int(a[1]) != 0) ? "1" : "0");
        return true;
    }
    if (cmd == "login-info") {
        auto length = Export<bool (*)(char*, int*)>(lib, "GetLoginInfoLength");
        auto info = Export<bool (*)(char*, int)>(lib, "GetLoginInfo");
        int n = -1;
        length(nullptr, &n);
        Value("LENGTH", std::to_string(n));
        const int size = a.size() > 1 ? Int(a[1]) : n + 1;
        std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 0) + 8, '#');
        info(buffer.data(), size);
        buffer.back() = '\0';
        Value("INFO", buffer.data());
        return true;
    }
    if (cmd == "load_dir_n" && a.size() == 15) {
        auto load = Export<LoadDirFn>(lib, "load_dir_n");
        load(Int(a[1]), a[2].c_str(), Int(a[3]), a[4].c_str(), Int(a[5]), a[6].c_str(), Int(a[7]), a[8].c_str(),
             a[9].c_str(), Int(a[10]), Int(a[11]), a[12].c_str(), a[13].c_str(), a[14].c_str());
        return true;
    }
    if ((cmd == "load_userdir_n" || cmd == "load_mmsdir_n") && a.size() == 14) {
        auto load = Export<LoaderFn>(lib, cmd.c_str());
        char id[16] = {};
        std::strncpy(id, a[7].c_str(), sizeof id - 1);
        load(Int(a[1]), Int(a[2]), a[3].c_str(), a[4].c_str(), a[5].c_str(), a[6].c_str(), id, Int(a[8]), Int(a[9]),
             Int(a[10]), a[11].c_str(), a[12].c_str(), a[13].c_str());
        Value("WELLID", id);
        return true;
    }
    std::printf("ERROR bad command %s (%zu words)\n", cmd.c_str(), a.size());
    return false;
}

} // namespace

// Every library's message boxes come here: this definition takes the place
// of the dialog layer's.
extern "C" __attribute__((visibility("default"))) int KvMessageBoxHook(const char* text, const char*, unsigned type)
{
    int answer = DefaultAnswer(type);
    if (!Answers().empty()) {
        answer = Answers().front();
        Answers().pop_front();
    }
    std::printf("MSG %u %d %s\n", type, answer, Escaped(text).c_str());
    std::fflush(stdout);
    return answer;
}

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s LIBRARY COMMAND ARGS... [+ COMMAND ARGS...]\n", argv[0]);
        return 2;
    }
    void* lib = dlopen(argv[1], RTLD_NOW | RTLD_GLOBAL);
    if (lib == nullptr) {
        std::printf("ERROR %s\n", dlerror());
        return 3;
    }
    std::vector<std::string> command;
    for (int i = 2; i <= argc; ++i) {
        if (i == argc || std::strcmp(argv[i], "+") == 0) {
            if (!command.empty() && !Run(lib, command))
                return 2;
            command.clear();
        } else {
            command.push_back(argv[i]);
        }
    }
    std::printf("DONE\n");
    return 0;
}
