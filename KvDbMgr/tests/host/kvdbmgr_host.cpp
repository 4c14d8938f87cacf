// A small host of the directional loading library, standing in for the
// outside loader program: it loads the library with dlopen, as LoadDesk
// does, and calls its exports with the arguments of the command line.
//
//   kvdbmgr_host LIBRARY COMMAND ARGS... [+ COMMAND ARGS...]
//
// Commands: "none" (load only), "connect USESAVED", "login-info [SIZE]",
// "load_dir_n" with its fourteen arguments, "load_userdir_n" and
// "load_mmsdir_n" with their thirteen.  Message boxes and results as
// kvhost_main.h says.
#include "tests/kvhost_main.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using kvhost::Export;
using kvhost::Int;
using kvhost::Value;

using LoaderFn = void (*)(int, int, const char*, const char*, const char*, const char*, char*, int, int, int,
                          const char*, const char*, const char*);
using LoadDirFn = void (*)(int, const char*, int, const char*, int, const char*, int, const char*, const char*, int,
                           int, const char*, const char*, const char*);

bool Run(void*& lib, const char*, const std::vector<std::string>& a)
{
    const std::string& cmd = a[0];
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
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    return kvhost::RunCommands(argc, argv, Run);
}
