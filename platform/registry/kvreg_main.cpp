// kvreg: reads and writes the registry stand-in from the command line, for
// install steps and tests.
//
//   kvreg [--file PATH] get KEY NAME          prints the value
//   kvreg [--file PATH] set KEY NAME VALUE    writes it, creating the key
//   kvreg [--file PATH] delete KEY [NAME]     removes a value, or the key
//
// Exit status: 0 done, 1 missing value or key, 2 usage, 3 the file could not
// be written.
#include "kvregistry.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

int Usage()
{
    std::fprintf(stderr,
                 "usage: kvreg [--file PATH] get KEY NAME\n"
                 "       kvreg [--file PATH] set KEY NAME VALUE\n"
                 "       kvreg [--file PATH] delete KEY [NAME]\n");
    return 2;
}

int Fail(const std::string& error)
{
    std::fprintf(stderr, "kvreg: %s\n", error.c_str());
    return 3;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 2 && args[0] == "--file") {
        kvreg::SetFile(args[1]);
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.empty())
        return Usage();
    const std::string& cmd = args[0];
    std::string error;
    if (cmd == "get" && args.size() == 3) {
        std::string data;
        if (!kvreg::GetValue(args[1], args[2], data)) {
            std::fprintf(stderr, "kvreg: no value %s in %s\n", args[2].c_str(), args[1].c_str());
            return 1;
        }
        std::fwrite(data.data(), 1, data.size(), stdout);
        std::fputc('\n', stdout);
        return 0;
    }
    if (cmd == "set" && args.size() == 4)
        return kvreg::SetValue(args[1], args[2], args[3], &error) ? 0 : Fail(error);
    if (cmd == "delete" && (args.size() == 2 || args.size() == 3)) {
        bool missing = args.size() == 3 ? !kvreg::GetValue(args[1], args[2], error) : !kvreg::KeyExists(args[1]);
        if (missing) {
            std::fprintf(stderr, "kvreg: nothing to delete\n");
            return 1;
        }
        bool ok = args.size() == 3 ? kvreg::DeleteValue(args[1], args[2], &error) : kvreg::DeleteKey(args[1], &error);
        return ok ? 0 : Fail(error);
    }
    return Usage();
}
