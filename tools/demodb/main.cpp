// tambrin_demodb: builds the demo database of the product, a new service of
// the Oracle stand-in with a Gulf of Mexico data set.  See Usage().
#include "demo_database.h"
#include "kvfs.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

void Usage(std::FILE* out)
{
    std::fprintf(out,
                 "usage: tambrin_demodb [--home DIR] [--oracle-home DIR] [--service NAME]\n"
                 "                      [--database NAME [--server-host HOST] [--server-port PORT]]\n"
                 "                      [--wells N] [--blocks N] [--seed N] [--quiet]\n"
                 "\n"
                 "Builds the demo database: a new service (default DEMO) in the Oracle home\n"
                 "(default <home>/oracle) with the schema TAMBRIN holding the Gulf of Mexico\n"
                 "data set GULF_MEXICO, and the user GOMDATA holding the well data set TEST.\n"
                 "\n"
                 "  --home DIR         product home folder (default: the folder above the\n"
                 "                     program's folder); its template/con_dos.asc is used\n"
                 "  --oracle-home DIR  Oracle home whose NETWORK/ADMIN/Tnsnames.ora gets the service\n"
                 "  --service NAME     service name; an existing service is never replaced\n"
                 "  --database NAME    build the service in a new database of a PostgreSQL server\n"
                 "                     instead of a folder; the administrator connects with\n"
                 "                     libpq's settings (PGUSER, PGPASSWORD, ~/.pgpass)\n"
                 "  --server-host HOST the server's host or Unix socket folder (default: libpq's)\n"
                 "  --server-port PORT the server's port (default: libpq's)\n"
                 "  --wells N          number of wells (default 2000)\n"
                 "  --blocks N         number of lease blocks (default 0: every block, about 21,000)\n"
                 "  --seed N           random seed (default 1); the same seed builds the same data\n"
                 "  --quiet            print nothing but errors\n"
                 "\n"
                 "The demo passwords are settings: the environment variables\n"
                 "TAMBRIN_DEMO_PASSWORD (user TAMBRIN, default \"%s\") and\n"
                 "TAMBRIN_DEMO_OWNER_PASSWORD (user GOMDATA, default \"%s\").\n",
                 demodb::kDefaultTambrinPassword, demodb::kDefaultOwnerPassword);
}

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

} // namespace

int main(int argc, char** argv)
{
    demodb::Options options;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        const std::string_view value = hasValue ? argv[i + 1] : "";
        bool ok = true;
        if (arg == "--help" || arg == "-h") {
            Usage(stdout);
            return 0;
        } else if (arg == "--quiet") {
            quiet = true;
            continue;
        } else if (!hasValue) {
            ok = false;
        } else if (arg == "--home") {
            options.home = value;
        } else if (arg == "--oracle-home") {
            options.oracleHome = value;
        } else if (arg == "--service") {
            options.service = value;
        } else if (arg == "--database") {
            options.serverDatabase = value;
        } else if (arg == "--server-host") {
            options.serverHost = value;
        } else if (arg == "--server-port") {
            options.serverPort = value;
        } else if (arg == "--wells") {
            ok = ParseNumber(value, options.sizes.wells) && options.sizes.wells >= 0;
        } else if (arg == "--blocks") {
            ok = ParseNumber(value, options.sizes.blocks) && options.sizes.blocks >= 0;
        } else if (arg == "--seed") {
            ok = ParseNumber(value, options.sizes.seed);
        } else {
            ok = false;
        }
        if (!ok) {
            std::fprintf(stderr, "tambrin_demodb: bad argument %s%s%s\n", argv[i], hasValue ? " " : "",
                         hasValue ? argv[i + 1] : "");
            Usage(stderr);
            return 2;
        }
        ++i;
    }
    if (options.home.empty())
        options.home = DefaultHome();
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
