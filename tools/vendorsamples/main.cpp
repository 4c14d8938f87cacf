// tambrin_vendorsamples: writes the console loader's sample files (a Halvik
// well file, an MMS directional survey and their malformed variants) from
// the wells of a database, by default the demo database.
#include "leasesamples.h"
#include "shapesamples.h"
#include "vendorsamples.h"

#include "kvesql.h"
#include "kvfs.h"
#include "ora_home.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

void Usage(std::FILE* out)
{
    std::fputs("usage: tambrin_vendorsamples --out DIR [--oracle-home DIR] [--service NAME] [--user NAME]\n"
               "\n"
               "Writes halvik_wells.dat and mms_survey.dat from the GULF_MEXICO wells and\n"
               "surveys of the database, and their malformed variants, into DIR, and the\n"
               "shapefile samples of the shape loaders into DIR/shapes, and the lease,\n"
               "sale and land samples into DIR.\n"
               "\n"
               "  --oracle-home DIR  Oracle home of the service (default: <home>/oracle)\n"
               "  --service NAME     service (default DEMO)\n"
               "  --user NAME        user owning GULF_MEXICO (default TAMBRIN)\n"
               "\n"
               "The password is the setting TAMBRIN_DEMO_PASSWORD (default: the demo's).\n",
               out);
}

std::string DefaultHome()
{
    const std::string exe = kvfs::LinkTarget("/proc/self/exe");
    return exe.empty() ? std::string(".") : std::filesystem::path(exe).parent_path().parent_path().string();
}

} // namespace

int main(int argc, char** argv)
{
    std::string out, oracleHome = DefaultHome() + "/oracle", service = "DEMO", user = "TAMBRIN";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            Usage(stdout);
            return 0;
        }
        if (i + 1 >= argc) {
            Usage(stderr);
            return 2;
        }
        const std::string value = argv[++i];
        if (arg == "--out")
            out = value;
        else if (arg == "--oracle-home")
            oracleHome = value;
        else if (arg == "--service")
            service = value;
        else if (arg == "--user")
            user = value;
        else {
            Usage(stderr);
            return 2;
        }
    }
    if (out.empty()) {
        Usage(stderr);
        return 2;
    }
    const char* password = std::getenv("TAMBRIN_DEMO_PASSWORD");
    kvora::SetOracleHome(oracleHome);
    kvora::esql::Context ctx;
    ctx.Connect(user, password && *password ? password : "tambrin", service);
    if (ctx.sqlca().sqlcode < 0) {
        std::fprintf(stderr, "tambrin_vendorsamples: %s\n", ctx.ErrorMessage().c_str());
        return 1;
    }
    std::error_code ec;
    if (!kvfs::MakeFolders(out, ec)) {
        std::fprintf(stderr, "tambrin_vendorsamples: %s\n", kvfs::FolderNotMade(out, ec).c_str());
        return 1;
    }
    std::vector<std::string> written;
    std::string error;
    if (!vendorsamples::WriteSampleSet(ctx, out, written, error)) {
        std::fprintf(stderr, "tambrin_vendorsamples: %s\n", error.c_str());
        return 1;
    }
    // The shape samples go to the folder's shapes/ sub-folder.
    std::vector<std::string> shapes;
    if (!shapesamples::WriteShapeSampleSet(ctx, out + "/shapes", shapes, error)) {
        std::fprintf(stderr, "tambrin_vendorsamples: %s\n", error.c_str());
        return 1;
    }
    for (const std::string& name : shapes)
        written.push_back("shapes/" + name);
    if (!leasesamples::WriteLeaseSampleSet(ctx, out, written, error)) {
        std::fprintf(stderr, "tambrin_vendorsamples: %s\n", error.c_str());
        return 1;
    }
    for (const std::string& name : written)
        std::printf("%s\n", name.c_str());
    return 0;
}
