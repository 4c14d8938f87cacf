// tambrin_demodb: builds the demo database of the product, a new service of
// the Oracle stand-in with a Gulf of Mexico data set (see its --help).
#include "demo_database.h"
#include "kvfs.h"
#include "kvprogram.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

const char* const kProgram = "tambrin_demodb";

template <typename T>
bool ParseNumber(std::string_view text, T& value)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

std::string DefaultHome()
{
    const std::string exe = kvfs::LinkTarget("/proc/self/exe");
    return exe.empty() ? std::string(".") : std::filesystem::path(exe).parent_path().parent_path().string();
}

std::string Setting(const char* name, const char* fallback)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : fallback;
}

int Run(int argc, char** argv)
{
    demodb::Options options;
    bool quiet = false;
    const std::string about =
        std::string("Builds the demo database: a new service (default DEMO) in the Oracle home\n"
                    "(default <home>/oracle) with the schema TAMBRIN holding the Gulf of Mexico\n"
                    "data set GULF_MEXICO, and the user GOMDATA holding the well data set TEST.\n"
                    "The home folder is a folder that is there; the Oracle home is made in a folder\n"
                    "that is there.\n"
                    "\n"
                    "The demo passwords are settings: the environment variables\n"
                    "TAMBRIN_DEMO_PASSWORD (user TAMBRIN, default \"") +
        demodb::kDefaultTambrinPassword +
        "\") and\n"
        "TAMBRIN_DEMO_OWNER_PASSWORD (user GOMDATA, default \"" +
        demodb::kDefaultOwnerPassword + "\").";
    const auto whole = [](int& target) {
        return [&target](const std::string& text) { return ParseNumber(text, target) && target >= 0; };
    };
    kvprogram::Options reader(kProgram,
                              "tambrin_demodb [--home DIR] [--oracle-home DIR] [--service NAME]\n"
                              "               [--database NAME [--server-host HOST] [--server-port PORT]]\n"
                              "               [--wells N] [--blocks N] [--seed N] [--quiet]",
                              about);
    reader
        .Value("--home", "DIR",
               "product home folder (default: the folder above the program's folder);\n"
               "its template/con_dos.asc is used",
               options.home)
        .Value("--oracle-home", "DIR", "Oracle home whose NETWORK/ADMIN/Tnsnames.ora gets the service",
               options.oracleHome)
        .Value("--service", "NAME", "service name; an existing service is never replaced", options.service)
        .Value("--database", "NAME",
               "build the service in a new database of a PostgreSQL server\n"
               "instead of a folder; the administrator connects with\n"
               "libpq's settings (PGUSER, PGPASSWORD, ~/.pgpass)",
               options.serverDatabase)
        .Value("--server-host", "HOST", "the server's host or Unix socket folder (default: libpq's)",
               options.serverHost)
        .Value("--server-port", "PORT", "the server's port (default: libpq's)", options.serverPort)
        .Value("--wells", "N", "number of wells (default 2000)", whole(options.sizes.wells), "a whole number of 0 or more")
        .Value("--blocks", "N", "number of lease blocks (default 0: every block, about 21,000)",
               whole(options.sizes.blocks), "a whole number of 0 or more")
        .Value(
            "--seed", "N", "random seed (default 1); the same seed builds the same data",
            [&options](const std::string& text) { return ParseNumber(text, options.sizes.seed); },
            "a whole number of 0 or more")
        .Flag("--quiet", "print nothing but errors", quiet);
    if (const int code = reader.Read(argc, argv); code != kvprogram::kGoOn)
        return code;
    if (options.home.empty())
        options.home = DefaultHome();
    // the folders it builds in are there (the Oracle home may be made)
    std::string missing = kvprogram::FolderMissing(options.home, "the home folder");
    if (missing.empty() && !options.oracleHome.empty())
        missing = kvprogram::FolderMissing(kvprogram::FolderOf(options.oracleHome), "the folder of the Oracle home");
    if (!missing.empty()) {
        std::fprintf(stderr, "tambrin_demodb: %s; nothing was built\n", missing.c_str());
        return 1;
    }
    options.tambrinPassword = Setting("TAMBRIN_DEMO_PASSWORD", demodb::kDefaultTambrinPassword);
    options.ownerPassword = Setting("TAMBRIN_DEMO_OWNER_PASSWORD", demodb::kDefaultOwnerPassword);

    demodb::BuildReport report;
    std::string error;
    if (!demodb::BuildDemoDatabase(options, report, error)) {
        std::fprintf(stderr, "tambrin_demodb: %s\n", error.c_str());
        return 1;
    }
    if (!quiet) {
        long long rows = 0;
        for (const auto& [table, count] : report.tables) {
            std::printf("%-34s %10lld\n", table.c_str(), count);
            rows += count;
        }
        std::printf("Built the service %s in %s: %lld rows in %.1f s.\n", options.service.c_str(),
                    report.serviceFolder.c_str(), rows, report.seconds);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return kvprogram::Guarded(kProgram, [&] { return Run(argc, argv); });
}
