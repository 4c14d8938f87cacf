// kvreg: reads and writes the registry stand-in from the command line, for
// install steps and tests.
//
//   kvreg [--file PATH] get KEY NAME          prints the value
//   kvreg [--file PATH] set KEY NAME VALUE    writes it, creating the key
//   kvreg [--file PATH] delete KEY [NAME]     removes a value, or the key
//
// Exit status: 0 done, 1 missing value or key, 2 usage, 3 the file could not
// be written, or the folder of the file --file or $TAMBRIN_REGISTRY names is
// not there.
#include "kvprogram.h"
#include "kvregistry.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const char* const kProgram = "kvreg";

int Fail(const std::string& error)
{
    std::fprintf(stderr, "kvreg: %s\n", error.c_str());
    return 3;
}

int Run(int argc, char** argv)
{
    std::string file;
    std::vector<std::string> args;
    kvprogram::Options options(kProgram,
                               "kvreg [--file PATH] get KEY NAME\n"
                               "kvreg [--file PATH] set KEY NAME VALUE\n"
                               "kvreg [--file PATH] delete KEY [NAME]",
                               "Reads and writes the registry stand-in of the programs: get prints a value, set\n"
                               "writes it (making the key), delete removes a value or, without NAME, the key.\n"
                               "The file is $TAMBRIN_REGISTRY when set, else ~/.config/Tambrin/registry.ini\n"
                               "(its folders made on the first write); --file names another.  A file named\n"
                               "by --file or $TAMBRIN_REGISTRY is in a folder that is there.  A value that\n"
                               "starts with \"-\" goes after \"--\".\n"
                               "Exit status: 0 done, 1 no such value or key, 2 a command line refused, 3 the\n"
                               "file could not be written, or its folder is not there.");
    options.Value("--file", "PATH", "the registry file to read and write", file)
        .Arguments(args, 1, 4, "command word");
    if (const int code = options.Read(argc, argv); code != kvprogram::kGoOn)
        return code;
    const std::string& cmd = args[0];
    const bool get = cmd == "get" && args.size() == 3;
    const bool set = cmd == "set" && args.size() == 4;
    const bool remove = cmd == "delete" && (args.size() == 2 || args.size() == 3);
    if (!get && !set && !remove)
        return options.Refuse(cmd == "get" || cmd == "set" || cmd == "delete"
                                  ? "the command " + cmd + " takes " +
                                        (cmd == "get" ? "KEY NAME" : cmd == "set" ? "KEY NAME VALUE" : "KEY [NAME]")
                                  : "unknown command " + cmd);
    // a file of the user's choice (--file, $TAMBRIN_REGISTRY) is made in a
    // folder that is there; the default file's folders are made
    const char* variable = std::getenv("TAMBRIN_REGISTRY");
    const std::string chosen = !file.empty() ? file : variable && *variable ? variable : "";
    if (!chosen.empty()) {
        const std::string missing = kvprogram::FolderMissing(kvprogram::FolderOf(chosen), "the folder");
        if (!missing.empty())
            return Fail("the file " + chosen + " cannot be made: " + missing);
    }
    if (!file.empty())
        kvreg::SetFile(file);
    std::string error;
    if (get) {
        std::string data;
        if (!kvreg::GetValue(args[1], args[2], data)) {
            std::fprintf(stderr, "kvreg: no value %s in %s\n", args[2].c_str(), args[1].c_str());
            return 1;
        }
        std::fwrite(data.data(), 1, data.size(), stdout);
        std::fputc('\n', stdout);
        return 0;
    }
    if (set)
        return kvreg::SetValue(args[1], args[2], args[3], &error) ? 0 : Fail(error);
    bool missing = args.size() == 3 ? !kvreg::GetValue(args[1], args[2], error) : !kvreg::KeyExists(args[1]);
    if (missing) {
        std::fprintf(stderr, "kvreg: nothing to delete\n");
        return 1;
    }
    bool ok = args.size() == 3 ? kvreg::DeleteValue(args[1], args[2], &error) : kvreg::DeleteKey(args[1], &error);
    return ok ? 0 : Fail(error);
}

} // namespace

int main(int argc, char** argv)
{
    return kvprogram::Guarded(kProgram, [&] { return Run(argc, argv); });
}
