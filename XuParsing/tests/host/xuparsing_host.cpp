// A small host of the parsing library, standing in for the outside loader
// program: it loads the library with dlopen and calls its exports with the
// arguments of the command line.
//
//   xuparsing_host LIBRARY COMMAND ARGS... [+ COMMAND ARGS...]
//
// Commands: "none" (nothing), "reload" (unloads the library and loads it
// again), "KvCasing" and "KvCompletion" with user, password, service,
// refnum and text, "ParseCasing" and "parsecom" with refnum, message, user,
// password and service.  ParseCasing's rewritten message is printed as a
// "VAL MESSAGE text" line.  Message boxes are answered OK and printed as
// "MSG type answer text" lines; line ends in texts are written as \n.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Line ends and backslashes written as \n, \r and \\.
std::string Escaped(std::string text)
{
    for (std::size_t at = 0; (at = text.find_first_of("\\\n\r", at)) != std::string::npos; at += 2)
        text.replace(at, 1, text[at] == '\n' ? "\\n" : text[at] == '\r' ? "\\r" : "\\\\");
    return text;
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

using EntryFn = void (*)(const char*, const char*, const char*, int, const char*);
using ParseCasingFn = void (*)(int, char*, const char*, const char*, const char*);
using ParsecomFn = void (*)(int, const char*, const char*, const char*, const char*);

void* Load(const char* path)
{
    void* lib = dlopen(path, RTLD_NOW | RTLD_GLOBAL);
    if (lib == nullptr) {
        std::printf("ERROR %s\n", dlerror());
        std::exit(3);
    }
    return lib;
}

bool Run(void*& lib, const char* path, const std::vector<std::string>& a)
{
    const std::string& cmd = a[0];
    if (cmd == "none")
        return true;
    if (cmd == "reload") {
        dlclose(lib);
        lib = Load(path);
        return true;
    }
    if ((cmd == "KvCasing" || cmd == "KvCompletion") && a.size() == 6) {
        Export<EntryFn>(lib, cmd.c_str())(a[1].c_str(), a[2].c_str(), a[3].c_str(), Int(a[4]), a[5].c_str());
        return true;
    }
    if (cmd == "ParseCasing" && a.size() == 6) {
        std::vector<char> message(a[2].begin(), a[2].end());
        message.push_back('\0');
        Export<ParseCasingFn>(lib, "ParseCasing")(Int(a[1]), message.data(), a[3].c_str(), a[4].c_str(),
                                                  a[5].c_str());
        std::printf("VAL MESSAGE %s\n", Escaped(message.data()).c_str());
        return true;
    }
    if (cmd == "parsecom" && a.size() == 6) {
        Export<ParsecomFn>(lib, "parsecom")(Int(a[1]), a[2].c_str(), a[3].c_str(), a[4].c_str(), a[5].c_str());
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
    std::printf("MSG %u 1 %s\n", type, Escaped(text ? text : "").c_str());
    std::fflush(stdout);
    return 1;
}

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s LIBRARY COMMAND ARGS... [+ COMMAND ARGS...]\n", argv[0]);
        return 2;
    }
    void* lib = Load(argv[1]);
    std::vector<std::string> command;
    for (int i = 2; i <= argc; ++i) {
        if (i == argc || std::strcmp(argv[i], "+") == 0) {
            if (!command.empty() && !Run(lib, argv[1], command))
                return 2;
            command.clear();
        } else {
            command.push_back(argv[i]);
        }
    }
    std::fflush(stdout);
    std::printf("DONE\n");
    return 0;
}
