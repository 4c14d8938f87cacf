// The demo database as a service of a layer test's installation, for the
// end-to-end maps of the demo's data: one service a size, so that the
// suites of one program that want different sizes each find theirs.
#pragma once

#include "KvUtRegistry.h"
#include "demo_database.h"
#include "kvfs.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

namespace layertest
{

// The service of the demo database with `wells` wells and `blocks` blocks,
// built on first use: its name, or "" with the reason in `error`.
inline std::string DemoService(int wells, int blocks, std::string& error)
{
    namespace fs = std::filesystem;
    struct Built
    {
        std::string service, error;
    };
    static std::map<std::pair<int, int>, Built> built;
    const auto found = built.find({wells, blocks});
    if (found != built.end()) {
        error = found->second.error;
        return found->second.service;
    }
    const fs::path home = kvfs::NativePath(
        CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetHomePath(), CKvUtRegistry::S_GetHomeKey(), false));
    const fs::path source = fs::path(std::getenv("TAMBRIN_SOURCE_DIR")) / "home" / "template";
    fs::copy_file(source / "gulstnm.tab", home / "template" / "gulstnm.tab", fs::copy_options::overwrite_existing);
    demodb::Options options;
    options.home = std::getenv("TAMBRIN_BINARY_DIR");
    options.oracleHome = (home / "oracle").string();
    options.service = "DEMO" + std::to_string(wells) + "X" + std::to_string(blocks);
    options.tambrinPassword = demodb::kDefaultTambrinPassword;
    options.ownerPassword = demodb::kDefaultOwnerPassword;
    options.sizes.wells = wells;
    options.sizes.blocks = blocks;
    demodb::BuildReport report;
    Built& result = built[{wells, blocks}];
    if (demodb::BuildDemoDatabase(options, report, result.error))
        result.service = options.service;
    error = result.error;
    return result.service;
}

} // namespace layertest
