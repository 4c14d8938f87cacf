// tambrin_vendorsamples: writes the console loader's sample files (a Halvik
// well file, an MMS directional survey and their malformed variants) from
// the wells of a database, by default the demo database.
#include "leasesamples.h"
#include "shapesamples.h"
#include "vendorsamples.h"

#include "kvesql.h"
#include "kvfs.h"
#include "kvprogram.h"
#include "ora_home.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

std::string DefaultHome()
{
    const std::string exe = kvfs::LinkTarget("/proc/self/exe");
    return exe.empty() ? std::string(".") : std::filesystem::path(exe).parent_path().parent_path().string();
}

const char* const kProgram = "tambrin_vendorsamples";

int Run(int argc, char** argv)
{
    std::string out, oracleHome = DefaultHome() + "/oracle", service = "DEMO", user = "TAMBRIN";
    kvprogram::Options options(kProgram,
                               "tambrin_vendorsamples --out DIR [--oracle-home DIR] [--service NAME] [--user NAME]",
                               "Writes halvik_wells.dat and mms_survey.dat from the GULF_MEXICO wells and\n"
                               "surveys of the database, and their malformed variants, into DIR (made in a\n"
                               "folder that is there), and the shapefile samples of the shape loaders into\n"
                               "DIR/shapes, and the lease, sale and land samples into DIR.\n"
                               "The password is the setting TAMBRIN_DEMO_PASSWORD (default: the demo's).");
    options.Value("--out", "DIR", "the folder the samples are written in", out)
        .Value("--oracle-home", "DIR", "Oracle home of the service (default: <home>/oracle)", oracleHome)
        .Value("--service", "NAME", "service (default DEMO)", service)
        .Value("--user", "NAME", "user owning GULF_MEXICO (default TAMBRIN)", user);
    if (const int code = options.Read(argc, argv); code != kvprogram::kGoOn)
        return code;
    if (out.empty())
        return options.Refuse("the option --out is missing");
    std::string missing = kvprogram::FolderMissing(oracleHome, "the Oracle home");
    if (missing.empty())
        missing = kvprogram::FolderMissing(kvprogram::FolderOf(out), "the folder of --out");
    if (!missing.empty()) {
        std::fprintf(stderr, "tambrin_vendorsamples: %s; nothing was written\n", missing.c_str());
        return 1;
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

} // namespace

int main(int argc, char** argv)
{
    return kvprogram::Guarded(kProgram, [&] { return Run(argc, argv); });
}
