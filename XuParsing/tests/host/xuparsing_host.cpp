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
// "VAL MESSAGE text" line.  Message boxes (all of them OK boxes) are answered
// and printed as kvhost_main.h says.
#include "tests/kvhost_main.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using kvhost::Escaped;
using kvhost::Export;
using kvhost::Int;

using EntryFn = void (*)(const char*, const char*, const char*, int, const char*);
using ParseCasingFn = void (*)(int, char*, const char*, const char*, const char*);
using ParsecomFn = void (*)(int, const char*, const char*, const char*, const char*);

bool Run(void*& lib, const char* path, const std::vector<std::string>& a)
{
    const std::string& cmd = a[0];
    if (cmd == "reload") {
        dlclose(lib);
        lib = kvhost::Load(path);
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
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    return kvhost::RunCommands(argc, argv, Run);
}
